/*
 * Checks that standin::Dateipfad splits a path into directory, stem and extension and builds it
 * again from those parts. Each row of the case table is run through the same steps: set the path,
 * split it, rebuild it from the parts, then rebuild it with "_T1" appended to the stem. A separate
 * test checks that the Dateipfad factory hands out a new, empty object on every call.
 */
#include "host/standin/Dateipfad.h"
#include "host/iface/Factories.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace standin = quor::plugin2::standin;
namespace iface = quor::plugin2::iface;

namespace {

struct Fall {
    const char* pfad;
    const char* verzeichnis;
    const char* stamm;
    const char* endung;
    const char* mitTicket;  // directory set as path, then stem + "_T1" and the extension
};

// The rows cover the edge cases of the split. A dot that sits only in the directory
// ("dir.x/datei") gives no extension. A leading dot ("/tmp/.profil") stays in the stem. With
// several dots, only the last one separates the extension ("a.b" + "pdf"). The root "/" is kept as
// the directory. A trailing "/" leaves the stem empty, and the empty path splits into three empty
// parts.
const Fall kFaelle[] = {
    {"/tmp/out/Erkl.pdf", "/tmp/out", "Erkl", "pdf", "/tmp/out/Erkl_T1.pdf"},
    {"Erkl.pdf", "", "Erkl", "pdf", "Erkl_T1.pdf"},
    {"/Erkl.pdf", "/", "Erkl", "pdf", "/Erkl_T1.pdf"},
    {"/tmp/Erkl", "/tmp", "Erkl", "", "/tmp/Erkl_T1"},
    {"/tmp/a.b.pdf", "/tmp", "a.b", "pdf", "/tmp/a.b_T1.pdf"},
    {"dir.x/datei", "dir.x", "datei", "", "dir.x/datei_T1"},
    {"/tmp/.profil", "/tmp", ".profil", "", "/tmp/.profil_T1"},
    {"/tmp/out/", "/tmp/out", "", "", "/tmp/out/_T1"},
    {"", "", "", "", "_T1"},
};

class DateipfadZerlegen : public ::testing::TestWithParam<Fall> {};

TEST_P(DateipfadZerlegen, ZerlegtUndSetztWiederZusammen) {
    const Fall& f = GetParam();
    standin::Dateipfad pfad;
    pfad.setPath(f.pfad);
    EXPECT_EQ(pfad.getPath(), f.pfad);
    // Each output starts as "x", so a part that split leaves untouched would show up as "x"
    // instead of the expected text, including the expected empty strings.
    std::string verzeichnis = "x", stamm = "x", endung = "x";
    pfad.split(verzeichnis, stamm, endung);
    EXPECT_EQ(verzeichnis, f.verzeichnis);
    EXPECT_EQ(stamm, f.stamm);
    EXPECT_EQ(endung, f.endung);

    // Rebuilding starts from the directory alone and then sets stem and extension. When the
    // extension is empty, no dot is added ("/tmp/Erkl" stays without one).
    pfad.setPath(verzeichnis);
    pfad.setStammUndEndung(stamm, endung);
    // Splitting and joining again gives the path back (a closing "/" aside).
    const std::string zurueck = f.pfad[0] != '\0' && std::string(f.pfad).back() == '/'
                                    ? std::string(f.pfad).substr(0, std::string(f.pfad).size() - 1) + "/"
                                    : f.pfad;
    EXPECT_EQ(pfad.getPath(), zurueck);

    pfad.setPath(verzeichnis);
    // With the "_T1" suffix, the empty case ("", "", "") becomes just "_T1", and "/tmp/out/"
    // becomes "/tmp/out/_T1".
    pfad.setStammUndEndung(stamm + "_T1", endung);
    EXPECT_EQ(pfad.getPath(), f.mitTicket);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateipfadZerlegen, ::testing::ValuesIn(kFaelle));

// The factory is looked up by its typed id and called twice with the same context. Both objects
// are caller-owned, hence the unique_ptrs, and a new object starts with an empty path.
TEST(Dateipfad, FactoryZweiLiefertJeAufrufEinNeuesObjekt) {
    standin::PluginContext context("test");
    const auto factory = iface::getFactoryFunc<iface::FACTORY_DATEIPFAD>();
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IDateipfad> a(factory(&context));
    std::unique_ptr<iface::IDateipfad> b(factory(&context));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getPath(), "");
}

} // namespace

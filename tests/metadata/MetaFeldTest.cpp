/*
 * Checks MetaFeld against the shared metatest tables: its record keys and their value types, the
 * mandatory flags, the maximum indices along the container path, the keys it hands on to the
 * format, enumeration lengths in code points or bytes, Kennzahl and Sachbereich lookup, and
 * derived values read from several threads. Most fields come from the test datenart through its
 * "MetaFeld" key. Cases that need their own record build a MetaFeld directly from a GenFeldRecord,
 * a datenart and metatest::testFormatFabrik. The datenart decides whether lengths count UTF-8 code
 * points or bytes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "MetaTestFormat.h"
#include "MetaTestTabellen.h"
#include "metadata/IMetaContainer.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaFeld.h"
#include "runtime/Exceptions.h"

using namespace varnokrules_35_0;

namespace {

// boost::any_cast requires the answer to hold exactly a const IMetaFeld*. A null answer becomes
// std::invalid_argument carrying the id, so a wrong id fails at once.
const IMetaFeld& feld(const std::string& id) {
    const IMetaFeld* f = boost::any_cast<const IMetaFeld*>(metatest::testDatenart().getWertParams("MetaFeld", {id}));
    if (f == nullptr) {
        throw std::invalid_argument(id);
    }
    return *f;
}

std::string text(const boost::any& a) { return boost::any_cast<std::string>(a); }

TEST(MetaFeld, RecordKeys) {
    const IMetaFeld& f = feld("0100008");
    EXPECT_EQ("0100008", f.getName());
    EXPECT_EQ("0100008", text(f.getWert("Name")));
    EXPECT_EQ("/ESt1A/Allgemeine_Angaben/0100008", text(f.getWert("PfadName")));
    // Each key answers its own C++ type (long, int, std::string, bool, char). Casting to any other
    // type throws boost::bad_any_cast.
    EXPECT_EQ(1L, boost::any_cast<long>(f.getWert("MaxZeile")));
    EXPECT_EQ(1, boost::any_cast<int>(f.getWert("Validierung")));
    EXPECT_EQ("C", text(f.getWert("FormatKennzeichen")));
    EXPECT_EQ("S", text(f.getWert("EingefuegtKennzeichen")));
    EXPECT_EQ("6", text(f.getWert("VordruckZeilennummer")));
    EXPECT_EQ("Telefon (Bildschirm)", text(f.getWert("OberflaechenText")));
    EXPECT_TRUE(boost::any_cast<bool>(f.getWert("GlobalesFeld")));
    EXPECT_TRUE(boost::any_cast<bool>(f.getWert("TransientField")));
    EXPECT_TRUE(boost::any_cast<bool>(f.getWert("ExplicitlyMandatory")));
    EXPECT_FALSE(boost::any_cast<bool>(f.getWert("ErsteSeiteFeld")));
    EXPECT_TRUE(boost::any_cast<bool>(f.getWert("EncodingUTF8")));
    EXPECT_EQ(',', boost::any_cast<char>(f.getWert("DezimalTrenner")));
    EXPECT_EQ("String", text(f.getWert("Feldtyp")));
    // Keys without a value answer an empty boost::any, not an empty string.
    EXPECT_TRUE(f.getWert("InterneNr").empty());
    EXPECT_TRUE(f.getWert("EnumerationFreitextBezeichnung").empty());
    EXPECT_TRUE(f.getWert("SbKzRepetition1").empty());
    // The field knows 47 keys. Lookup is case-sensitive, as the "dezimalTrenner" case shows.
    EXPECT_EQ(47u, f.getSchluessel().size());
    EXPECT_THROW(f.getWert("Unbekannt"), SchluesselNichtDefiniertException);
    EXPECT_THROW(f.getWert("dezimalTrenner"), SchluesselNichtDefiniertException);
}

struct PflichtFall {
    const char* name;
    const char* id;
    bool pflicht;
    bool vordruckPflicht;
};

void PrintTo(const PflichtFall& c, std::ostream* os) { *os << c.name; }

class Pflicht : public ::testing::TestWithParam<PflichtFall> {};

// Reads both flags straight from getWert. Each case names the list holding its field.
TEST_P(Pflicht, DerivedFromTheListsHoldingZero) {
    const IMetaFeld& f = feld(GetParam().id);
    EXPECT_EQ(GetParam().pflicht, boost::any_cast<bool>(f.getWert("Pflichtfeld")));
    EXPECT_EQ(GetParam().vordruckPflicht, boost::any_cast<bool>(f.getWert("VordruckPflichtfeld")));
}

INSTANTIATE_TEST_SUITE_P(Listen, Pflicht,
                         ::testing::Values(PflichtFall{"ListeNull", "0100001", true, true},
                                           PflichtFall{"ListeDrei", "0100008", false, false},
                                           PflichtFall{"Leer", "0100401", false, false},
                                           PflichtFall{"NurVordruck", "0300100", false, true}),
                         [](const ::testing::TestParamInfo<PflichtFall>& i) { return i.param.name; });

// One entry for each container level on the field's path, for example 14 and 9 for "0300100".
TEST(MetaFeld, MaxIndicesFromContainersOnThePath) {
    EXPECT_EQ((std::vector<long>{1, 1}), boost::any_cast<std::vector<long>>(feld("0100001").getWert("MaxIndices")));
    EXPECT_EQ((std::vector<long>{14, 9}), boost::any_cast<std::vector<long>>(feld("0300100").getWert("MaxIndices")));
    EXPECT_EQ((std::vector<long>{999, 5}), boost::any_cast<std::vector<long>>(feld("0500002").getWert("MaxIndices")));
}

TEST(MetaFeld, FormatKeysGoToTheFormat) {
    const IMetaFeld& religion = feld("0100402");
    EXPECT_EQ("zp", text(religion.getWert("Zusatzpruefung")));  // answered though not an allowed key
    EXPECT_TRUE(feld("0100008").getWert("Zusatzpruefung").empty());
    // Format attributes such as Vorkommastellen, WertWahr and a predefined type's Feldtyp and
    // MaxLaenge come from the format, not from the field record.
    EXPECT_EQ(12, boost::any_cast<int>(feld("0104307").getWert("Vorkommastellen")));
    EXPECT_EQ("X", text(feld("0100001").getWert("WertWahr")));
    EXPECT_EQ("IDNr", text(feld("0100081").getWert("Feldtyp")));
    EXPECT_EQ(11, boost::any_cast<int>(feld("0100081").getWert("MaxLaenge")));
    EXPECT_EQ(50, boost::any_cast<int>(feld("0101403").getWert("MaxLaenge")));
}

TEST(MetaFeld, CategoryValuesOnlyForEnumerations) {
    using Kat = std::map<std::string, std::map<std::string, std::string>>;
    EXPECT_EQ((Kat{{"04", {{"k", "t"}}}}), boost::any_cast<Kat>(feld("0100402").getWert("EnumerationCategoryValues")));
    // An open enumeration's own categories are not passed on.
    EXPECT_TRUE(boost::any_cast<Kat>(feld("0101403").getWert("EnumerationCategoryValues")).empty());
    // A field that is no enumeration answers an empty map, not an empty boost::any.
    EXPECT_TRUE(boost::any_cast<Kat>(feld("0104307").getWert("EnumerationCategoryValues")).empty());
}

TEST(MetaFeld, EnumerationLengthsCountCodePointsInUtf8Data) {
    // Values "04", "Ärzte" (6 bytes, 5 code points), "Evangelisch13" (13).
    const IMetaFeld& utf8 = feld("0100402");
    EXPECT_EQ(13, boost::any_cast<int>(utf8.getWert("MaxLaenge")));
    EXPECT_EQ(2, boost::any_cast<int>(utf8.getWert("MinLaenge")));

    // kKopfOhneVZ makes lengths count bytes. All these values are ASCII, so 13 and 2 come out the
    // same either way.
    const MetaDatenartVZApp bytes(&metatest::kKopfOhneVZ, metatest::kFeldChunks, metatest::kKeineRegeln,
                                  metatest::kContainer, &metatest::testFormatFabrik);
    const IMetaFeld* f = bytes.findFeld("0100402");
    EXPECT_EQ(13, boost::any_cast<int>(f->getWert("MaxLaenge")));
    EXPECT_EQ(2, boost::any_cast<int>(f->getWert("MinLaenge")));
    const IMetaFeld* offen = bytes.findFeld("0101403");  // not an "Enumeration": the format answers
    EXPECT_EQ(50, boost::any_cast<int>(offen->getWert("MaxLaenge")));
}

// "Ärzte" is 6 bytes and 5 code points, "Öl" 3 bytes and 2 code points. Counted in code points the
// result is 5 and 2, counted in bytes 6 and 3.
TEST(MetaFeld, EnumerationLengthOfUmlautValue) {
    static const metatest::TestFormatParameter kUmlaute{
        {{"Feldtyp", std::string("Enumeration")}, {"EnumerationWerte", std::vector<std::string>{"Ärzte", "Öl"}}}};
    const GenFeldRecord r{0, 0, nullptr, 0, nullptr, "0100402", "/ESt1A/Allgemeine_Angaben/0100402", 1, false, 7,
                          &kUmlaute, "H", "", "", false, "1", false, false, "", "", false, nullptr, 0, nullptr, 0,
                          nullptr};
    // The datenart passed in decides how lengths are counted. The record decides the values.
    const MetaFeld utf8(&metatest::testDatenart(), &r, &metatest::testFormatFabrik);
    EXPECT_EQ(5, boost::any_cast<int>(utf8.getWert("MaxLaenge")));
    EXPECT_EQ(2, boost::any_cast<int>(utf8.getWert("MinLaenge")));
    const MetaDatenartVZApp ohneUtf8(&metatest::kKopfOhneVZ, metatest::kFeldChunks, metatest::kKeineRegeln,
                                     metatest::kContainer, &metatest::testFormatFabrik);
    const MetaFeld bytes(&ohneUtf8, &r, &metatest::testFormatFabrik);
    EXPECT_EQ(6, boost::any_cast<int>(bytes.getWert("MaxLaenge")));
    EXPECT_EQ(3, boost::any_cast<int>(bytes.getWert("MinLaenge")));
}

TEST(MetaFeld, PathWithoutSlashIsItsOwnNameAndHasNoForm) {
    // Kind code 99 gets no format, so format keys answer empty. A path without '/' is its own
    // name.
    const GenFeldRecord r{0, 0, nullptr, 0, nullptr, "Frei", "Frei", 1, false, 99, nullptr, "C", "", "", false, "0",
                          false, false, "", "", false, nullptr, 0, nullptr, 0, nullptr};
    const MetaFeld f(&metatest::testDatenart(), &r, &metatest::testFormatFabrik);
    EXPECT_EQ("Frei", text(f.getWert("Name")));
    EXPECT_EQ(nullptr, f.getFormatDefinition());  // unknown kind code: no format
    EXPECT_TRUE(f.getWert("Feldtyp").empty());
    EXPECT_TRUE(f.getWert("MaxLaenge").empty());
    EXPECT_EQ(nullptr, f.getVordruckContainer());
}

TEST(MetaFeld, FormContainer) {
    // getVordruckContainer is reached through the concrete MetaFeld, hence the dynamic_cast.
    const auto* f = dynamic_cast<const MetaFeld*>(&feld("0500002"));
    ASSERT_NE(nullptr, f);
    ASSERT_NE(nullptr, f->getVordruckContainer());
    EXPECT_EQ("V", f->getVordruckContainer()->getName());
}

struct SbKzFall {
    const char* name;
    const char* id;
    std::vector<long> indizes;
    const char* usb;
    const char* kennzahl;
    const char* sachbereich;
};

void PrintTo(const SbKzFall& c, std::ostream* os) { *os << c.name; }

class Kennzahl : public ::testing::TestWithParam<SbKzFall> {};

TEST_P(Kennzahl, ForIndexVectorAndSubArea) {
    const SbKzFall& c = GetParam();
    const IMetaFeld& f = feld(c.id);
    EXPECT_EQ(c.kennzahl, f.getKennzahl(c.indizes, c.usb));
    EXPECT_EQ(c.sachbereich, f.getSachbereich(c.indizes, c.usb));
}

// {2,1} finds Kennzahl 200 and Sachbereich 36. For {1,1} the later entry wins with 101. Index 0,
// indices above the maximum of 14 or a vector of the wrong length give empty strings. A sub-area
// counts only for a field with an index field, where "2" selects 777 and 50 and any other value or
// none gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kennzahl,
    ::testing::Values(SbKzFall{"KindZweiteInstanz", "0300100", {2, 1}, "", "200", "36"},
                      SbKzFall{"SpaetererEintragGewinnt", "0300100", {1, 1}, "", "101", "36"},
                      SbKzFall{"OhneEintrag", "0300100", {3, 1}, "", "", ""},
                      SbKzFall{"FalscheLaenge", "0300100", {2}, "", "", ""},
                      SbKzFall{"IndexNull", "0300100", {0, 1}, "", "", ""},
                      SbKzFall{"UeberMaximum", "0300100", {15, 1}, "", "", ""},
                      SbKzFall{"UnterbereichOhneIndexfeld", "0300100", {2, 1}, "1", "", ""},
                      SbKzFall{"EinfachesFeld", "0109812", {1, 1}, "", "169", "18"},
                      SbKzFall{"KeinSbKz", "0100001", {1, 1}, "", "", ""},
                      SbKzFall{"IndexfeldWaehltZeile", "0500002", {7, 3}, "2", "777", "50"},
                      SbKzFall{"IndexfeldAndererWert", "0500002", {7, 3}, "1", "", ""},
                      SbKzFall{"IndexfeldUnbekannterWert", "0500002", {7, 3}, "9", "", ""},
                      SbKzFall{"IndexfeldOhneUnterbereich", "0500002", {7, 3}, "", "", ""}),
    [](const ::testing::TestParamInfo<SbKzFall>& i) { return i.param.name; });

// Four threads read the derived values of a fresh field. MaxLaenge must be 4 ("bbbb") and
// MinLaenge 1 ("a").
TEST(MetaFeld, DerivedValuesComputedOnceUnderConcurrency) {
    static const metatest::TestFormatParameter kWerte{
        {{"Feldtyp", std::string("Enumeration")}, {"EnumerationWerte", std::vector<std::string>{"a", "bbbb", "cc"}}}};
    const GenFeldRecord r{0, 0, nullptr, 1, nullptr, "0100402", "/ESt1A/Allgemeine_Angaben/0100402", 1, false, 7,
                          &kWerte, "H", "", "", false, "1", false, false, "", "", false, nullptr, 0, nullptr, 0,
                          nullptr};
    // A new field in each of the 20 rounds, so the first access, which computes the values, is
    // raced every time.
    for (int runde = 0; runde < 20; ++runde) {
        const MetaFeld f(&metatest::testDatenart(), &r, &metatest::testFormatFabrik);
        std::atomic<int> falsch{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&f, &falsch] {
                // Both reads must return the same object, which shows the value is computed once
                // and cached, not rebuilt on each call.
                const boost::any* a = &f.getWert("MaxLaenge");
                const boost::any* b = &f.getWert("MaxLaenge");
                if (a != b || boost::any_cast<int>(*a) != 4 || boost::any_cast<int>(f.getWert("MinLaenge")) != 1 ||
                    boost::any_cast<bool>(f.getWert("Pflichtfeld")) ||
                    boost::any_cast<std::string>(f.getWert("Name")) != "0100402") {
                    ++falsch;
                }
            });
        }
        // All threads are joined before the counter is read.
        for (auto& th : threads) th.join();
        EXPECT_EQ(0, falsch.load());
    }
}

} // namespace

namespace {

TEST(MetaFeld, KeyedOperationsWithParameters) {
    const IMetaFeld& f = feld("0100402");
    using Zuordnung = std::map<std::string, std::string>;
    // WertZuordnung needs a std::string parameter. A number or an empty list ends in
    // boost::bad_any_cast.
    EXPECT_TRUE(boost::any_cast<Zuordnung>(f.getWertParams("WertZuordnung", {std::string("0100403")})).empty());
    EXPECT_THROW(f.getWertParams("WertZuordnung", {42}), boost::bad_any_cast);
    EXPECT_THROW(f.getWertParams("WertZuordnung", {}), boost::bad_any_cast);
    // Pflichtfeld ignores the parameters it is given, and MaxLaenge with an empty list answers as
    // getWert does.
    EXPECT_FALSE(boost::any_cast<bool>(f.getWertParams("Pflichtfeld", {1, 2})));
    EXPECT_EQ(13, boost::any_cast<int>(f.getWertParams("MaxLaenge", {})));
    EXPECT_THROW(f.getWertParams("Gibtsnicht", {}), SchluesselNichtDefiniertException);
}

} // namespace

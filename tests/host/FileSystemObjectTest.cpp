/*
 * Tests standin::FileSystemObject against a fresh directory made by mkdtemp. create() makes a file
 * only when nothing exists at the path, and keepCreated(false) removes only a file that this
 * object created. getKind, checkAccess and readAll report what is on disk. TearDown unlinks the
 * file before removing the directory, because rmdir only removes an empty directory.
 */
#include "host/standin/FileSystemObject.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

class FileSystemObjectTest : public testing::Test {
protected:
    void SetUp() override {
        char muster[] = "/tmp/quor_fs_XXXXXX";
        // An ASSERT in SetUp ends the test when no directory could be made, so the tests never run
        // with an empty dir_.
        ASSERT_NE(::mkdtemp(muster), nullptr);
        dir_ = muster;
        path_ = dir_ + "/druck.pdf";
    }
    void TearDown() override {
        ::unlink(path_.c_str());
        ::rmdir(dir_.c_str());
    }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir_;
    std::string path_;
};

} // namespace

TEST_F(FileSystemObjectTest, SecondCreateFailsAndOverwritesNothing) {
    standin::FileSystemObject erster;
    erster.setPath(path_);
    EXPECT_FALSE(erster.checkAccess(iface::ZUGRIFF_EXISTENZ));
    ASSERT_TRUE(erster.create());
    // The content is written after create(), so any overwrite or truncation by the second create()
    // would show as a changed file.
    std::ofstream(path_, std::ios::binary) << "Inhalt";

    standin::FileSystemObject zweiter;
    zweiter.setPath(path_);
    // The second create() finds the file already there and fails. The check on read() shows that
    // this failure leaves the file untouched.
    EXPECT_FALSE(zweiter.create());
    EXPECT_EQ(read(), "Inhalt");
    // The second object did not create the file, so it must not remove it.
    zweiter.keepCreated(false);
    EXPECT_EQ(zweiter.getKind(), iface::PFAD_DATEI);

    std::string inhalt;
    EXPECT_TRUE(zweiter.readAll(inhalt));
    EXPECT_EQ(inhalt, "Inhalt");
    EXPECT_TRUE(zweiter.checkAccess(iface::ZUGRIFF_SCHREIBEN));
}

TEST_F(FileSystemObjectTest, ProbeFileIsRemovedWhenNotKept) {
    standin::FileSystemObject probe;
    probe.setPath(path_);
    ASSERT_TRUE(probe.create());
    // keepCreated(false) on the object that made the file returns true and deletes the file, so
    // the kind turns into PFAD_FEHLT.
    EXPECT_TRUE(probe.keepCreated(false));
    EXPECT_EQ(probe.getKind(), iface::PFAD_FEHLT);
    EXPECT_FALSE(probe.checkAccess(iface::ZUGRIFF_EXISTENZ));
}

TEST_F(FileSystemObjectTest, DirectoryIsNoFileAndCannotBeCreatedOver) {
    standin::FileSystemObject verzeichnis;
    verzeichnis.setPath(dir_);
    EXPECT_EQ(verzeichnis.getKind(), iface::PFAD_VERZEICHNIS);
    EXPECT_FALSE(verzeichnis.create());
    std::string inhalt = "unveraendert";
    // readAll on a directory fails and leaves the string it was given unchanged.
    EXPECT_FALSE(verzeichnis.readAll(inhalt));
    EXPECT_EQ(inhalt, "unveraendert");

    standin::FileSystemObject fehlend;
    fehlend.setPath(dir_ + "/gibt/es/nicht.pdf");
    // create() does not make missing parent directories; it fails and nothing appears.
    EXPECT_FALSE(fehlend.create());
    EXPECT_EQ(fehlend.getKind(), iface::PFAD_FEHLT);
}

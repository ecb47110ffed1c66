#include "host/standin/Einstellungen.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace standin = quor::plugin2::standin;

namespace {

// A file in the temporary directory, removed again at the end of the test.
class TempFile {
public:
    explicit TempFile(const std::string& inhalt) {
        char muster[] = "/tmp/quor_einstellungen_XXXXXX";
        const int fd = ::mkstemp(muster);
        if (fd >= 0) ::close(fd);
        path_ = muster;
        std::ofstream(path_, std::ios::binary) << inhalt;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

TEST(Einstellungen, ReadsKeyValueFileWithCommentsAndBlankLines) {
    TempFile datei("\xEF\xBB\xBF# Einstellungen des Testlaufs\r\n"
                   "\n"
                   "  maxFehler = 5\r\n"
                   "vorlage=/pfad/mit = zeichen.xml\n"
                   "   # eingerueckter Kommentar\n"
                   "protokoll = true\n"
                   "leer =\n"
                   "zahlText = 12x\n");
    standin::Einstellungen einstellungen;
    einstellungen.loadFile(datei.path());

    int zahl = -1;
    EXPECT_EQ(einstellungen.getInt("maxFehler", &zahl), 0);
    EXPECT_EQ(zahl, 5);
    std::string text;
    EXPECT_EQ(einstellungen.getText("vorlage", &text), 0);
    EXPECT_EQ(text, "/pfad/mit = zeichen.xml");
    bool schalter = false;
    EXPECT_EQ(einstellungen.getBool("protokoll", &schalter), 0);
    EXPECT_TRUE(schalter);
    EXPECT_EQ(einstellungen.getText("leer", &text), 0);
    EXPECT_EQ(text, "");

    // A value of another type, or a missing key, is not read and leaves the output.
    zahl = 77;
    EXPECT_NE(einstellungen.getInt("zahlText", &zahl), 0);
    EXPECT_NE(einstellungen.getInt("leer", &zahl), 0);
    EXPECT_NE(einstellungen.getInt("fehlt", &zahl), 0);
    EXPECT_NE(einstellungen.getBool("maxFehler", &schalter), 0);
    EXPECT_EQ(zahl, 77);
    EXPECT_TRUE(schalter);
}

struct MalformedCase {
    const char* name;
    const char* inhalt;
    int zeile;
};

class EinstellungenMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(EinstellungenMalformed, NamesTheLineAndTakesNothingOver) {
    TempFile datei(GetParam().inhalt);
    standin::Einstellungen einstellungen;
    einstellungen.setText("vorher", "bleibt");
    try {
        einstellungen.loadFile(datei.path());
        FAIL() << "kein Fehler gemeldet";
    } catch (const standin::EinstellungenFehler& fehler) {
        EXPECT_EQ(fehler.getZeile(), GetParam().zeile);
        EXPECT_NE(std::string(fehler.what()).find(", Zeile " + std::to_string(GetParam().zeile) + ": "),
                  std::string::npos)
            << fehler.what();
    }
    std::string text;
    EXPECT_NE(einstellungen.getText("a", &text), 0);
    EXPECT_EQ(einstellungen.getText("vorher", &text), 0);
    EXPECT_EQ(text, "bleibt");
}

INSTANTIATE_TEST_SUITE_P(Lines, EinstellungenMalformed,
                         testing::Values(MalformedCase{"NoEqualsSign", "a = 1\n# x\n\nkaputt\n", 4},
                                         MalformedCase{"EmptyKey", "a = 1\n = 2\n", 2},
                                         MalformedCase{"KeyTwice", "a = 1\nb = 2\na = 3\n", 3}),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(Einstellungen, UnreadableFileIsReportedWithLineZero) {
    standin::Einstellungen einstellungen;
    try {
        einstellungen.loadFile("/nonexistent/quor/einstellungen.txt");
        FAIL() << "kein Fehler gemeldet";
    } catch (const standin::EinstellungenFehler& fehler) {
        EXPECT_EQ(fehler.getZeile(), 0);
    }
}

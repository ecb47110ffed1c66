/*
 * Exercises standin::Einstellungen, a key/value settings store, in four areas. The first is
 * loading a file with comments, blank lines, CRLF endings and an '=' inside a value. The second is
 * typed reads that fail without touching their output. The third is malformed content and files
 * that are not regular or are larger than kMaxDateiGroesse. The fourth is reads on several threads
 * while one thread writes. A failed loadFile throws EinstellungenFehler carrying a line number, 0
 * when the fault lies in the file itself, and keeps the entries that existed before the call.
 * TempFile gives each test its own file under /tmp.
 */
#include "host/standin/Einstellungen.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin = quor::plugin2::standin;

namespace {

// A file in the temporary directory, removed again at the end of the test.
class TempFile {
public:
    // mkstemp turns the X's into a unique name and creates the file. The descriptor is closed at
    // once and the content is written through a binary ofstream, so "\r\n" reaches the file
    // unchanged.
    explicit TempFile(const std::string& inhalt) {
        char muster[] = "/tmp/quor_einstellungen_XXXXXX";
        const int fd = ::mkstemp(muster);
        if (fd >= 0) ::close(fd);
        path_ = muster;
        std::ofstream(path_, std::ios::binary) << inhalt;
    }
    // The file is deleted when the TempFile is destroyed. For the function-local statics further
    // down, that happens at program exit.
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

TEST(Einstellungen, ReadsKeyValueFileWithCommentsAndBlankLines) {
    // The lines mix CRLF and LF endings and put spaces before a key and before a comment. One
    // value holds " = " itself, one value is empty, and "12x" is text that starts with digits.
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
    // Only the first '=' splits key from value. The rest of the line, inner spaces included,
    // becomes the value, while the spaces around key and value are dropped ("  maxFehler = 5"
    // gives 5).
    EXPECT_EQ(text, "/pfad/mit = zeichen.xml");
    bool schalter = false;
    EXPECT_EQ(einstellungen.getBool("protokoll", &schalter), 0);
    EXPECT_TRUE(schalter);
    EXPECT_EQ(einstellungen.getText("leer", &text), 0);
    EXPECT_EQ(text, "");

    // A value of another type, or a missing key, is not read and leaves the output.
    zahl = 77;
    // "12x" is refused as a whole rather than read as 12, and an empty value is no int either. All
    // three failures leave zahl at 77.
    EXPECT_NE(einstellungen.getInt("zahlText", &zahl), 0);
    EXPECT_NE(einstellungen.getInt("leer", &zahl), 0);
    EXPECT_NE(einstellungen.getInt("fehlt", &zahl), 0);
    // "5" is not accepted as a boolean, so schalter keeps the true it got from "protokoll".
    EXPECT_NE(einstellungen.getBool("maxFehler", &schalter), 0);
    EXPECT_EQ(zahl, 77);
    EXPECT_TRUE(schalter);
    // A missing text reads as the empty text.
    text = "vorher";
    EXPECT_EQ(einstellungen.getText("fehlt", &text), 0);
    EXPECT_EQ(text, "");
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
        // Besides getZeile, the message text itself must carry ", Zeile N: ", so the line number
        // reaches someone who only sees what().
        EXPECT_NE(std::string(fehler.what()).find(", Zeile " + std::to_string(GetParam().zeile) + ": "),
                  std::string::npos)
            << fehler.what();
    }
    std::string text;
    int zahl = 0;
    EXPECT_NE(einstellungen.getInt("a", &zahl), 0);
    EXPECT_EQ(einstellungen.getText("vorher", &text), 0);
    EXPECT_EQ(text, "bleibt");
}

INSTANTIATE_TEST_SUITE_P(Lines, EinstellungenMalformed,
                         testing::Values(MalformedCase{"NoEqualsSign", "a = 1\n# x\n\nkaputt\n", 4},
                                         MalformedCase{"EmptyKey", "a = 1\n = 2\n", 2},
                                         MalformedCase{"KeyTwice", "a = 1\nb = 2\na = 3\n", 3}),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// A missing file fails before any line is read, which is why the reported line is 0.
TEST(Einstellungen, UnreadableFileIsReportedWithLineZero) {
    standin::Einstellungen einstellungen;
    try {
        einstellungen.loadFile("/nonexistent/quor/einstellungen.txt");
        FAIL() << "kein Fehler gemeldet";
    } catch (const standin::EinstellungenFehler& fehler) {
        EXPECT_EQ(fehler.getZeile(), 0);
    }
}

struct DateiFall {
    const char* name;
    // pfad is a function rather than a string, so each case creates its file or FIFO only when its
    // test body runs, not when the suite is instantiated.
    std::string (*pfad)();
    const char* meldung;  // empty: read without error
};

class EinstellungsDateien : public testing::TestWithParam<DateiFall> {};

// Only a regular file up to the cap is read; a pipe or device would block or never end.
TEST_P(EinstellungsDateien, OnlyRegularFilesUpToTheCap) {
    const std::string pfad = GetParam().pfad();
    standin::Einstellungen einstellungen;
    einstellungen.setText("vorher", "bleibt");
    std::string fehler;
    try {
        einstellungen.loadFile(pfad);
    } catch (const standin::EinstellungenFehler& e) {
        fehler = e.what();
        EXPECT_EQ(e.getZeile(), 0);
    }
    // An empty meldung means the load must succeed. Otherwise the whole what() text is compared:
    // the quoted path followed by the reason.
    if (*GetParam().meldung == '\0') {
        EXPECT_EQ(fehler, "");
    } else {
        EXPECT_EQ(fehler, "Die Einstellungsdatei \"" + pfad + "\" " + GetParam().meldung);
    }
    std::string text;
    // The entry set before the load must still be there in every case, including the empty file
    // that loads without error.
    EXPECT_EQ(einstellungen.getText("vorher", &text), 0);
}

std::string leereDatei() {
    // A function-local static is created on the first call and removed at program exit by
    // ~TempFile.
    static TempFile datei("");
    return datei.path();
}

std::string zuGrosseDatei() {
    static TempFile datei("a = 1\n");
    ::truncate(datei.path().c_str(), static_cast<off_t>(standin::Einstellungen::kMaxDateiGroesse) + 1);
    return datei.path();
}

std::string fifo() {
    const std::string pfad = testing::TempDir() + "quor_einstellungen_fifo";
    ::unlink(pfad.c_str());
    ::mkfifo(pfad.c_str(), 0600);
    return pfad;
}

INSTANTIATE_TEST_SUITE_P(
    Arten, EinstellungsDateien,
    testing::Values(DateiFall{"Leer", leereDatei, ""},
                    DateiFall{"ZuGross", zuGrosseDatei, "ist groesser als 1 MiB"},
                    DateiFall{"Fifo", fifo, "ist keine regulaere Datei"},
                    DateiFall{"Geraet", [] { return std::string("/dev/zero"); }, "ist keine regulaere Datei"},
                    DateiFall{"Verzeichnis", [] { return std::string("/tmp"); }, "ist keine regulaere Datei"},
                    DateiFall{"Fehlt", [] { return std::string("/nonexistent/quor.conf"); },
                              "kann nicht gelesen werden"}),
    [](const testing::TestParamInfo<DateiFall>& info) { return std::string(info.param.name); });

// Reads share no lock: readers on several threads while one thread changes a value see only
// whole values, and every read after a change sees it, also for a new object that takes the
// address of a destroyed one.
TEST(Einstellungen, ReadersOnManyThreadsSeeEveryFinishedChange) {
    // Each reader checks three rules. The counter never goes down. The text is only ever "a" or
    // "bb", never a mix of the two. Once a reader has seen a non-empty text, it never reads an
    // empty one again.
    standin::Einstellungen einstellungen;
    einstellungen.setInt("zaehler", 0);
    std::atomic<bool> fertig{false};
    std::atomic<int> fehler{0};
    std::vector<std::thread> leser;
    for (int i = 0; i < 4; ++i) {
        leser.emplace_back([&] {
            int zuletzt = 0;
            bool textGesetzt = false;  // an unset text reads as empty, a set one never again
            while (!fertig.load()) {
                int wert = -1;
                std::string text;
                if (einstellungen.getInt("zaehler", &wert) != 0 || wert < zuletzt) ++fehler;
                if (einstellungen.getText("text", &text) != 0) {
                    ++fehler;
                } else if (text.empty() ? textGesetzt : text != "a" && text != "bb") {
                    ++fehler;
                }
                textGesetzt = textGesetzt || !text.empty();
                zuletzt = wert;
            }
        });
    }
    for (int i = 1; i <= 2000; ++i) {
        einstellungen.setInt("zaehler", i);
        einstellungen.setText("text", i % 2 ? "a" : "bb");
    }
    // The readers may stop before they observe the last write, so the main thread checks the final
    // value 2000 itself after joining them.
    fertig = true;
    for (std::thread& t : leser) t.join();
    EXPECT_EQ(fehler.load(), 0);
    int wert = 0;
    ASSERT_EQ(einstellungen.getInt("zaehler", &wert), 0);
    EXPECT_EQ(wert, 2000);
    einstellungen.clear();
    // After clear(), getInt on the removed key returns exactly 1, not just some non-zero code.
    EXPECT_EQ(einstellungen.getInt("zaehler", &wert), 1);

    // Each unique_ptr dies at the end of its round, so the next allocation may reuse the same
    // memory. The read right after setInt must still return this round's number.
    for (int runde = 0; runde < 3; ++runde) {
        auto neu = std::make_unique<standin::Einstellungen>();
        neu->setInt("runde", runde);
        int gelesen = -1;
        ASSERT_EQ(neu->getInt("runde", &gelesen), 0);
        EXPECT_EQ(gelesen, runde);
    }
}

/*
 * Tests ErklaerungssteuerReader, which parses a Varnok declaration in one of two forms. In FDS
 * each Feld carries its own lfdNr and an Usb element groups a sub-area; in NDS, Vordruck elements
 * carry the lfdNr and a Kz child gives the sub-area. A successful read returns 0 and leaves on the
 * request a ZRVNutzdatenListe, whose first block holds the header data and the values keyed by
 * ZRVIdentifier, together with the raw payload span under DatenTeil. Warnings go to level 3,
 * mostly prefixed with line and column; a failure logs one level 4 line, returns a code and leaves
 * neither list nor span. Parsers can come from a SaxReaderPool shared between reads and threads,
 * and the ErklHandler helpers for offsets and element names are tested directly.
 */
#include "comp/quorzrv2/ErklaerungssteuerReader.h"
#include "comp/quorzrv2/ErklHandler.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "comp/ErklTestMeta.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/Fortschritt.h"
#include "host/standin/HostLogger.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <thread>
#include <ostream>
#include <vector>
#include <string>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::ErklaerungssteuerReader;
using quor::zrv2::ZRVErklDaten;
using quor::zrv2::ZRVIdentifier;
using quor::zrv2::ZRVNutzdatenListe;

namespace {

const std::string kKopf =
    "<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\"><TransferHeader version=\"11\"><Verfahren>X</Verfahren>"
    "</TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
    "<Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>P</ProduktName><ProduktVersion>1.0</ProduktVersion>"
    "</Hersteller></NutzdatenHeader><Nutzdaten>";
const std::string kFuss = "</Nutzdaten></Nutzdatenblock></DatenTeil></Varnok>";

// The content under the root element of the formats, from line 2 on.
std::string unterWurzel(const std::string& inhalt) {
    return "<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\">\n" + inhalt + "</Varnok>";
}

// The Vorsatz built from this text is 334 characters: 53 for the start tag, 234 here, 37 for
// Rueckuebermittlung and 10 for the end tag. The expected columns in the FDS messages count on
// from it.
const std::string kVorsatzInhalt =
    "<StNr>9198012345678</StNr><Zeitraum>2018</Zeitraum><Erstelldatum>20190301</Erstelldatum>"
    "<Erstellzeit>121530</Erstellzeit><AbsName>Muster</AbsName><AbsStr>Weg 1</AbsStr><AbsPlz>12345</AbsPlz>"
    "<AbsOrt>Ort</AbsOrt><Copyright>C</Copyright>";

std::string vorsatz(const std::string& extra = std::string()) {
    return "<Vorsatz unterfallart=\"10\" ordNrArt=\"S\" vorgang=\"01\">" + kVorsatzInhalt + extra +
           "<Rueckuebermittlung bescheid=\"nein\"/></Vorsatz>";
}

// A declaration around the given content of "Jahressteuererklaerung".
std::string erkl(const std::string& inhalt) {
    return kKopf + "<Jahressteuererklaerung version=\"1\">\n" + inhalt + "</Jahressteuererklaerung>" + kFuss;
}

// The FDS and NDS texts describe the same four values: Anna and the two-line text in row 1, Drei
// in sub-area 3, and Kind2 in row 2 of the Kind field.
const std::string kFds = erkl(vorsatz() +
                              "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Anna\"/>"
                              "<Feld nr=\"0100002\" lfdNr=\"1\" index=\"3\" wert=\"x&#10;y\"/>"
                              "<Usb nr=\"3\"><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Drei\"/></Usb>"
                              "<Feld nr=\"0200001\" lfdNr=\"2\" index=\"1\" wert=\"Kind2\"/>");
// Here the index has two digits, the sub-area is a Kz child, and the form is named Kinder. The
// paths still come from the field metadata by number, so both texts give one identifier set.
const std::string kNds = erkl(vorsatz() +
                              "<Vordruck lfdNr=\"1\" name=\"ESt1A\">"
                              "<Feld format=\"C\" index=\"01\" nr=\"0100001\" wert=\"Anna\"/>"
                              "<Feld format=\"C\" index=\"03\" nr=\"0100002\" wert=\"x&#10;y\"/></Vordruck>"
                              "<Vordruck lfdNr=\"1\" name=\"ESt1A\"><Feld index=\"1\" nr=\"0100001\" wert=\"Drei\">"
                              "<Kz usb=\"3\"/></Feld></Vordruck>"
                              "<Vordruck lfdNr=\"2\" name=\"Kinder\"><Feld index=\"1\" nr=\"0200001\" wert=\"Kind2\"/>"
                              "</Vordruck>");

std::string ersetzeAlle(std::string s, const std::string& a, const std::string& b) {
    // The search resumes after the inserted text, so a replacement that contains the searched
    // text, such as LF by CR LF, cannot loop forever.
    for (std::size_t i = s.find(a); i != std::string::npos; i = s.find(a, i + b.size())) {
        s.replace(i, a.size(), b);
    }
    return s;
}

class ReaderTest : public testing::Test {
protected:
    // The session is created once before the suite's first test and deleted after its last.
    static void SetUpTestSuite() { session_ = new standin::XercesSession(); }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }

    // Registers the three form fields; the header fields come from the TestMeta constructor.
    void SetUp() override {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        meta_.addFeld("0100001", "/ESt1A/Allgemeine_Angaben/0100001");
        meta_.addFeld("0100002", "/ESt1A/Allgemeine_Angaben/0100002");
        meta_.addFeld("0200001", "/Kind/Angaben/0200001");
    }

    // Reads the text; the block when the read ended with 0.
    int lies(const std::string& text, bool nds) {
        request_ = std::make_unique<standin::ProcessingRequest>(text);
        // mitPool_ decides whether the reader draws its parser from pool_ or works without a pool.
        ErklaerungssteuerReader reader(nullptr, mitPool_ ? &pool_ : nullptr);
        return nds ? reader.readNds(*request_, &meta_) : reader.readFds(*request_, &meta_);
    }
    const ZRVErklDaten& block() const {
        // Meaningful only after a read that returned 0; a failed read leaves no list on the
        // request.
        auto* liste = dynamic_cast<ZRVNutzdatenListe*>(request_->getNutzdaten());
        EXPECT_NE(liste, nullptr);
        return dynamic_cast<const ZRVErklDaten&>(*liste->get(0));
    }
    // The logged lines of one level.
    std::vector<std::string> zeilen(int level) const {
        std::vector<std::string> ergebnis;
        for (const auto& e : log_.eintraege()) {
            if (e.level == level) {
                ergebnis.push_back(e.text);
            }
        }
        return ergebnis;
    }

    static standin::XercesSession* session_;
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    erkltest::TestMeta meta_;
    std::unique_ptr<standin::ProcessingRequest> request_;
    // Parsers kept for the next read when a test asks for reuse.
    quor::zrv2::SaxReaderPool pool_;
    bool mitPool_ = false;
};

standin::XercesSession* ReaderTest::session_ = nullptr;

TEST_F(ReaderTest, FdsAndNdsOfTheSameContentGiveTheSameBlock) {
    // On failure, the level 4 lines are printed to show why the read stopped.
    ASSERT_EQ(lies(kFds, false), 0) << testing::PrintToString(zeilen(4));
    // Copied, because the NDS read below replaces request_ and with it the block this reference
    // points into.
    const ZRVErklDaten::Werte fds = block().getWerte();
    ASSERT_EQ(lies(kNds, true), 0) << testing::PrintToString(zeilen(4));
    const ZRVErklDaten& nds = block();
    EXPECT_EQ(nds.getWerte(), fds);
    EXPECT_EQ(nds.getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1}, 3)), "Drei");
    // The character reference in the attribute arrives as a real line break.
    EXPECT_EQ(nds.getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100002", {1, 3})), "x\ny");
    EXPECT_EQ(nds.getWert(ZRVIdentifier("/Kind/Angaben/0200001", {2, 1})), "Kind2");
    EXPECT_EQ(nds.getStNr(), "9198012345678");
    EXPECT_EQ(nds.getUnterfallart(), "10");
    EXPECT_EQ(nds.getNutzdatenticket(), "T1");
    EXPECT_EQ(nds.getEmpfaengerId(), "F");
    EXPECT_EQ(nds.getEmpfaenger(), "9198");
    EXPECT_EQ(nds.getProduktVersion(), "1.0");
    EXPECT_EQ(nds.getRueckuebermittlungBescheid(), "nein");
    EXPECT_EQ(nds.getVersion(), "1");
    // No warnings at all, because every element and attribute of both texts is known.
    EXPECT_TRUE(zeilen(3).empty()) << testing::PrintToString(zeilen(3));
}

TEST_F(ReaderTest, PayloadSpanRunsFromAfterTheDatenTeilTagToAfterTheLastEndTagInside) {
    ASSERT_EQ(lies(kFds, false), 0);
    const std::string span = request_->getDatenteil();
    // rfind at position 0 tests for a prefix: the span starts right after the DatenTeil start tag
    // and ends with the last end tag inside it.
    EXPECT_EQ(span.rfind("<Nutzdatenblock>", 0), 0u) << span.substr(0, 40);
    EXPECT_EQ(span.size() - span.rfind("</Nutzdatenblock>"), std::string("</Nutzdatenblock>").size());
}

// The span is the same text whether its offsets come from the parser or from
// lines and columns: line ends of every kind, characters of several UTF-8
// lengths before, inside and after it, a document type declaration or another
// encoding (the parser counts offsets), and parsers taken from the pool in turn.
TEST_F(ReaderTest, PayloadSpanIsTheSameTextWhereverItsOffsetsComeFrom) {
    const auto ersetze = [](std::string s, const std::string& a, const std::string& b) {
        for (std::size_t i = s.find(a); i != std::string::npos; i = s.find(a, i + b.size())) {
            s.replace(i, a.size(), b);
        }
        return s;
    };
    // Puts every tag on its own line, so the positions fall on many different lines.
    std::string zeilen = ersetze(kFds, "><", ">\n  <");
    // Multi-byte sequences before the span, and inside it in an attribute next to a literal
    // greater-than sign, make byte offsets differ from UTF-16 columns.
    zeilen = ersetze(zeilen, "<AbsOrt>Ort", "<AbsOrt>\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80\tOrt");
    zeilen = ersetze(zeilen, "wert=\"Anna\"", "wert=\"\xF0\x9F\x98\x80>\"");
    // A comment holding markup and a processing instruction, separated by a lone CR, come before
    // the header.
    zeilen = ersetze(zeilen, "<TransferHeader", "<!-- \xF0\x9F\x98\x80 <x/> -->\r<?pi \xC3\xA4?><TransferHeader");
    // The ISO-8859-1 case puts single high bytes and CR LF both before and inside the span. The
    // span must be those very bytes, not their UTF-8 form.
    const std::string latin = ersetze(ersetze(kFds, "wert=\"Anna\"", "wert=\"\xC4\"\r\n"), "<Verfahren>", "\r\n<Verfahren>\xE4");
    // The plain text; the broken-up text with LF, CR LF and lone CR; with a UTF-8 declaration; in
    // ISO-8859-1; with a DOCTYPE naming only the root; and with an internal entity expanded inside
    // AbsOrt.
    const std::string faelle[] = {
        kFds,
        zeilen,
        ersetze(zeilen, "\n", "\r\n"),
        ersetze(zeilen, "\n", "\r"),
        "<?xml version='1.0' encoding='utf-8'?>\r\n" + zeilen,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + latin,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE Varnok>\r\n" + zeilen,
        "<!DOCTYPE Varnok [<!ENTITY e \"\xC3\xA4\">]>" + ersetze(zeilen, "<AbsOrt>", "<AbsOrt>&e;\n"),
    };
    // The second pooled round reads with the parsers the first pooled round left in the pool.
    for (const bool pool : {false, true, true}) {
        mitPool_ = pool;
        for (const std::string& doc : faelle) {
            ASSERT_EQ(lies(doc, false), 0) << doc;
            // The expected span is cut straight from the input bytes: from after the DatenTeil
            // start tag to after the last Nutzdatenblock end tag.
            const std::size_t anfang = doc.find("<DatenTeil>") + std::string("<DatenTeil>").size();
            const std::size_t ende = doc.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>").size();
            EXPECT_EQ(request_->getDatenteil(), doc.substr(anfang, ende - anfang)) << doc;
        }
    }
}

// Which documents have their offsets found from lines instead of the parser's count.
TEST(ErklHandlerTest, OffsetsComeFromLinesOnlyForUtf8DocumentsOfVersionOneWithoutDoctype) {
    using quor::zrv2::ErklHandler;
    // True only with no declaration, or with one declaring version 1.0 and either no encoding or
    // UTF-8 in any letter case, with no DOCTYPE outside comments; an xml-stylesheet instruction
    // does not count as a declaration. A BOM, a leading space, UTF-16 bytes, an empty text, an
    // unclosed declaration or comment, or text before the root all give false.
    const std::pair<std::string, bool> faelle[] = {
        {"<Varnok/>", true},
        {"<?xml version=\"1.0\"?><Varnok/>", true},
        {"<?xml version='1.0' encoding='utf-8' standalone='yes'?><Varnok/>", true},
        {"<?xml\tversion = \"1.0\"\nencoding=\"UTF-8\" ?><Varnok/>", true},
        {"<?xml-stylesheet href=\"a\"?><Varnok/>", true},
        {"<?xml version=\"1.1\"?><Varnok/>", false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Varnok/>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF8\"?><Varnok/>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><Varnok/>", false},
        {"<?xml encoding=\"UTF-8\"?><Varnok/>", false},
        {"<?xml version=\"1.0\"<Varnok/>", false},
        {"\xEF\xBB\xBF<Varnok/>", false},
        {std::string("<\0V\0", 4), false},
        {" <Varnok/>", false},
        {"", false},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE Varnok>\n<Varnok/>", false},
        {"<!-- a -->\n<?pi x?>\n<!DOCTYPE Varnok><Varnok/>", false},
        {"<!-- <!DOCTYPE x> -->\r\n<Varnok><!-- <!DOCTYPE y> --></Varnok>", true},
        {"<!-- offen", false},
        {"<?xml version=\"1.0\"?>Text<Varnok/>", false},
    };
    for (const auto& [doc, erwartet] : faelle) {
        EXPECT_EQ(ErklHandler::offsetsAusZeilen(doc), erwartet) << doc;
    }
}

// Offsets from line and column, checked against what the parser itself counts
// for this text: LF, CR LF and a lone CR end lines; a column is a UTF-16 unit.
TEST(ErklHandlerTest, OffsetsFromLinesAndColumnsAsTheParserCountsThem) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\r<b x=\"\xC3\xA4\xF0\x9F\x98\x80y\"/>\t<c>"
                             "\xE2\x82\xAC</c>\n\r\n<d/></a>";
    const struct {
        std::uint64_t zeile;
        std::uint64_t spalte;
        std::size_t offset;
    } faelle[] = {{2, 4, 43}, {3, 14, 60}, {3, 18, 64}, {3, 23, 71}, {5, 5, 78}, {5, 9, 82}, {1, 1, 0}, {2, 1, 40},
                  {4, 1, 72}, {6, 1, text.size()}, {5, 40, text.size()}};
    quor::zrv2::ZeilenOffsets zeilen(text.data(), text.size());
    // Two rounds show that an answer does not depend on which positions were asked for before.
    for (int runde = 0; runde < 2; ++runde) {
        for (const auto& f : faelle) {
            EXPECT_EQ(zeilen.offset(f.zeile, f.spalte), f.offset) << f.zeile << ":" << f.spalte;
        }
    }
    // One line from the declaration on, as the parser counted it.
    const std::string eineZeile =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- \xC3\xA4 --><a>\xF0\x9F\x98\x80<b/></a>";
    quor::zrv2::ZeilenOffsets zeile1(eineZeile.data(), eineZeile.size());
    // Columns 1 to 43 are bytes 0 to 42. From the two-byte sequence on, a column equals its byte,
    // and after the four-byte sequence at byte 52 the byte runs two ahead, so column 58 is byte 60
    // and column 62 is the end at 64.
    EXPECT_EQ(zeile1.offset(1, 52), 52u);
    EXPECT_EQ(zeile1.offset(1, 58), 60u);
    EXPECT_EQ(zeile1.offset(1, 62), 64u);
    // Line ends of every kind at every place of the pieces the text is searched in,
    // against the line starts found byte by byte.
    std::string lang;
    // Piece i holds i modulo 67 letters, some pieces none, then CR LF, a lone CR or LF in turn, so
    // line ends occur at many distances apart.
    for (int i = 0; i < 400; ++i) {
        lang += std::string(static_cast<std::size_t>(i % 67), 'x');
        lang += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n";
    }
    std::vector<std::size_t> anfaenge{0};
    for (std::size_t i = 0; i < lang.size(); ++i) {
        // A CR ends a line only when no LF follows it; in a CR LF pair the next line starts after
        // the LF.
        if (lang[i] == '\n' || (lang[i] == '\r' && (i + 1 == lang.size() || lang[i + 1] != '\n'))) {
            anfaenge.push_back(i + 1);
        }
    }
    quor::zrv2::ZeilenOffsets weiter(lang.data(), lang.size());
    for (std::size_t z = 0; z < anfaenge.size(); ++z) {
        // The same object is asked for each line start in increasing order. A fresh object per
        // line shows column 2 without any earlier query, capped at the text size on the empty last
        // line.
        EXPECT_EQ(weiter.offset(z + 1, 1), anfaenge[z]) << z + 1;
        quor::zrv2::ZeilenOffsets neu(lang.data(), lang.size());
        EXPECT_EQ(neu.offset(z + 1, 2), std::min(anfaenge[z] + 1, lang.size())) << z + 1;
    }
}

TEST_F(ReaderTest, NdsTeleNummerIsStoredFdsTeleNummerIsRefusedWithTwoWarnings) {
    const std::string doc = erkl(vorsatz("<TeleNummer>42</TeleNummer>"));
    ASSERT_EQ(lies(doc, true), 0);
    EXPECT_EQ(block().getTeleNummer(), "42");
    ASSERT_EQ(lies(doc, false), 0);
    // In FDS the value is dropped and two warnings follow: one for the unknown element, and one
    // saying Quor forms the TeleNummer itself.
    EXPECT_EQ(block().getTeleNummer(), "");
    const auto w = zeilen(3);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NE(w[0].find("): Unbekanntes Element TeleNummer in Vorsatz wird ignoriert"), std::string::npos) << w[0];
    EXPECT_NE(w[1].find("): Element TeleNummer wird von Quor gebildet und darf nicht übergeben werden. Wert 42 "
                        "wird nicht verwendet."),
              std::string::npos)
        << w[1];
}

TEST_F(ReaderTest, UnknownFieldIsStoredUnderItsRawIdAfterAWarning) {
    ASSERT_EQ(lies(erkl(vorsatz() + "<Feld nr=\"9999999\" lfdNr=\"1\" index=\"1\" wert=\"v\"/>"), false), 0);
    // The unknown number is kept as the identifier's field id in place of a path.
    EXPECT_EQ(block().getWert(ZRVIdentifier("9999999", {1, 1})), "v");
    ASSERT_EQ(zeilen(3).size(), 1u);
    // Column 384 is just past the Feld start tag: the Vorsatz takes 334 characters and the tag 49.
    EXPECT_EQ(zeilen(3)[0], "Zeile 2 (Spalte 384): Feld 9999999 unbekannt");
}

TEST_F(ReaderTest, RowAndIndexTextsReadAsDecimalIntsWithOptionalSign) {
    const auto dokument = [](const std::string& lfdNr, const std::string& index) {
        return erkl(vorsatz() + "<Feld nr=\"0100001\" lfdNr=\"" + lfdNr + "\" index=\"" + index + "\" wert=\"v\"/>");
    };
    struct Fall {
        const char* lfdNr;
        const char* index;
        int erwartetLfdNr;
        int erwartetIndex;
    };
    // A sign, leading zeros and the int limits are all accepted. Minus zero gives 0, and INT_MIN
    // is written with its minus sign.
    for (const Fall& f : {Fall{"+2", "007", 2, 7}, Fall{"-0", "-12", 0, -12},
                          Fall{"999999999", "2147483647", 999999999, 2147483647},
                          Fall{"-2147483648", "0000000000001", INT_MIN, 1}}) {
        ASSERT_EQ(lies(dokument(f.lfdNr, f.index), false), 0) << f.lfdNr << " " << f.index;
        EXPECT_EQ(block().getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {f.erwartetLfdNr, f.erwartetIndex})),
                  "v")
            << f.lfdNr << " " << f.index;
    }
    // An empty text, a sign alone, a doubled sign, spaces, trailing letters or any value outside
    // int fails the whole read with 610301006, in lfdNr and in index alike.
    for (const char* falsch : {"", "-", "+", "+-1", "1 ", " 1", "1a", "2147483648", "-2147483649", "12345678901"}) {
        EXPECT_EQ(lies(dokument(falsch, "1"), false), 610301006) << falsch;
        EXPECT_EQ(lies(dokument("1", falsch), false), 610301006) << falsch;
    }
}

TEST_F(ReaderTest, SubAreaTextsThatAreNotNumbersAreRecordedNotStored) {
    // The non-numeric sub-area x keeps its value out of the map but is recorded with the text x
    // under the identifier without a sub-area. Its alias K7 becomes that identifier's
    // PrivateKennnummer.
    const std::string doc = erkl(vorsatz() +
                                 "<Usb nr=\"x\"><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"v\" alias=\"K7\"/></Usb>"
                                 "<Usb nr=\"-2\"><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"m\"/></Usb>"
                                 "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"o\"/>");
    ASSERT_EQ(lies(doc, false), 0) << testing::PrintToString(zeilen(4));
    const ZRVErklDaten& b = block();
    const ZRVIdentifier ohne("/ESt1A/Allgemeine_Angaben/0100001", {1, 1});
    ASSERT_EQ(b.getNichtParsbareUsb().size(), 1u);
    EXPECT_EQ(b.getNichtParsbareUsb().begin()->first, ohne);
    EXPECT_EQ(b.getNichtParsbareUsb().begin()->second, "x");
    EXPECT_EQ(b.getPrivateKennnummer(ohne), "K7");
    // The plain field o takes that same identifier without a conflict, since the x value was never
    // stored there.
    EXPECT_EQ(b.getWert(ohne), "o");
    // The text -2 maps to the constant USB_LITERAL_MINUS_2 as the sub-area.
    EXPECT_EQ(b.getWert(ZRVIdentifier(ohne.getFeldId(), {1, 1}, ZRVIdentifier::USB_LITERAL_MINUS_2)), "m");
    EXPECT_EQ(b.getWerte().size(), 2u + 11u);  // two values and the header fields
}

TEST_F(ReaderTest, SchemaInstanceAttributesAreQuietOtherUnknownAttributesWarn) {
    std::string doc = erkl(vorsatz());
    const std::string ticket = "<NutzdatenTicket>";
    // Adds a namespace declaration and schemaLocation from XML Schema instance, which must pass
    // silently, and one unknown attribute.
    doc.replace(doc.find(ticket), ticket.size(),
                "<NutzdatenTicket xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "xsi:schemaLocation=\"a b.xsd\" farbe=\"rot\">");
    ASSERT_EQ(lies(doc, false), 0);
    const auto w = zeilen(3);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], "Zeile 1 (Spalte 298): Unbekanntes Attribut farbe in NutzdatenTicket wird ignoriert");
}

TEST_F(ReaderTest, ProgressIsReportedBeforeEveryHundredTwentyEighthFieldAndAtTheEnds) {
    standin::FortschrittsProtokoll protokoll;
    standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>(
        [&protokoll](iface::IPluginContext*) { return new standin::Fortschritt(protokoll); });
    std::string felder;
    for (int i = 1; i <= 130; ++i) {
        felder += "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"" + std::to_string(i) + "\" wert=\"v\"/>";
    }
    const std::string doc = erkl(vorsatz() + felder);
    ASSERT_EQ(lies(doc, false), 0);
    const auto m = protokoll.meldungen();
    // 130 fields give two reports between the first one at 0 and the last one at the document
    // length. Total and done count bytes of the text, in phase 10.
    ASSERT_EQ(m.size(), 4u);
    const int laenge = static_cast<int>(doc.size());
    EXPECT_EQ(m[0].phase, 10);
    EXPECT_EQ(m[0].done, 0);
    EXPECT_EQ(m[0].total, laenge);
    EXPECT_GT(m[1].done, 0);
    EXPECT_GT(m[2].done, m[1].done);
    EXPECT_EQ(m[3].done, laenge);
}

TEST_F(ReaderTest, BlockWithoutNutzdatenHoldsTheHeaderOnly) {
    const std::string datenteil = "<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T9"
                                  "</NutzdatenTicket></NutzdatenHeader></Nutzdatenblock></DatenTeil>";
    // A DatenTeil directly under the root, with a block that holds only a header.
    ASSERT_EQ(lies(unterWurzel(datenteil), false), 0);
    EXPECT_EQ(block().getNutzdatenticket(), "T9");
    EXPECT_TRUE(block().getWerte().empty());
    // The span drops the 11 characters of the DatenTeil start tag and the 12 of its end tag.
    EXPECT_EQ(request_->getDatenteil(), datenteil.substr(11, datenteil.size() - 11 - 12));
}

TEST_F(ReaderTest, NdsFormInstanceBelongsToItsVordruckAndKzToItsField) {
    const std::string doc = erkl(vorsatz() +
                                 "<Vordruck lfdNr=\"4\"><Feld index=\"1\" nr=\"0100001\" wert=\"a\"><Kz usb=\"2\"/></Feld>"
                                 "<Feld index=\"2\" nr=\"0100001\" wert=\"b\"><Kz usb=\"5\"/></Feld>"
                                 "<Feld index=\"3\" nr=\"0100001\" wert=\"c\"/></Vordruck>");
    ASSERT_EQ(lies(doc, true), 0) << testing::PrintToString(zeilen(4));
    const std::string pfad = "/ESt1A/Allgemeine_Angaben/0100001";
    // Row 4 comes from the Vordruck and the sub-area from the Kz inside each field; the third
    // field has no Kz and so no sub-area.
    EXPECT_EQ(block().getWert(ZRVIdentifier(pfad, {4, 1}, 2)), "a");
    EXPECT_EQ(block().getWert(ZRVIdentifier(pfad, {4, 2}, 5)), "b");
    EXPECT_EQ(block().getWert(ZRVIdentifier(pfad, {4, 3})), "c");
}

TEST_F(ReaderTest, SeveralThreadsReadAtOnce) {
    std::vector<int> codes(4, -1);
    std::vector<std::size_t> anzahl(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < codes.size(); ++t) {
        // Each thread builds its own reader and request without a pool; only meta_ and the two
        // texts are shared. Even threads read FDS, odd threads NDS.
        threads.emplace_back([&, t] {
            for (int runde = 0; runde < 20; ++runde) {
                standin::ProcessingRequest request(t % 2 == 0 ? kFds : kNds);
                ErklaerungssteuerReader reader(nullptr);
                codes[t] = t % 2 == 0 ? reader.readFds(request, &meta_) : reader.readNds(request, &meta_);
                anzahl[t] = dynamic_cast<ZRVNutzdatenListe&>(*request.getNutzdaten()).get(0)->getWerte().size();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < codes.size(); ++t) {
        EXPECT_EQ(codes[t], 0);
        // Four form values plus the eleven header values.
        EXPECT_EQ(anzahl[t], 4u + 11u);
    }
}

TEST_F(ReaderTest, SeveralThreadsShareOnePool) {
    quor::zrv2::SaxReaderPool pool;
    std::vector<std::size_t> anzahl(4, 0);
    std::vector<int> fehler(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < anzahl.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int runde = 0; runde < 20; ++runde) {
                // Every third document is broken: its parser must not come back.
                const bool kaputt = runde % 3 == 2;
                // Cutting after 700 characters ends the document inside Vorsatz.
                standin::ProcessingRequest request(kaputt ? kFds.substr(0, 700) : t % 2 == 0 ? kFds : kNds);
                ErklaerungssteuerReader reader(nullptr, &pool);
                const int code = t % 2 == 0 ? reader.readFds(request, &meta_) : reader.readNds(request, &meta_);
                // A wrong code counts as a failure; anzahl keeps the value count of the last good
                // round.
                if (code != (kaputt ? 610301006 : 0)) {
                    ++fehler[t];
                } else if (!kaputt) {
                    anzahl[t] = dynamic_cast<ZRVNutzdatenListe&>(*request.getNutzdaten()).get(0)->getWerte().size();
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < anzahl.size(); ++t) {
        EXPECT_EQ(fehler[t], 0);
        EXPECT_EQ(anzahl[t], 4u + 11u);
    }
}

// A parser that has read one document must read the next exactly as a new
// one: values, payload span, warnings and the declared encoding.
TEST_F(ReaderTest, ParserFromThePoolReadsAsANewOne) {
    // The literal is split after the hex escape so that the following e is not read as a further
    // hex digit.
    std::string iso = erkl(vorsatz("<Unbekannt/>") + "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Stra\xDF" "e\"/>");
    // The declaration makes the single high byte legal, and the unknown Vorsatz child adds a
    // warning whose text must repeat when the parser is reused.
    iso = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + iso;
    const struct {
        const char* name;
        const std::string& text;
        bool nds;
    } folge[] = {{"Fds", kFds, false}, {"Nds", kNds, true}, {"Iso", iso, false}, {"FdsWieder", kFds, false}};
    for (const auto& schritt : folge) {
        // Each step is read first with a new parser as the reference, then through the pool, which
        // the pooled reads of the earlier steps have filled.
        mitPool_ = false;
        log_.clear();
        // The log is emptied before each read, so the warnings of the two reads are compared on
        // their own.
        ASSERT_EQ(lies(schritt.text, schritt.nds), 0) << schritt.name;
        const ZRVErklDaten::Werte neu = block().getWerte();
        const std::string spanNeu = request_->getDatenteil();
        const std::vector<std::string> warnungenNeu = zeilen(3);
        mitPool_ = true;
        log_.clear();
        ASSERT_EQ(lies(schritt.text, schritt.nds), 0) << schritt.name;
        EXPECT_EQ(block().getWerte(), neu) << schritt.name;
        EXPECT_EQ(request_->getDatenteil(), spanNeu) << schritt.name;
        EXPECT_EQ(zeilen(3), warnungenNeu) << schritt.name;
    }
}

TEST_F(ReaderTest, DeclaredEncodingDecidesAndTextsArriveAsUtf8) {
    std::string doc = erkl(vorsatz() + "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"Stra\xDF" "e\"/>");
    // 15 is the length of the text <AbsName>Muster.
    doc.replace(doc.find("<AbsName>Muster"), 15, "<AbsName>M\xFCller");
    ASSERT_EQ(lies("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + doc, false), 0);
    // The ISO-8859-1 bytes reach the block converted to UTF-8.
    EXPECT_EQ(block().getAbsName(), "M\xC3\xBCller");
    EXPECT_EQ(block().getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1})), "Stra\xC3\x9F" "e");
    // The same bytes without the declaration are not UTF-8.
    EXPECT_EQ(lies(doc, false), 610301006);
}

// Characters of every UTF-8 length arrive as the same UTF-8, in values, header
// texts and the text kept around them.
TEST_F(ReaderTest, CharactersOfEveryLengthArriveAsTheSameUtf8) {
    // Sequences of one, two, three and four bytes, followed by a space and a letter.
    const std::string zeichen = "a\xC3\xA4\xCE\xA9\xE2\x82\xAC\xEF\xBF\xBD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBD z";
    std::string doc = erkl(vorsatz() + "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"" + zeichen + "\"/>");
    doc.replace(doc.find("<AbsName>Muster"), 15, "<AbsName>" + zeichen);
    for (const bool nds : {false, true}) {
        // The NDS variant drops every lfdNr attribute and wraps the field in a Vordruck with lfdNr
        // 1. Because the self-closed Feld comes right before the end tag, the next line closes the
        // Vordruck there.
        const std::string text = nds ? ersetzeAlle(ersetzeAlle(doc, " lfdNr=\"1\"", ""), "<Feld", "<Vordruck lfdNr=\"1\"><Feld") : doc;
        ASSERT_EQ(lies(nds ? ersetzeAlle(text, "/></Jahressteuererklaerung>", "/></Vordruck></Jahressteuererklaerung>") : text, nds), 0);
        EXPECT_EQ(block().getAbsName(), zeichen);
        EXPECT_EQ(block().getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1})), zeichen);
    }
}

// A document type declaration within the bounds still reads: its entities
// and the default values of its attributes take effect.
TEST_F(ReaderTest, SmallEntitiesAndAttributeDefaultsOfADoctypeStillRead) {
    // The ATTLIST default supplies the lfdNr that the Feld omits, so the missing-attribute error
    // does not arise. The internal entity expands on both sides of an escaped ampersand.
    const std::string doc = "<!DOCTYPE Varnok [<!ENTITY name \"Anna\"><!ATTLIST Feld lfdNr CDATA \"1\">]>" +
                            erkl(vorsatz() + "<Feld nr=\"0100001\" index=\"1\" wert=\"&name; &amp; &name;\"/>");
    ASSERT_EQ(lies(doc, false), 0) << testing::PrintToString(zeilen(4));
    EXPECT_EQ(block().getWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1})), "Anna & Anna");
}

// Of many warnings of one kind the first ten are logged, then one line with
// the number left out; other kinds keep their own ten.
TEST_F(ReaderTest, RepeatedWarningsOfOneKindAreSummarised) {
    std::string felder;
    for (int i = 1; i <= 25; ++i) {
        // Numbers 77101 to 77125 are all unknown, giving 25 warnings of one kind; the Anlage
        // element after them is of another kind.
        felder += "<Feld nr=\"77" + std::to_string(100 + i) + "\" lfdNr=\"1\" index=\"1\" wert=\"a\"/>";
    }
    ASSERT_EQ(lies(erkl(vorsatz() + felder + "<Anlage/>"), false), 0);
    const std::vector<std::string> warnungen = zeilen(3);
    ASSERT_EQ(warnungen.size(), 12u) << testing::PrintToString(warnungen);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(warnungen[i].find(": Feld 77" + std::to_string(101 + i) + " unbekannt"), std::string::npos)
            << warnungen[i];
    }
    EXPECT_NE(warnungen[10].find(": Unbekanntes Element Anlage wird ignoriert"), std::string::npos) << warnungen[10];
    // The summary comes last, after the other kind's warning, and counts the 15 of 25 left out.
    EXPECT_EQ(warnungen[11], "15 weitere Warnungen dieser Art werden nicht einzeln gemeldet: Feld … unbekannt");
}

struct Warnfall {
    const char* name;
    bool nds;
    std::string text;
    std::vector<std::string> warnungen;  // level 3, without the position prefix where there is one
};

// Gives gtest a short name to print for a case instead of its raw contents.
void PrintTo(const Warnfall& fall, std::ostream* os) { *os << fall.name; }

class ReaderWarnTest : public ReaderTest, public testing::WithParamInterface<Warnfall> {};

// Ends with 0; the warnings in order, each with a well-formed position
// prefix unless the message is one that is logged without position.
TEST_P(ReaderWarnTest, WarnsAndReadsOn) {
    const Warnfall& fall = GetParam();
    ASSERT_EQ(lies(fall.text, fall.nds), 0) << testing::PrintToString(zeilen(4));
    std::vector<std::string> ohnePosition;
    for (const std::string& zeile : zeilen(3)) {
        // Lines that start with Zeile and hold the separator lose their position; the rest are
        // marked so the expected lists can include them too.
        const auto trenner = zeile.find("): ");
        if (zeile.rfind("Zeile ", 0) == 0 && trenner != std::string::npos) {
            EXPECT_NE(zeile.find(" (Spalte "), std::string::npos) << zeile;
            ohnePosition.push_back(zeile.substr(trenner + 3));
        } else {
            ohnePosition.push_back("ohne Position: " + zeile);
        }
    }
    EXPECT_EQ(ohnePosition, fall.warnungen);
}

// A header holding the given extra children, with nothing after the header in the block.
std::string header(const std::string& extra) {
    return unterWurzel("<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T</NutzdatenTicket>" +
                       extra + "</NutzdatenHeader></Nutzdatenblock></DatenTeil>");
}

// Unknown elements and attributes are ignored after a warning. RC and Zusatz warn as ignored while
// SigUser passes silently; an element inside Nutzdaten draws two messages; and the three NDS
// attribute warnings carry no position.
INSTANTIATE_TEST_SUITE_P(
    Warnungen, ReaderWarnTest,
    testing::Values(
        Warnfall{"UnbekanntImNutzdatenblock", false, unterWurzel("<Nutzdatenblock><Anhang/></Nutzdatenblock>"),
                 {"Unbekanntes Element Anhang in Nutzdatenblock wird ignoriert"}},
        Warnfall{"HeaderKinder", false,
                 header("<RC>1</RC><Zusatz><Info>i</Info></Zusatz><Hersteller><Marke/></Hersteller><SigUser/>"
                        "<Empfaenger id=\"F\" art=\"x\">1</Empfaenger>"),
                 {"Element RC soll nicht gesetzt werden - wird ignoriert", "Element Zusatz wird ignoriert",
                  "Unbekanntes Element Info Nutzdatenheader wird ignoriert",
                  "Unbekanntes Element Marke in Hersteller wird ignoriert",
                  "Unbekanntes Attribut art in Element Empfaenger"}},
        Warnfall{"HeaderAttribut", false, unterWurzel("<Nutzdatenblock><NutzdatenHeader v=\"1\"/></Nutzdatenblock>"),
                 {"Unbekanntes Attribut v in Element Nutzdatenheader"}},
        Warnfall{"UnbekanntInNutzdaten", false,
                 unterWurzel("<Nutzdatenblock><Nutzdaten><Extra/></Nutzdaten></Nutzdatenblock>"),
                 {"Unbekanntes Element : Extra wird ignoriert", "Unbekanntes Element Extra in Nutzdaten wird ignoriert"}},
        Warnfall{"VorsatzUndRueckuebermittlung", false,
                 erkl("<Vorsatz art=\"1\"><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"a\"/>"
                      "<Rueckuebermittlung bescheid=\"ja\" x=\"1\"><Fax/></Rueckuebermittlung></Vorsatz>"),
                 {"Unbekanntes Attribut art in Element Vorsatz", "Unbekanntes Element Feld in Vorsatz wird ignoriert",
                  "Unbekanntes Attribut x in Element Rueckuebermittlung",
                  "Unbekanntes Element Fax in Rückübermittlung wird ignoriert"}},
        Warnfall{"FdsUnbekannteElementeUndAttribute", false,
                 erkl("<Anlage/><Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"a\" farbe=\"b\"><Notiz/></Feld>"
                      "<Usb nr=\"2\" typ=\"t\"/>"),
                 {"Unbekanntes Element Anlage wird ignoriert", "Unbekanntes Feldattribut farbe  wird ignoriert",
                  "Unbekanntes Element Notiz in Feld wird ignoriert", "Unbekanntes Attribut typ in Element Usb"}},
        Warnfall{"JahressteuerAttribut", false, erkl("").replace(erkl("").find("version=\"1\""), 11, "jahr=\"1\""),
                 {"Unbekanntes Attribut jahr in Element Jahressteuererklaerung"}},
        Warnfall{"NdsUnbekannteElemente", true,
                 erkl("<Feld index=\"1\" nr=\"0100001\" wert=\"a\"/><Vordruck lfdNr=\"1\"><Seite/>"
                      "<Feld index=\"1\" nr=\"0100001\" wert=\"a\"><Kz usb=\"1\"><Sb/></Kz><Anm/></Feld></Vordruck>"),
                 {"Unbekanntes Element Feld in Jahressteuer wird ignoriert",
                  "Unbekanntes Element Seite in Vordruck wird ignoriert",
                  "Unbekanntes Element Sb in Kennzahl wird ignoriert", "Unbekanntes Element Anm in Feld wird ignoriert"}},
        Warnfall{"NdsAttributeOhnePosition", true,
                 erkl("<Vordruck lfdNr=\"1\" name=\"ESt1A\" seite=\"1\"><Feld format=\"C\" index=\"1\" nr=\"0100001\" "
                      "wert=\"a\" lfdNr=\"1\"><Kz usb=\"1\" nr=\"1\" sb=\"2\" wert=\"3\" x=\"4\"/></Feld></Vordruck>"),
                 {"ohne Position: Unbekanntes Attribut seite in Vordruck wird ignoriert",
                  "ohne Position: Unbekanntes Feldattribut lfdNr wird ignoriert",
                  "ohne Position: Unbekanntes Attribut x in Kennzahl wird ignoriert"}}),
    [](const testing::TestParamInfo<Warnfall>& info) { return std::string(info.param.name); });

struct Fehlerfall {
    const char* name;
    bool nds;
    std::string text;
    int code;
    std::string meldung;  // logged at level 4
};

void PrintTo(const Fehlerfall& fall, std::ostream* os) { *os << fall.name; }

class ReaderFehlerTest : public ReaderTest, public testing::WithParamInterface<Fehlerfall> {};

TEST_P(ReaderFehlerTest, EndsWithCodeAndMessageAndHandsNothingOver) {
    const Fehlerfall& fall = GetParam();
    EXPECT_EQ(lies(fall.text, fall.nds), fall.code);
    EXPECT_EQ(request_->getNutzdaten(), nullptr);
    EXPECT_FALSE(request_->hasDatenteil());
    const auto fehler = zeilen(4);
    // Exactly one level 4 line, equal to the expected text including its position.
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], fall.meldung);
}

// A parser that has finished a good document keeps every limit and
// security setting: the broken document fails just as with a new parser.
TEST_P(ReaderFehlerTest, SameThroughAParserThatReadBefore) {
    const Fehlerfall& fall = GetParam();
    mitPool_ = true;
    // The good read leaves its parser in the pool, and the broken text below is read with it.
    ASSERT_EQ(lies(kFds, false), 0);
    log_.clear();
    EXPECT_EQ(lies(fall.text, fall.nds), fall.code);
    EXPECT_EQ(request_->getNutzdaten(), nullptr);
    const auto fehler = zeilen(4);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], fall.meldung);
}

// With index, lfdNr and wert the tag is 36 characters long, so the missing-nr case reports column
// 37, just past it.
std::string feld(const std::string& attribute) { return "<Feld " + attribute + "/>"; }

// Used for nesting: 64 a tags under the root make 65 levels, and the error falls at column 193,
// just past the 64th three-character tag.
std::string wiederholt(const std::string& text, int n) {
    std::string ergebnis;
    for (int i = 0; i < n; ++i) {
        ergebnis += text;
    }
    return ergebnis;
}

const std::string kZweiBloecke =
    unterWurzel("<DatenTeil><Nutzdatenblock></Nutzdatenblock>\n<Nutzdatenblock></Nutzdatenblock></DatenTeil>");

// A 4097-character entity exceeds the 4096 limit. The 1100 defaults cross the attribute limit at
// the 1027th a element: 1027 times 4000 is past 4104511 while 1026 times 4000 is not, and column
// 4109 lies just past that element's four characters. Inside a non-numeric Usb the two fields are
// not duplicates, but the second alias for one identifier is refused, with no position.
INSTANTIATE_TEST_SUITE_P(
    Fehler, ReaderFehlerTest,
    testing::Values(
        Fehlerfall{"Leer", false,
                   "XML Reader: Zeile 1 (Spalte 1) : invalid document structure", 610301006, "XML Reader: Zeile 1 (Spalte 1) : invalid document structure"},
        Fehlerfall{"Abgeschnitten", false, kFds.substr(0, 700), 610301006,
                   "XML Reader: Zeile 2 (Spalte 288) : input ended before all started tags were ended; last tag started is 'Vorsatz'"},
        Fehlerfall{"ZweiNutzdatenbloecke", false, kZweiBloecke, 610301110,
                   "XML Reader: Zeile 3 (Spalte 17): Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser "
                   "Datenart nicht erlaubt."},
        Fehlerfall{"ZweiNutzdaten", false,
                   unterWurzel("<Nutzdatenblock><Nutzdaten></Nutzdaten><Nutzdaten></Nutzdaten></Nutzdatenblock>"),
                   610301109, "XML Reader: Zeile 2 (Spalte 51): Zu Viele Nutzdaten Elemente gefunden"},
        Fehlerfall{"HeaderVerschachtelt", false,
                   unterWurzel("<Nutzdatenblock><NutzdatenHeader><NutzdatenHeader/></NutzdatenHeader></Nutzdatenblock>"),
                   610301006, "XML Reader: Zeile 2 (Spalte 52): Element NutzdatenHeader darf nicht verschachtelt werden"},
        Fehlerfall{"ZweiHeader", false,
                   unterWurzel("<Nutzdatenblock><NutzdatenHeader/><NutzdatenHeader/></Nutzdatenblock>"), 610301006,
                   "XML Reader: Zeile 2 (Spalte 53): Zu Viele NutzdatenHeader Elemente gefunden"},
        Fehlerfall{"ZweiVorsatz", false, erkl(vorsatz() + vorsatz()), 610301006,
                   "XML Reader: Zeile 2 (Spalte 388): Zu Viele Vorsatz Elemente gefunden"},
        Fehlerfall{"FeldOhneIndexUndLfdNr", false, erkl(feld("nr=\"0100001\" wert=\"a\"")), 610301006,
                   "XML Reader: Zeile 2 (Spalte 30): Feld 0100001 hat kein Attribut index."},
        Fehlerfall{"FdsFeldOhneLfdNr", false, erkl(feld("index=\"1\" wert=\"a\" nr=\"0100001\"")), 610301006,
                   "XML Reader: Zeile 2 (Spalte 40): Feld 0100001 hat kein Attribut lfdNr."},
        Fehlerfall{"FdsFeldOhneNr", false, erkl(feld("index=\"1\" lfdNr=\"1\" wert=\"a\"")), 610301006,
                   "XML Reader: Zeile 2 (Spalte 37): Feld hat kein Attribut nr."},
        Fehlerfall{"FdsFeldOhneWert", false, erkl(feld("index=\"1\" lfdNr=\"1\" nr=\"0100001\"")), 610301006,
                   "XML Reader: Zeile 2 (Spalte 41): Feld 0100001 hat kein Attribut wert."},
        Fehlerfall{"NdsFeldOhneWert", true,
                   erkl("<Vordruck lfdNr=\"1\">" + feld("index=\"1\" nr=\"0100001\"") + "</Vordruck>"), 610301006,
                   "XML Reader: Zeile 2 (Spalte 51): Feld 0100001 hat kein Attribut wert."},
        Fehlerfall{"NdsFeldOhneNr", true, erkl("<Vordruck lfdNr=\"1\">" + feld("index=\"1\" wert=\"a\"") + "</Vordruck>"),
                   610301006, "XML Reader: Zeile 2 (Spalte 47): Feld hat kein Attribut nr."},
        Fehlerfall{"NdsVordruckOhneLfdNr", true,
                   erkl("<Vordruck>" + feld("index=\"1\" nr=\"0100001\" wert=\"a\"") + "</Vordruck>"), 610301006,
                   "XML Reader: Zeile 2 (Spalte 50): lfdNr in Feld 0100001 nicht numerisch"},
        Fehlerfall{"IndexNichtNumerisch", false, erkl(feld("index=\"1a\" lfdNr=\"1\" nr=\"0100001\" wert=\"a\"")),
                   610301006, "XML Reader: Zeile 2 (Spalte 51): Index in Feld 0100001 nicht numerisch"},
        Fehlerfall{"FeldDoppelt", false,
                   erkl("<Usb nr=\"4\">" + feld("index=\"1\" lfdNr=\"1\" nr=\"0100001\" wert=\"a\"") +
                        feld("index=\"1\" lfdNr=\"1\" nr=\"0100001\" wert=\"b\"") + "</Usb>"),
                   610301006, "XML Reader: Zeile 2 (Spalte 111): Feld 0100001Usb 4 lfdNr 1 Index 1 doppelt vorhanden"},
        Fehlerfall{"ZweiKzInEinemFeld", true,
                   erkl("<Vordruck lfdNr=\"1\"><Feld index=\"1\" nr=\"0100001\" wert=\"a\"><Kz usb=\"1\"/><Kz/></Feld>"
                        "</Vordruck>"),
                   610301006, "XML Reader: Zeile 2 (Spalte 77): Zu Viele Kz Elemente gefunden"},
        Fehlerfall{"UsbInUsb", false, erkl("<Usb nr=\"1\"><Usb nr=\"2\"/></Usb>"), 610301006,
                   "XML Reader: Zeile 2 (Spalte 26): Element Usb darf nicht verschachtelt werden"},
        Fehlerfall{"ZweitePrivateKennnummer", false,
                   erkl("<Usb nr=\"x\">" + feld("index=\"1\" lfdNr=\"1\" nr=\"0100001\" wert=\"a\" alias=\"A\"") +
                        feld("index=\"1\" lfdNr=\"1\" nr=\"0100001\" wert=\"b\" alias=\"B\"") + "</Usb>"),
                   610301006,
                   "XML Reader: Unter /ESt1A/Allgemeine_Angaben/0100001 ist bereits eine private Kennnummer hinterlegt "
                   "worden"},
        Fehlerfall{"UngueltigesUtf8", false,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + unterWurzel("<a>\xC3\x28</a>"), 610301006,
                   "XML Reader: Zeile 1 (Spalte 39) : invalid byte '(' at position 2 of a 2-byte sequence"},
        Fehlerfall{"UnbekannteKodierung", false, "<?xml version=\"1.0\" encoding=\"KLINGONISCH\"?><a/>", 610301006,
                   "XML Reader: Zeile 1 (Spalte 45) : unable to create converter for 'KLINGONISCH' encoding"},
        Fehlerfall{"ExterneEntitaet", false,
                   "<!DOCTYPE Varnok [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + unterWurzel("&e;"), 610301006,
                   "XML Reader: Zeile 2 (Spalte 4) : unable to open external entity 'file:///etc/passwd'"},
        Fehlerfall{"FremdeWurzel", false, "<Erklaerung xmlns=\"http://www.varnok.de/varnokxml/schema/v11\"/>", 610301006,
                   "XML Reader: Zeile 1 (Spalte 64): Wurzelelement Erklaerung im Namensraum "
                   "\"http://www.varnok.de/varnokxml/schema/v11\" ist keine Erklärung; erwartet wird Varnok im "
                   "Namensraum \"http://www.varnok.de/varnokxml/schema/v11\""},
        Fehlerfall{"FremderNamensraum", true, "<Varnok xmlns=\"urn:fremd\"><DatenTeil/></Varnok>", 610301006,
                   "XML Reader: Zeile 1 (Spalte 27): Wurzelelement Varnok im Namensraum \"urn:fremd\" ist keine "
                   "Erklärung; erwartet wird Varnok im Namensraum \"http://www.varnok.de/varnokxml/schema/v11\""},
        Fehlerfall{"OhneNamensraum", false, "<Varnok><DatenTeil/></Varnok>", 610301006,
                   "XML Reader: Zeile 1 (Spalte 9): Wurzelelement Varnok im Namensraum \"\" ist keine Erklärung; "
                   "erwartet wird Varnok im Namensraum \"http://www.varnok.de/varnokxml/schema/v11\""},
        Fehlerfall{"ZuTiefVerschachtelt", false, unterWurzel(wiederholt("<a>", 64)), 610301006,
                   "XML Reader: Zeile 2 (Spalte 193): Elemente sind tiefer als 64 Ebenen verschachtelt"},
        Fehlerfall{"LangeEntitaet", false,
                   "<!DOCTYPE Varnok [<!ENTITY lang \"" + std::string(4097, 'x') + "\">]>" + unterWurzel("&lang;"),
                   610301006, "XML Reader: Zeile 1 (Spalte 4133): Entität lang ist länger als 4096 Zeichen"},
        // 1100 elements that take a default of 4000 characters each.
        Fehlerfall{"AttributVorgabenOhneEnde", false,
                   "<!DOCTYPE Varnok [<!ATTLIST a v CDATA \"" + std::string(4000, 'v') + "\">]>" +
                       unterWurzel(wiederholt("<a/>", 1100)),
                   610301006, "XML Reader: Zeile 2 (Spalte 4109): Attributwerte mit Vorgaben der "
                              "Dokumenttyp-Deklaration sind länger als 4104511 Zeichen"}),
    [](const testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

} // namespace

// Every element name the handlers tell apart is recognised as itself, and a
// name that differs in one place, is one longer or shorter, or is not ASCII, as none.
TEST(ErklHandlerTest, ElementNamesAreRecognisedExactly) {
    using quor::zrv2::ErklHandler;
    using E = ErklHandler::Element;
    // The 36 names, each paired with the element value it must give.
    const std::pair<const char*, E> namen[] = {
        {"Varnok", E::Varnok},
        {"DatenTeil", E::DatenTeil},
        {"Nutzdatenblock", E::Nutzdatenblock},
        {"NutzdatenHeader", E::NutzdatenHeader},
        {"NutzdatenTicket", E::NutzdatenTicket},
        {"Empfaenger", E::Empfaenger},
        {"Hersteller", E::Hersteller},
        {"ProduktName", E::ProduktName},
        {"ProduktVersion", E::ProduktVersion},
        {"DatenLieferant", E::DatenLieferant},
        {"RC", E::RC},
        {"Zusatz", E::Zusatz},
        {"SigUser", E::SigUser},
        {"Nutzdaten", E::Nutzdaten},
        {"Jahressteuererklaerung", E::Jahressteuererklaerung},
        {"Vorsatz", E::Vorsatz},
        {"StNr", E::StNr},
        {"ID", E::ID},
        {"IDEhefrau", E::IDEhefrau},
        {"Zeitraum", E::Zeitraum},
        {"Erstelldatum", E::Erstelldatum},
        {"Erstellzeit", E::Erstellzeit},
        {"AbsName", E::AbsName},
        {"AbsStr", E::AbsStr},
        {"AbsPlz", E::AbsPlz},
        {"AbsOrt", E::AbsOrt},
        {"Copyright", E::Copyright},
        {"TeleNummer", E::TeleNummer},
        {"Rueckuebermittlung", E::Rueckuebermittlung},
        {"ArtRueckuebermittlung", E::ArtRueckuebermittlung},
        {"SchluesselRueckuebermittlung", E::SchluesselRueckuebermittlung},
        {"AdresseRueckuebermittlung", E::AdresseRueckuebermittlung},
        {"Usb", E::Usb},
        {"Feld", E::Feld},
        {"Vordruck", E::Vordruck},
        {"Kz", E::Kz}};
    const auto wie = [](const std::string& text, bool& ascii) {
        // Widens each byte to one UTF-16 unit, which is exact for these ASCII names.
        const std::u16string units(text.begin(), text.end());
        return ErklHandler::elementVon(units.c_str(), ascii);
    };
    for (const auto& [text, element] : namen) {
        const std::string name = text;
        bool ascii = false;
        EXPECT_EQ(wie(name, ascii), element) << name;
        EXPECT_TRUE(ascii) << name;
        // Near misses: the last letter dropped, an s appended, the first or last letter replaced
        // by x, or the first letter's case flipped by XOR with 0x20, as Feld becomes feld.
        for (const std::string& fast : {name.substr(0, name.size() - 1), name + "s", "x" + name.substr(1),
                                        name.substr(0, name.size() - 1) + "x", std::string(1, name[0] ^ 0x20) + name.substr(1)}) {
            EXPECT_EQ(wie(fast, ascii), E::Unbekannt) << fast;
        }
    }
    const std::u16string umlaut = u"Feld\u00e4";
    bool ascii = true;
    // A non-ASCII unit gives Unbekannt and clears the flag; the empty name is Unbekannt with the
    // flag set.
    EXPECT_EQ(ErklHandler::elementVon(umlaut.c_str(), ascii), E::Unbekannt);
    EXPECT_FALSE(ascii);
    EXPECT_EQ(ErklHandler::elementVon(u"", ascii), E::Unbekannt);
    EXPECT_TRUE(ascii);
}

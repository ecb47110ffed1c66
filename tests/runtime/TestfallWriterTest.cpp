/*
 * Checks that a TestfallWriter, once built and gone out of scope with debug logging on, leaves one
 * debug line: a fixed header followed by an XML document on a single line. The tests parse that
 * XML with Xerces and check its escaping, field names, application conditions, mode date and
 * findings. A global gtest environment starts Xerces before the first test and stops it after the
 * last, so the parsing helpers work only inside tests. Lauf bundles the fakes the writer reads.
 * Further tests cover debug being off, an exception while writing, the feldText path format and
 * the detection of encoding declarations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "runtime/ErgebnisWrapper.h"
#include "runtime/TestfallWriter.h"
#include "runtime/XmlMaskierung.h"
#include "tests/runtime/ValidationRunFakes.h"

namespace varnokrules_35_0 {
namespace {

namespace x = XERCES_CPP_NAMESPACE;

// gtest calls SetUp before the first test and TearDown after the last one, so every DOM call in
// these tests runs between Initialize and Terminate.
class XercesUmgebung : public ::testing::Environment {
public:
    void SetUp() override { x::XMLPlatformUtils::Initialize(); }
    void TearDown() override { x::XMLPlatformUtils::Terminate(); }
};
// AddGlobalTestEnvironment takes ownership of the object, and keeping its result in a
// namespace-scope constant registers it during static initialisation, before RUN_ALL_TESTS starts.
const auto* const kXerces = ::testing::AddGlobalTestEnvironment(new XercesUmgebung);

// transcode allocates a buffer in the local code page that the caller owns, so it is copied into
// the string and then released.
std::string text(const XMLCh* t) {
    char* c = x::XMLString::transcode(t);
    std::string s(c);
    x::XMLString::release(&c);
    return s;
}

// The DOMDocument belongs to its parser, so the parser is kept next to it and must outlive every
// element read from it; dokument stays null when parsing failed.
struct Geparst {
    std::unique_ptr<x::XercesDOMParser> parser;
    x::DOMDocument* dokument = nullptr;
};

// Parses the text as UTF-8 XML; fails the test when it is not well-formed.
Geparst parse(const std::string& xml) {
    Geparst g;
    g.parser.reset(new x::XercesDOMParser);
    // Val_Never turns off DTD and schema validation, so only well-formedness is checked.
    g.parser->setValidationScheme(x::XercesDOMParser::Val_Never);
    // HandlerBase rethrows fatal parse errors as SAXParseException, which is what lets the catch
    // below turn a malformed document into a test failure.
    x::HandlerBase fehler;
    g.parser->setErrorHandler(&fehler);
    // By default the input source does not adopt the buffer; it reads the bytes of xml in place,
    // so xml must stay alive until parse returns.
    x::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "testfall");
    // Forcing UTF-8 makes the bytes count as UTF-8 whatever the document itself declares.
    quelle.setEncoding(x::XMLUni::fgUTF8EncodingString);
    try {
        g.parser->parse(quelle);
    } catch (const x::SAXParseException& e) {
        ADD_FAILURE() << "nicht wohlgeformt: " << text(e.getMessage()) << "\n" << xml;
        // dokument is left null, so the caller's ASSERT_NE stops the test after the failure is
        // reported.
        return g;
    }
    g.dokument = g.parser->getDocument();
    return g;
}

// A missing attribute comes back from DOM getAttribute as an empty string, so it compares equal to
// "".
std::string attribut(const x::DOMElement* e, const char* name) {
    XMLCh* n = x::XMLString::transcode(name);
    std::string w = text(e->getAttribute(n));
    x::XMLString::release(&n);
    return w;
}

// getElementsByTagName returns matches in document order, which is why the tests can index Feld
// and Fehler elements by position; the list and its elements belong to the document.
std::vector<const x::DOMElement*> elemente(x::DOMDocument* d, const char* name) {
    XMLCh* n = x::XMLString::transcode(name);
    x::DOMNodeList* liste = d->getElementsByTagName(n);
    x::XMLString::release(&n);
    std::vector<const x::DOMElement*> r;
    for (XMLSize_t i = 0; i < liste->getLength(); ++i) r.push_back(static_cast<const x::DOMElement*>(liste->item(i)));
    return r;
}

// The mode's current-date callback is fixed to 7 March 2018, so the Modus element's date attribute
// is predictable.
struct Lauf {
    rtlauf::Meta meta;
    rtlauf::Daten daten;
    rtlauf::Ergebnis senke;
    rtlauf::Logger logger;
    ValidierungsModus modus{[] { return boost::gregorian::date(2018, 3, 7); }};
    ApplikationsBedingungen bedingungen;
    IIdentifierSet felder;

    // Debug is on by default because the writer writes nothing when it is off (see
    // OhneDebugNichtsGeschrieben).
    Lauf() { logger.debugAn = true; }
    // The inner braces end the writer's lifetime before the logger is read; the function returns
    // the last debug line, or "" when there is none.
    std::string record(bool teilpruefung, const ErgebnisWrapper& wrapper) {
        {
            TestfallWriter writer(&wrapper, &daten, felder, bedingungen, &modus, &logger, &meta, teilpruefung);
        }
        std::string letzte;
        for (const auto& z : logger.zeilen)
            if (z.first == "debug") letzte = z.second;
        return letzte;
    }
};

// The parts of the header match the fake Meta's application "ESt", data kind "10", period "2018"
// and version "1".
const std::string kKopf = "Validierungsergebnis (ESt_10_2018 1): ";

// Full check: the findings pass through to the sink unchanged, field values stay out of the
// output, and texts with markup characters are escaped and come back intact after parsing.
TEST(TestfallWriter, VollpruefungMitFundenWirdGeparst) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "<wert>");
    lauf.daten.add("/B/Usb/0200001", {1, 1}, 2, "x");
    lauf.bedingungen["Bed1"] = nullptr;
    lauf.modus.getDarstellungsInformation().setWert("Datum", "TT.MM.JJJJ");
    ErgebnisWrapper wrapper(&lauf.senke);
    const RtExternalIdentifier feld("/A/Allg/0100001", {1, 1}, -2);
    // The message holds <, & and double quotes to exercise attribute escaping; category 1 shows up
    // below as WERT_FEHLER and the hint's 0 as AUSLASSUNGS_FEHLER.
    EXPECT_TRUE(wrapper.addFehler("R1", "4711", feld, "a < b & \"c\"", 1, {}, {}, {}));
    EXPECT_TRUE(wrapper.addHinweis("R2", "12", feld, "Hinweis", 0, {}, {}, {}));
    EXPECT_EQ(lauf.senke.funde.size(), 2u);  // passed on unchanged
    // count(1) counts only errors of category 1, so the hint added with category 0 is not
    // included.
    EXPECT_EQ(wrapper.count(1), 1);

    const std::string ganz = lauf.record(false, wrapper);
    ASSERT_EQ(ganz.compare(0, kKopf.size(), kKopf), 0) << ganz;
    const std::string xml = ganz.substr(kKopf.size());
    // The whole XML has to fit in the one log line, so it may contain no newline.
    EXPECT_EQ(xml.find('\n'), std::string::npos);
    EXPECT_NE(xml.find("fehlerText=\"a &lt; b &amp; &quot;c&quot;\""), std::string::npos);
    EXPECT_NE(xml.find("<DarstellungsInfo Datum=\"TT.MM.JJJJ\" />"), std::string::npos);
    EXPECT_EQ(xml.find("wert"), std::string::npos);  // values are never written

    Geparst g = parse(xml);
    ASSERT_NE(g.dokument, nullptr);
    const x::DOMElement* wurzel = g.dokument->getDocumentElement();
    EXPECT_EQ(text(wurzel->getTagName()), "Testfall");
    EXPECT_EQ(attribut(wurzel, "methodName"), "checkAll");
    // Only the two data fields: a full check names no fields of its own.
    const auto felder = elemente(g.dokument, "Feld");
    ASSERT_EQ(felder.size(), 2u);
    // Usb -2 gives an empty first bracket, the first index goes to A and the last to 0100001, and
    // the middle component Allg stays empty.
    EXPECT_EQ(attribut(felder[0], "name"), "/[]/A[1]/Allg[]/0100001[1]");
    // Usb 2 appears in the leading bracket as "/[2]".
    EXPECT_EQ(attribut(felder[1], "name"), "/[2]/B[1]/Usb[]/0200001[1]");
    ASSERT_EQ(elemente(g.dokument, "ApplBed").size(), 1u);
    const auto modus = elemente(g.dokument, "Modus");
    ASSERT_EQ(modus.size(), 1u);
    // 2018-03-07 from the mode's date callback comes out as day.month.year.
    EXPECT_EQ(attribut(modus[0], "aktuellesDatumFuerTest"), "07.03.2018");
    const auto fehler = elemente(g.dokument, "Fehler");
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(attribut(fehler[0], "fehlerText"), "a < b & \"c\"");
    EXPECT_EQ(attribut(fehler[0], "meldungsart"), "Fehler");
    EXPECT_EQ(attribut(fehler[0], "kategory"), "WERT_FEHLER");
    EXPECT_EQ(attribut(fehler[1], "meldungsart"), "Hinweis");
    EXPECT_EQ(attribut(fehler[1], "kategory"), "AUSLASSUNGS_FEHLER");
}

// Texts full of quotes, angle brackets, ampersands, control and non-UTF-8 bytes in every place the
// writer copies must still give a parsable document with the original strings in its attributes.
TEST(TestfallWriter, FeindlicheTexteBleibenWohlgeformt) {
    Lauf lauf;
    // The path mixes XML markup characters, an apostrophe, a tab, a 0x01 control byte and a lone
    // 0xFC byte.
    const std::string boese = "/A\"/<x>&'/y\t\x01\xFC";
    lauf.daten.add(boese, {1, 1}, -2, "v");
    lauf.bedingungen["B\"<&>"] = nullptr;
    lauf.modus.getDarstellungsInformation().setWert("1 <Schl\"uessel>", "w\"<>&");
    // Two settings share the key Datum: one with an empty field name (the general one) and one
    // bound to a field.
    lauf.modus.getDarstellungsInformation().setWert("Datum", "", "a");
    lauf.modus.getDarstellungsInformation().setWert("Datum", "/A/Allg/0100001", "b");
    ErgebnisWrapper wrapper(&lauf.senke);
    const RtExternalIdentifier feld(boese, {1}, 3);
    // The text holds a lone 0xFC, a valid two-byte sequence and a lone 0xC3 before "e\r\n"; as the
    // expectation below shows, each lone byte becomes the UTF-8 form of the same Latin-1 code
    // point, while the valid pair is kept.
    wrapper.addFehler("R\"<", "id&", feld, "Gr\xFC\xC3\xBC\xC3" "e\r\n", 1, {}, {}, {});
    RtExternalIdentifier teil(boese, {1, 2}, -2);
    // felder stores a pointer to teil, so teil must stay alive until record has returned.
    lauf.felder.insert(&teil);

    // true selects a partial check, which the root element shows as methodName "check" instead of
    // "checkAll".
    const std::string ganz = lauf.record(true, wrapper);
    Geparst g = parse(ganz.substr(kKopf.size()));
    ASSERT_NE(g.dokument, nullptr);
    EXPECT_EQ(attribut(g.dokument->getDocumentElement(), "methodName"), "check");
    const auto fehler = elemente(g.dokument, "Fehler");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(attribut(fehler[0], "regel"), "R\"<");
    EXPECT_EQ(attribut(fehler[0], "id"), "id&");
    // Bytes that are no UTF-8 are read as ISO-8859-1; line breaks survive attribute normalisation.
    EXPECT_EQ(attribut(fehler[0], "fehlerText"), "Gr\xC3\xBC\xC3\xBC\xC3\x83" "e\r\n");
    ASSERT_EQ(elemente(g.dokument, "ApplBed").size(), 1u);
    EXPECT_EQ(attribut(elemente(g.dokument, "ApplBed")[0], "appl"), "B\"<&>");
    // The setting for one field is written once under its key (the general one first) and warned about.
    EXPECT_EQ(attribut(elemente(g.dokument, "DarstellungsInfo")[0], "Datum"), "a");
    EXPECT_TRUE(lauf.logger.hat("warn", "Die DarstellungsInformation 'Datum' wurde fuer das Feld '/A/Allg/0100001' "
                                        "definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur "
                                        "ein Feld definiert ist."));
    // Partial-check field first, then the data field.
    EXPECT_EQ(elemente(g.dokument, "Feld").size(), 2u);
}

// With debug off the writer produces no line at all, not even the header.
TEST(TestfallWriter, OhneDebugNichtsGeschrieben) {
    Lauf lauf;
    lauf.logger.debugAn = false;
    ErgebnisWrapper wrapper(&lauf.senke);
    EXPECT_EQ(lauf.record(false, wrapper), "");
    EXPECT_TRUE(lauf.logger.zeilen.empty());
}

// getIterator throws, which makes the writer fail partway through building its output.
class WerfendeDaten : public rtlauf::Daten {
public:
    IDatenIterator* getIterator() const override { throw std::runtime_error("kaputt"); }
};

TEST(TestfallWriter, FehlerBeimSchreibenWirdGeschlucktUndGemeldet) {
    Lauf lauf;
    WerfendeDaten daten;
    ErgebnisWrapper wrapper(&lauf.senke);
    { TestfallWriter writer(&wrapper, &daten, lauf.felder, lauf.bedingungen, &lauf.modus, &lauf.logger, &lauf.meta, false); }
    ASSERT_EQ(lauf.logger.zeilen.size(), 1u);
    // The exception is caught inside the writer and reported as the single logged line; the
    // expected text ends after the colon, without the exception's message.
    EXPECT_EQ(lauf.logger.zeilen[0].second, kKopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
}

// One row of the feldText table: test name, path, indices, sub-area and the expected text.
struct FeldTextFall {
    const char* name;
    const char* pfad;
    std::vector<int> indizes;
    int usb;
    const char* erwartet;
};

class FeldTextTabelle : public ::testing::TestWithParam<FeldTextFall> {};

TEST_P(FeldTextTabelle, Text) {
    const FeldTextFall& f = GetParam();
    // feldText is static, so no writer is needed to format one identifier.
    EXPECT_EQ(TestfallWriter::feldText(RtExternalIdentifier(f.pfad, f.indizes, f.usb)), f.erwartet);
}

// As the rows show, the leading bracket holds the sub-area (empty for -2), the first index goes to
// the first path component and the last to the last, middle components without an index stay
// empty, extra indices get nameless components, and a name without a leading slash contributes
// only its indices.
const FeldTextFall kFeldTexte[] = {
    {"zwei_teile_zwei_indizes", "/A/0100001", {1, 2}, -2, "/[]/A[1]/0100001[2]"},
    {"zwei_teile_ein_index", "/A/0100001", {1}, -2, "/[]/A[1]/0100001[]"},
    {"drei_teile_zwei_indizes", "/A/B/0100001", {1, 2}, 4, "/[4]/A[1]/B[]/0100001[2]"},
    {"drei_teile_drei_indizes", "/A/B/0100001", {1, 2, 3}, -2, "/[]/A[1]/B[2]/0100001[3]"},
    {"mehr_indizes_als_teile", "/A/B", {1, 2, 3}, -2, "/[]/A[1]/B[2]/[3]"},
    {"leerer_pfad", "", {1}, -2, "/[]/[1]"},
    {"feldkennung_ohne_pfad", "0100001", {1, 1}, -2, "/[]/[1]/[1]"},
};

// The generator uses each row's name, so the names must be valid gtest names made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, FeldTextTabelle, ::testing::ValuesIn(kFeldTexte),
                         [](const auto& info) { return std::string(info.param.name); });

// Only an XML declaration at the very start that contains encoding counts; an encoding attribute
// on an element does not, and neither does a declaration after a leading blank.
TEST(XmlMaskierung, EncodingDeklaration) {
    EXPECT_TRUE(hatXmlEncodingDeklaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"));
    EXPECT_FALSE(hatXmlEncodingDeklaration("<?xml version=\"1.0\"?><a encoding=\"x\"/>"));
    EXPECT_FALSE(hatXmlEncodingDeklaration(" <?xml encoding=\"x\"?>"));
}

} // namespace
} // namespace varnokrules_35_0

// Yes, yes/no and predefined-type formats, the predefined-type checker and
// the format factory.
#include "formats/FeldtypVordefiniertPruefer.h"
#include "formats/FormatDefinitionFactory.h"
#include "formats/FormatDefinitionJa.h"
#include "formats/FormatDefinitionJaNein.h"
#include "formats/FormatDefinitionVordefiniert.h"
#include "formats/FormatParameter.h"
#include "tests/formats/FakeDefdatenSteuernummer.h"
#include "tests/formats/FormatTestUmgebung.h"

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace varnokrules_35_0 {
namespace {

using test::Pruefung;

// Messages outside UTF-8 data are transcoded with the XML library.
class XercesFuerFormate : public ::testing::Environment {
public:
    // gtest calls SetUp once before the first test and TearDown once after the last, and
    // AddGlobalTestEnvironment takes ownership of the object created with new.
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};
::testing::Environment* const kXerces = ::testing::AddGlobalTestEnvironment(new XercesFuerFormate);

// kJaX accepts only the text "X". In kJaNein, "1" is the yes text and "2" the no text, as the
// conversions in the yes/no test show. Both are reused by the factory test at the end.
const FormatParameterJa kJaX{"X"};
const FormatParameterJaNein kJaNein{"1", "2"};

// One Pruefung collects the findings of all its calls. The valid "X" adds none and each rejected
// value adds one, hence two findings. The check is case-sensitive, since "x" fails.
TEST(FormatDefinitionJa, nurDerJaText) {
    Pruefung p;
    const FormatDefinitionJa format(kJaX);
    EXPECT_EQ(0, p.pruefe(format, "X"));
    EXPECT_EQ(1, p.pruefe(format, "x"));
    EXPECT_EQ(1, p.pruefe(format, "1"));
    ASSERT_EQ(2u, p.ergebnis.funde.size());
    EXPECT_EQ("feldJaFalsch", p.ergebnis.funde[0].key);
    EXPECT_EQ("'$Testfeld$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.",
              p.ergebnis.funde[0].meldung);
}

TEST(FormatDefinitionJa, eigenerJaTextDesAufrufers) {
    Pruefung p;
    // The caller's WertWahr setting replaces the accepted text, so "ja" passes and the data text
    // "X" itself is now rejected.
    p.settings.setWert("WertWahr", "ja");
    const FormatDefinitionJa format(kJaX);
    EXPECT_EQ(0, p.pruefe(format, "ja"));
    EXPECT_EQ(1, p.pruefe(format, "X"));
    const WertDarstellung darstellung(',', p.settings, 2018);
    // convert with false turns the caller's text into the data text, and with true the reverse.
    // With an empty DarstellungsInformation, "X" stays unchanged.
    EXPECT_EQ("X", format.convert("ja", darstellung, false, nullptr));
    EXPECT_EQ("ja", format.convert("X", darstellung, true, nullptr));
    EXPECT_EQ("X", format.convert("X", WertDarstellung(',', DarstellungsInformation(), 2018), true, nullptr));
    // compare ranks these two different values as equal.
    EXPECT_EQ(0, format.compare("X", "Y"));
}

TEST(FormatDefinitionJaNein, eigeneTexteDesAufrufers) {
    Pruefung p;
    // With both caller texts set, the message names them instead of "1" and "2", and the data text
    // "1" fails the check.
    p.settings.setWert("WertWahr", "true");
    p.settings.setWert("WertFalsch", "false");
    const FormatDefinitionJaNein format(kJaNein);
    EXPECT_EQ(0, p.pruefe(format, "true"));
    EXPECT_EQ(0, p.pruefe(format, "false"));
    EXPECT_EQ(1, p.pruefe(format, "1"));
    EXPECT_EQ("feldJaNeinFalsch", p.key());
    EXPECT_EQ("'$Testfeld$': Unzulässiges Zeichen: Es darf nur 'true' (für Ja) oder 'false' (für Nein) "
              "eingetragen werden.",
              p.meldung());
    const WertDarstellung darstellung(',', p.settings, 2018);
    // convert maps only the two known texts. "3" is neither, so it passes through unchanged.
    EXPECT_EQ("true", format.convert("1", darstellung, true, nullptr));
    EXPECT_EQ("2", format.convert("false", darstellung, false, nullptr));
    EXPECT_EQ("3", format.convert("3", darstellung, false, nullptr));
    // compare puts the yes value "1" before the no value "2", but ranks "3", which is neither,
    // equal to "2".
    EXPECT_EQ(-1, format.compare("1", "2"));
    EXPECT_EQ(1, format.compare("2", "1"));
    EXPECT_EQ(0, format.compare("2", "3"));
    EXPECT_EQ(1, boost::any_cast<int>(format.getWert("MinLaenge")));
}

// The second value is the maximum length, as the 60-character message shows. The type name picks
// the checker and must match exactly: the lowercase "email" further down is unknown.
const FormatParameterVordefiniert kEmail{-1, 60, "EMail"};
const FormatParameterVordefiniert kIdNr{11, 11, "IDNr"};
const FormatParameterVordefiniert kIban{-1, 34, "IBAN"};
const FormatParameterVordefiniert kSteuernummer{-1, 20, "Steuernummer"};

TEST(FormatDefinitionVordefiniert, emailMitLaengenpruefung) {
    Pruefung p;
    const FormatDefinitionVordefiniert format(kEmail);
    // 50 letters plus the 11 characters of "@example.de" give 61, one over the maximum of 60. So
    // the length finding is reported for a value that otherwise has the form of an address.
    const std::string lang = std::string(50, 'a') + "@example.de";  // 61 characters
    EXPECT_EQ(1, p.pruefe(format, lang));
    EXPECT_EQ("stringZuLang", p.key());
    EXPECT_EQ("Das Feld '$Testfeld$' darf maximal 60 Zeichen enthalten.", p.meldung());
    // A fresh Pruefung keeps the length finding apart from the e-mail checks below.
    Pruefung q;
    EXPECT_EQ(1, q.pruefe(format, "kein.at.zeichen"));
    EXPECT_EQ("ungueltigeEmail", q.key());
    EXPECT_EQ("Feld '$Testfeld$': ung\xC3\xBCltige E-Mail-Adresse.", q.meldung());
    EXPECT_EQ(0, q.pruefe(format, "a@example.de"));
}

TEST(FormatDefinitionVordefiniert, testIdentifikationsnummerIstEinHinweis) {
    Pruefung p;
    const FormatDefinitionVordefiniert format(kIdNr);
    EXPECT_EQ(0, p.pruefe(format, "86095742719"));
    // Result 2 with key testIDNummer marks a hint rather than an error. The value below differs
    // only in its last digit and gives result 1 with ungueltigeIDNummer.
    EXPECT_EQ(2, p.pruefe(format, "02476291358"));
    EXPECT_EQ("testIDNummer", p.key());
    EXPECT_EQ("Feld '$Testfeld$' ist eine Test-Identifikationsnummer und nur f\xC3\xBCr den Testbetrieb zugelassen.",
              p.meldung());
    Pruefung q;
    EXPECT_EQ(1, q.pruefe(format, "02476291359"));
    EXPECT_EQ("ungueltigeIDNummer", q.key());
}

TEST(FormatDefinitionVordefiniert, quelldatenartPrueftNurTypenOhneHostdaten) {
    Pruefung p;
    // With quelldatenart set and no defdaten, the tax number "xyz" passes without a finding, while
    // the IBAN check still rejects "xyz".
    p.quelldatenart = true;
    EXPECT_EQ(0, p.pruefe(FormatDefinitionVordefiniert(kSteuernummer), "xyz"));
    EXPECT_TRUE(p.ergebnis.funde.empty());
    EXPECT_EQ(1, p.pruefe(FormatDefinitionVordefiniert(kIban), "xyz"));
    EXPECT_EQ("ungueltigeIBAN", p.key());
}

class SteuernummerFormatTest : public ::testing::Test {
protected:
    // host is declared before p, so both exist when the constructor body points p at host.
    // KonvertiereSteuernummer "j" makes the check convert the displayed number through host before
    // validating it.
    SteuernummerFormatTest() {
        p.defdaten = &host;
        p.settings.setWert("KonvertiereSteuernummer", "j");
    }
    test::FakeDefdatenSteuernummer host = test::beispielHost();
    Pruefung p;
    const FormatDefinitionVordefiniert format{kSteuernummer};
};

TEST_F(SteuernummerFormatTest, prueftDieUmgewandelteNummer) {
    // The two values differ only in one digit before the '@'. Only the converted form is
    // validated, so the second is rejected.
    EXPECT_EQ(0, p.pruefe(format, "181/815/08155@91"));
    EXPECT_EQ(1, p.pruefe(format, "181/815/08156@91"));
    EXPECT_EQ("ungueltigeSteuernummer", p.key());
}

TEST_F(SteuernummerFormatTest, misslungeneUmwandlungIstFormalerFehler) {
    // A value whose conversion fails is reported as an ordinary ungueltigeSteuernummer finding
    // with result 1, not as an exception.
    EXPECT_EQ(1, p.pruefe(format, "181/815/08155@09"));
    EXPECT_EQ("ungueltigeSteuernummer", p.key());
    EXPECT_EQ("Feld '$Testfeld$': Sie haben eine ungültige Steuernummer angegeben.", p.meldung());
}

TEST_F(SteuernummerFormatTest, meldungOhneUtf8InIso885915) {
    // With utf8 false, the same message comes out in ISO-8859-15: the umlaut is one byte instead
    // of the two UTF-8 bytes in the previous test.
    p.utf8 = false;
    EXPECT_EQ(1, p.pruefe(format, "181/815/08155@09"));
    EXPECT_EQ("Feld '$Testfeld$': Sie haben eine ung\xFCltige Steuernummer angegeben.", p.meldung());
}

TEST_F(SteuernummerFormatTest, ohneAtWirft) {
    // A value without '@' does not produce a finding; it throws.
    EXPECT_THROW(p.pruefe(format, "181/815/08155"), std::runtime_error);
}

TEST_F(SteuernummerFormatTest, konvertiertInBeideRichtungen) {
    const WertDarstellung darstellung(',', p.settings, 2018);
    // With true, the data form becomes the displayed form, and with false it goes back. Without
    // the KonvertiereSteuernummer setting, the value passes unchanged even though host is given.
    EXPECT_EQ("181/815/08155@91", format.convert("9181081508155", darstellung, true, &host));
    EXPECT_EQ("9181081508155", format.convert("181/815/08155@91", darstellung, false, &host));
    const WertDarstellung ohne(',', DarstellungsInformation(), 2018);
    EXPECT_EQ("9181081508155", format.convert("9181081508155", ohne, true, &host));
}

TEST(FeldtypVordefiniertPruefer, konvertierungUndSchluessel) {
    const FeldtypVordefiniertPruefer iban("IBAN");
    const WertDarstellung darstellung(',', DarstellungsInformation(), 2018);
    // An empty value comes back empty with an explanatory text. "DE89" comes back unchanged with
    // an empty text.
    EXPECT_EQ(KonvertierungsErgebnis("", "Wert mit der Laenge 0 wird nicht konvertiert."),
              iban.convert("", darstellung, true, nullptr));
    EXPECT_EQ(KonvertierungsErgebnis("DE89", ""), iban.convert("DE89", darstellung, true, nullptr));
    // getErrorKey maps each supported type name to its own key. The name must match exactly, so
    // "iban" throws with the text checked below.
    EXPECT_EQ("ungueltigeIBAN", iban.getErrorKey("IBAN"));
    EXPECT_EQ("ungueltigerFAMKASchluesselNurNumerischerTeil",
              iban.getErrorKey("FAMKASchluesselNurNumerischerTeil"));
    try {
        iban.getErrorKey("iban");
        // FAIL is reached only if no exception is thrown.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("FeldtypName nicht unterstuetzt!", e.what());
    }
}

TEST(FormatDefinitionVordefiniert, unbekannterTypScheitertBeiDerPruefung) {
    const FormatParameterVordefiniert unbekannt{-1, 5, "email"};
    const FormatDefinitionVordefiniert format(unbekannt);  // building does not fail
    Pruefung p;
    // The unknown name surfaces only when pruefe runs.
    EXPECT_THROW(p.pruefe(format, "a@b.de"), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, nichtsMelden) {
    Pruefung p;
    // nichtsMelden keeps the results (2 for the hint, 1 for the ten-digit value) but records no
    // finding.
    p.nichtsMelden = true;
    EXPECT_EQ(2, p.pruefe(FormatDefinitionVordefiniert(kIdNr), "02476291358"));
    EXPECT_EQ(1, p.pruefe(FormatDefinitionVordefiniert(kIdNr), "0247629135"));
    EXPECT_TRUE(p.ergebnis.funde.empty());
}

TEST(FormatDefinitionFactory, jedeArtIhrFormat) {
    // Each case gives the art passed to the factory, the parameter object that art expects behind
    // the void pointer, the expected getFormatArt and the expected Feldtyp. Arts 7 and 8 build
    // string formats, so their format art is 1.
    const FormatParameterZahl zahl{true, true, false, 12, 0, 0, -1, 1, -1, 12, true, "", ""};
    const FormatParameterString text{-1, 10, -1, 10, "", "", false, false};
    const FormatParameterDatum datum{"dd.MM.yyyy", false, 0};
    const FormatParameterDatumBereich bereich{"dd.MM", false, "-", 0};
    // The list is null-terminated and serves as both the value list and the display list.
    const char* const werte[] = {"1", nullptr};
    const FormatParameterEnumeration liste{"x", werte, werte, nullptr, nullptr, ""};
    const FormatParameterNichtAbgeschlosseneEnumeration offen{5, werte};
    struct {
        int art;
        const void* parameter;
        int formatArt;
        const char* feldtyp;
    } faelle[] = {{0, &zahl, 0, "GeldBetragOhneCent"},
                  {1, &text, 1, "String"},
                  {2, &datum, 2, "Datum"},
                  {3, &bereich, 3, "DatumBereich"},
                  {4, &kJaX, 4, "Ja"},
                  {5, &kJaNein, 5, "JaNein"},
                  {6, &kIban, 6, "IBAN"},
                  {7, &liste, 1, "Enumeration"},
                  {8, &offen, 1, "NichtAbgeschlosseneEnumeration"}};
    for (const auto& f : faelle) {
        std::unique_ptr<IFormatDefinition> format(createFormatDefinition(f.art, f.parameter));
        // ASSERT ends the test on a null result, so format is never dereferenced. Streaming f.art
        // names the failing case.
        ASSERT_NE(nullptr, format) << f.art;
        EXPECT_EQ(f.formatArt, format->getFormatArt()) << f.art;
        EXPECT_EQ(f.feldtyp, boost::any_cast<std::string>(format->getWert("Feldtyp"))) << f.art;
    }
    // Arts outside 0 to 8 and a null parameter yield nullptr instead of a format.
    EXPECT_EQ(nullptr, createFormatDefinition(9, &zahl));
    EXPECT_EQ(nullptr, createFormatDefinition(-1, &zahl));
    EXPECT_EQ(nullptr, createFormatDefinition(0, nullptr));
}

} // namespace
} // namespace varnokrules_35_0

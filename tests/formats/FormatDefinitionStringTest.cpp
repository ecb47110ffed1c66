// Text formats: free text, closed and open lists of values.
#include "formats/FormatDefinitionString.h"
#include "formats/FormatParameter.h"
#include "tests/formats/FormatTestUmgebung.h"

#include <gtest/gtest.h>

namespace varnokrules_35_0 {
namespace {

using test::Pruefung;

// Both arrays are null-terminated and aligned by index, so the code "2" is shown as "zwei".
const char* const kWerte[] = {"1", "2", "3", nullptr};
const char* const kAnzeige[] = {"eins", "zwei", "drei", nullptr};
// The $Feld$ placeholder in this error text is filled with the field name, which appears as
// '$Testfeld$' in the expected messages.
const FormatParameterEnumeration kEnum{"Das Feld '$Feld$' enthält einen ungültigen Wert.", kWerte, kAnzeige,
                                       nullptr, nullptr, ""};
// This open list is limited to 50 characters; the offen50 and offen51 cases sit on either side of
// that limit.
const FormatParameterNichtAbgeschlosseneEnumeration kOffen{50, kWerte};
// kFreitext allows 999 characters and accepts a line break. kMuster requires one or more digits
// and has its own error text, where $Feld.Wert$ receives the checked value. kKurz requires 2 to 6
// characters.
const FormatParameterString kFreitext{-1, 999, -1, 999, "", "", true, false};
const FormatParameterString kMuster{-1, 1, -1, 1, "\\d+", "Wert '$Feld.Wert$' in $Feld$ falsch", false, false};
const FormatParameterString kKurz{2, 6, 2, 6, "", "", false, false};

struct TextFall {
    const char* name;
    int art;  // 1 free text, 7 closed, 8 open list
    const void* parameter;
    bool konvertiereEnumerationen;
    bool utf8;
    std::string wert;
    const char* key;
    const char* meldung;
};

std::ostream& operator<<(std::ostream& os, const TextFall& f) { return os << f.name; }

// Any art other than 7 or 8 is read as a plain text parameter, matching the art column of
// TextFall.
std::unique_ptr<FormatDefinitionString> baue(int art, const void* p) {
    if (art == 7) return std::make_unique<FormatDefinitionString>(*static_cast<const FormatParameterEnumeration*>(p));
    if (art == 8)
        return std::make_unique<FormatDefinitionString>(
            *static_cast<const FormatParameterNichtAbgeschlosseneEnumeration*>(p));
    return std::make_unique<FormatDefinitionString>(*static_cast<const FormatParameterString*>(p));
}

class TextTest : public ::testing::TestWithParam<TextFall> {};

TEST_P(TextTest, meldetDieErsteVerletzung) {
    const TextFall& f = GetParam();
    Pruefung p;
    p.utf8 = f.utf8;
    if (f.konvertiereEnumerationen) p.settings.setWert("KonvertiereEnumerationen", "j");
    // The temporary format from baue lives until the end of this statement, which covers the whole
    // check.
    const int ergebnis = p.pruefe(*baue(f.art, f.parameter), f.wert);
    // An empty key marks a valid value with result 0. A message is compared only when the case
    // gives one.
    EXPECT_EQ(*f.key ? 1 : 0, ergebnis);
    EXPECT_EQ(f.key, p.key());
    if (*f.meldung) {
        EXPECT_EQ(f.meldung, p.meldung());
    }
}

// List codes must match exactly, so a leading zero or a trailing space fails. With
// KonvertiereEnumerationen, "zwei" is accepted and "2" rejected. "Müller" is 6 characters but 7
// bytes, so with utf8 false it exceeds 6. "abcdef\r\nx" has 9 characters yet fails on the line
// break, and "12" matches kMuster but fails on length: length is checked last.
const TextFall kFaelle[] = {
    {"enumWert", 7, &kEnum, false, true, "2", "", ""},
    {"enumFuehrendeNull", 7, &kEnum, false, true, "02", "stringFalschesMuster",
     "Das Feld '$Testfeld$' enthält einen ungültigen Wert."},
    {"enumMitLeerzeichen", 7, &kEnum, false, true, "2 ", "stringFalschesMuster", ""},
    {"enumAnzeigeOhneKonvertierung", 7, &kEnum, false, true, "zwei", "stringFalschesMuster", ""},
    {"enumAnzeigeMitKonvertierung", 7, &kEnum, true, true, "zwei", "", ""},
    {"enumCodeMitKonvertierung", 7, &kEnum, true, true, "2", "stringFalschesMuster", ""},
    {"offen50", 8, &kOffen, false, true, std::string(50, 'x'), "", ""},
    {"offen51", 8, &kOffen, false, true, std::string(51, 'x'), "stringZuLang",
     "Das Feld '$Testfeld$' darf maximal 50 Zeichen enthalten."},
    {"freitextLeer", 1, &kFreitext, false, true, "", "", ""},
    {"freitext999", 1, &kFreitext, false, true, std::string(999, 'a'), "", ""},
    {"freitext1000", 1, &kFreitext, false, true, std::string(1000, 'a'), "stringZuLang",
     "Das Feld '$Testfeld$' darf maximal 999 Zeichen enthalten."},
    {"freitextMitUmbruch", 1, &kFreitext, false, true, "a\nb", "", ""},
    {"muellerUtf8", 1, &kKurz, false, true, "M\xC3\xBCller", "", ""},
    {"muellerBytes", 1, &kKurz, false, false, "M\xC3\xBCller", "stringZuLang", ""},
    {"zuKurz", 1, &kKurz, false, true, "a", "stringZuKurz",
     "Das Feld '$Testfeld$' muss mindestens 2 Zeichen enthalten."},
    {"umbruchVorLaenge", 1, &kKurz, false, true, "abcdef\r\nx", "stringMitNewline",
     "Das Feld '$Testfeld$' darf keine Zeilenumbrüche enthalten."},
    {"musterMitEigenemText", 1, &kMuster, false, true, "12a", "stringFalschesMuster",
     "Wert '12a' in $Testfeld$ falsch"},
    {"musterVorLaenge", 1, &kMuster, false, true, "12", "stringZuLang", ""},
    {"musterUngueltigesUtf8", 1, &kMuster, false, true, "1\xC3", "stringFalschesMuster", ""},
};

// Case names become test names, so each must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Faelle, TextTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<TextFall>& info) { return info.param.name; });

TEST(FormatDefinitionString, konvertiertEnumerationenNurAufWunsch) {
    const FormatDefinitionString format(kEnum);
    DarstellungsInformation mit;
    mit.setWert("KonvertiereEnumerationen", "j");
    const WertDarstellung konvertierend(',', mit, 2018);
    // Only with KonvertiereEnumerationen does convert map codes to display texts (true) and back
    // (false). The unknown code "9" passes unchanged.
    EXPECT_EQ("zwei", format.convert("2", konvertierend, true, nullptr));
    EXPECT_EQ("2", format.convert("zwei", konvertierend, false, nullptr));
    EXPECT_EQ("9", format.convert("9", konvertierend, true, nullptr));
    const WertDarstellung ohne(',', DarstellungsInformation(), 2018);
    EXPECT_EQ("2", format.convert("2", ohne, true, nullptr));
}

TEST(FormatDefinitionString, vergleich) {
    const FormatDefinitionString liste(kEnum);
    // A list compares by position in the value list, with unknown values after all known ones and
    // equal to each other. Free text compares regardless of case, with a longer text after its
    // prefix.
    EXPECT_EQ(1, liste.compare("3", "1"));
    EXPECT_EQ(1, liste.compare("9", "3"));  // unknown values sort past the last
    EXPECT_EQ(0, liste.compare("9", "8"));
    const FormatDefinitionString text(kFreitext);
    EXPECT_EQ(-1, text.compare("abc", "ABD"));
    EXPECT_EQ(0, text.compare("Abc", "aBC"));
    EXPECT_EQ(1, text.compare("abcd", "ABC"));
}

TEST(FormatDefinitionString, attribute) {
    const FormatDefinitionString text(kFreitext);
    // MinLaenge reads 1 although kFreitext gives -1. Unset or unknown attributes return an empty
    // any.
    EXPECT_EQ(1, boost::any_cast<int>(text.getWert("MinLaenge")));
    EXPECT_EQ(999, boost::any_cast<int>(text.getWert("MaxLaenge")));
    EXPECT_TRUE(text.getWert("Muster").empty());
    EXPECT_TRUE(text.getWert("Fehlertext").empty());
    EXPECT_TRUE(text.getWert("Unbekannt").empty());
    EXPECT_EQ(1, text.getFormatArt());
    const FormatDefinitionString liste(kEnum);
    EXPECT_EQ("Enumeration", boost::any_cast<std::string>(liste.getWert("Feldtyp")));
    EXPECT_EQ(std::vector<std::string>({"eins", "zwei", "drei"}),
              boost::any_cast<std::vector<std::string>>(liste.getWert("EnumerationOberflaechenwerte")));
    const FormatDefinitionString offen(kOffen);
    EXPECT_EQ(50, offen.getMetaMaxLaenge());
    // An open list reports its maximum length but no display values.
    EXPECT_TRUE(offen.getWert("EnumerationOberflaechenwerte").empty());
}

TEST(FormatDefinitionString, kategorienWertweise) {
    const char* const namen[] = {"A", "B", nullptr};
    // texte holds one row per value with one text per category name. Value "2" has index 1, so its
    // texts sit at 1*2 and 1*2+1, which are "2a" and "2b".
    const char* const texte[] = {"1a", "1b", "2a", "2b", "3a", "3b", nullptr};
    const FormatParameterEnumeration p{"x", kWerte, kAnzeige, namen, texte, "s"};
    const FormatDefinitionString format(p);
    EXPECT_EQ((std::map<std::string, std::string>{{"A", "2a"}, {"B", "2b"}}), format.getKategorieTexte("2"));
    EXPECT_TRUE(format.getKategorieTexte("9").empty());
}

} // namespace
} // namespace varnokrules_35_0

namespace varnokrules_35_0 {
namespace {

TEST(FormatDefinitionString, ungueltigesMusterScheitertErstBeiDerPruefung) {
    // The unclosed bracket is accepted when the format is built; only the check fails, naming the
    // pattern.
    const FormatParameterString kaputt{-1, 10, -1, 10, "[0-9", "", false, false};
    const FormatDefinitionString format(kaputt);
    test::Pruefung p;
    try {
        p.pruefe(format, "1");
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Pattern [0-9 nicht valide", e.what());
    }
}

} // namespace
} // namespace varnokrules_35_0

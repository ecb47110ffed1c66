// Number and money formats: the first violated rule, its key and the filled
// message text.
#include "formats/FormatDefinitionZahl.h"
#include "formats/FormatParameter.h"
#include "formats/Matcher.h"
#include "formats/Pattern.h"
#include "tests/formats/FormatTestUmgebung.h"

#include <gtest/gtest.h>

namespace varnokrules_35_0 {
namespace {

using test::Pruefung;

//                                 VZ     Null   fNull  vor  nach max  pMin mLen pMax mLen geld   min  max
const FormatParameterZahl kGeldCent{true, true, false, 12, 2, 2, -1, 1, -1, 16, true, "", ""};
// The OhneVz variants differ from their base only in the first flag, and kGeldGanzOhneVzOhneNull
// differs in the second as well. This lets each case isolate the sign or zero rule.
const FormatParameterZahl kGeldCentOhneVz{false, true, false, 12, 2, 2, -1, 1, -1, 16, true, "", ""};
const FormatParameterZahl kGeldGanz{true, true, false, 12, 0, 0, -1, 1, 12, 12, true, "", ""};
const FormatParameterZahl kGeldGanzOhneVz{false, true, false, 12, 0, 0, -1, 1, 12, 12, true, "", ""};
const FormatParameterZahl kGeldGanzOhneVzOhneNull{false, false, false, 12, 0, 0, -1, 1, 12, 12, true, "", ""};
// kTage has no minimum value and a maximum of 366 given as text. kZahlOhneVzOhneNull allows
// neither a sign nor zero.
const FormatParameterZahl kTage{false, true, false, 3, 0, 0, -1, 1, -1, 3, false, "", "366"};
const FormatParameterZahl kZahlOhneVzOhneNull{false, false, false, 5, 0, 0, -1, 1, -1, 5, false, "", ""};
// kDezimal allows 0 to 2 decimals and at most 4 characters, as the dreiDezimalen and zuLangInBytes
// messages show.
const FormatParameterZahl kDezimal{true, true, false, 5, 0, 2, -1, 1, 4, 8, false, "", ""};
// kFrei leaves the digit counts at -1, yet the check still stops at 15 digits; a minus sign does
// not count toward them.
const FormatParameterZahl kFrei{true, true, false, -1, -1, -1, -1, 1, -1, 20, false, "", ""};
// kKeineVorkomma allows no digits before the separator, so even "5" fails.
const FormatParameterZahl kKeineVorkomma{true, true, true, 0, 0, 0, -1, 1, -1, 5, false, "", ""};
// kMindestens needs at least 3 characters and a value from 10 up to the limit written as "100.00".
// The message repeats that limit as written, with its point.
const FormatParameterZahl kMindestens{true, true, true, 5, 0, 0, 3, 3, -1, 5, false, "10", "100.00"};

struct ZahlFall {
    const char* name;
    const FormatParameterZahl* parameter;
    const char* trenner;  // caller's separator, or "" for the data kind's ","
    const char* wert;
    const char* key;      // "" when valid
    const char* meldung;  // "" when not looked at
};

std::ostream& operator<<(std::ostream& os, const ZahlFall& f) { return os << f.name; }

class ZahlTest : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlTest, meldetDieErsteVerletzung) {
    const ZahlFall& f = GetParam();
    Pruefung p;
    if (*f.trenner) p.settings.setWert("DezimalTrenner", f.trenner);
    const FormatDefinitionZahl format(*f.parameter);
    const int ergebnis = p.pruefe(format, f.wert);
    EXPECT_EQ(*f.key ? 1 : 0, ergebnis);
    EXPECT_EQ(f.key, p.key());
    if (*f.meldung) {
        EXPECT_EQ(f.meldung, p.meldung());
    }
}

// These cases show the order of the rules. "-0" fails as zero in a money field without sign or
// zero, but on its sign in a plain number. Length comes before range: "12" fails on a minimum of 3
// characters, while "-12" has 3 characters and so reaches the range check, where it is below 10.
// "12,55" has 5 characters against kDezimal's 4. With "." as separator, a comma is an invalid
// character.
const ZahlFall kFaelle[] = {
    {"plusAuchMitVorzeichen", &kGeldCent, "", "+5", "zahlMitPlus",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne "
     "Vorzeichen eingetragen werden."},
    {"plusHinten", &kGeldCent, "", "5+", "zahlHatUngueltigeZeichen",
     "Feld '$Testfeld$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder Punkte sind nicht zulässig."},
    {"punktBeiKomma", &kTage, "", "1.5", "zahlHatUngueltigeZeichen",
     "Das Feld '$Testfeld$' darf nur einen ganzzahligen Wert enthalten."},
    {"kommaImGanzzahlfeld", &kTage, "", "1,5", "zahlHatDezimalTrenner",
     "Das Feld '$Testfeld$' darf nur einen ganzzahligen Wert enthalten."},
    {"sechzehnStellen", &kFrei, "", "1234567890123456", "stelligkeitZuLang",
     "Das Feld '$Testfeld$' darf nur maximal 15 Stellen umfassen."},
    {"fuenfzehnStellenMitVorzeichen", &kFrei, "", "-123456789012345", "", ""},
    {"geldOhneVzNegativ", &kGeldGanzOhneVz, "", "-5", "zahlMitVorzeichen",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {"centOhneVzNegativ", &kGeldCentOhneVz, "", "-5,00", "zahlMitVorzeichen",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {"geldMinusNullOhneNull", &kGeldGanzOhneVzOhneNull, "", "-0", "zahlIstNull",
     "Der im Feld '$Testfeld$' eingegebene Wert muss größer als 0 sein."},
    {"zahlMinusNullOhneNull", &kZahlOhneVzOhneNull, "", "-0", "zahlMitVorzeichen",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {"nullOhneNull", &kZahlOhneVzOhneNull, "", "0", "zahlIstNull",
     "Der im Feld '$Testfeld$' eingegebene Wert muss größer als 0 sein."},
    {"minusNullGanz", &kGeldGanz, "", "-0", "zahlNullEnthaeltVorzeichen",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
     "Vorzeichen eingegeben werden."},
    {"minusNullCent", &kGeldCent, "", "-0,00", "zahlNullEnthaeltVorzeichen",
     "Feld '$Testfeld$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne "
     "Vorzeichen eingegeben werden."},
    {"null", &kGeldGanz, "", "0", "", ""},
    {"fuehrendeNullen", &kGeldGanz, "", "007", "zahlHatFuehrendeNullen",
     "Im Feld '$Testfeld$' sind führende Nullen nicht zulässig."},
    {"fuehrendeNullNachMinus", &kGeldGanz, "", "-07", "zahlHatFuehrendeNullen", ""},
    {"nullKommaFuenf", &kDezimal, "", "0,5", "", ""},
    {"centEineStelle", &kGeldCent, "", "12,5", "zahlFalscheAnzahlNachkommastellen",
     "Feld '$Testfeld$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder Punkte sind nicht zulässig."},
    {"centOhneTrenner", &kGeldCent, "", "12", "zahlOhneDezimalTrenner", ""},
    {"centGueltig", &kGeldCent, "", "12,50", "", ""},
    {"dreiDezimalen", &kDezimal, "", "1,234", "zahlFalscheAnzahlNachkommastellen",
     "Das Feld '$Testfeld$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder Punkte "
     "sind nicht zulässig."},
    {"kommaBeiPunkt", &kDezimal, ".", "1,5", "zahlHatUngueltigeZeichen",
     "Das Feld '$Testfeld$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder Kommata "
     "sind nicht zulässig."},
    {"punktBeiPunkt", &kDezimal, ".", "1.5", "", ""},
    {"keineVorkommastellen", &kKeineVorkomma, "", "5", "zahlZuvieleVorkommastellen",
     "Das Feld '$Testfeld$' darf maximal 0 Stellen und ein negatives Vorzeichen enthalten."},
    {"vierVorkommastellen", &kTage, "", "1234", "zahlZuvieleVorkommastellen",
     "Das Feld '$Testfeld$' darf maximal 3 Stellen enthalten."},
    {"zuLangInBytes", &kDezimal, "", "12,55", "zahlZuLang",
     "Das Feld '$Testfeld$' darf maximal 4 Zeichen enthalten."},
    {"zuKurz", &kMindestens, "", "12", "zahlZuKurz",
     "Das Feld '$Testfeld$' muss mindestens 3 Zeichen enthalten."},
    {"zuKlein", &kMindestens, "", "-12", "zahlZuKlein",
     "Der im Feld '$Testfeld$' eingegebene Wert muss größer oder gleich 10 sein."},
    {"zuGrossMitPunktGrenze", &kMindestens, "", "101", "zahlZuGross",
     "Der im Feld '$Testfeld$' eingegebene Wert muss kleiner oder gleich 100.00 sein."},
    {"genauMaximum", &kTage, "", "366", "", ""},
    {"ueberMaximum", &kTage, "", "367", "zahlZuGross",
     "Der im Feld '$Testfeld$' eingegebene Wert muss kleiner oder gleich 366 sein."},
    {"leerzeichen", &kGeldGanz, "", "1 000", "zahlHatUngueltigeZeichen", ""},
    {"ungueltigesUtf8", &kGeldGanz, "", "12\xC3", "zahlHatUngueltigeZeichen", ""},
};

// Case names become test names, so each must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Faelle, ZahlTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<ZahlFall>& info) { return info.param.name; });

TEST(FormatDefinitionZahl, beispieltextMitTrennerUndNullen) {
    test::TestMeta meta;
    DarstellungsInformation keine;
    // The example is a zero with as many zero decimals as the format fixes, written with the
    // caller's separator: two decimals for kGeldCent, none for kTage.
    EXPECT_EQ("0,00", FormatDefinitionZahl(kGeldCent).getBeispielText(meta, keine));
    EXPECT_EQ("0", FormatDefinitionZahl(kTage).getBeispielText(meta, keine));
    DarstellungsInformation punkt;
    punkt.setWert("DezimalTrenner", ".");
    EXPECT_EQ("0.00", FormatDefinitionZahl(kGeldCent).getBeispielText(meta, punkt));
}

TEST(FormatDefinitionZahl, konvertiertNurBeiEigenemTrenner) {
    const FormatDefinitionZahl format(kGeldCent);
    DarstellungsInformation punkt;
    punkt.setWert("DezimalTrenner", ".");
    const WertDarstellung mitPunkt(',', punkt, 2018);
    // With the caller's '.', convert with true replaces the data comma and convert with false
    // restores it. With no separator set, "12.50" stays as it is, and an empty value stays empty.
    EXPECT_EQ("12.50", format.convert("12,50", mitPunkt, true, nullptr));
    EXPECT_EQ("12,50", format.convert("12.50", mitPunkt, false, nullptr));
    const WertDarstellung ohne(',', DarstellungsInformation(), 2018);
    EXPECT_EQ("12.50", format.convert("12.50", ohne, false, nullptr));
    EXPECT_EQ("", format.convert("", mitPunkt, true, nullptr));
}

TEST(FormatDefinitionZahl, vergleichtNachBetrag) {
    const FormatDefinitionZahl format(kDezimal);
    // Values compare as numbers: "2" comes before "10" although it is larger as text, "10,0"
    // equals "10", and -1 comes after -2,5.
    EXPECT_EQ(-1, format.compare("2", "10"));
    EXPECT_EQ(0, format.compare("10,0", "10"));
    EXPECT_EQ(1, format.compare("-1", "-2,5"));
}

TEST(FormatDefinitionZahl, attribute) {
    const FormatDefinitionZahl cent(kGeldCent);
    // Feldtyp follows the parameters: money with fixed decimals is GeldBetragMitCent, money
    // without decimals is GeldBetragOhneCent, and any other number is Zahl.
    EXPECT_EQ("GeldBetragMitCent", boost::any_cast<std::string>(cent.getWert("Feldtyp")));
    EXPECT_EQ("GeldBetragOhneCent", boost::any_cast<std::string>(FormatDefinitionZahl(kGeldGanz).getWert("Feldtyp")));
    EXPECT_EQ("Zahl", boost::any_cast<std::string>(FormatDefinitionZahl(kTage).getWert("Feldtyp")));
    const FormatDefinitionZahl frei(kFrei);
    // kFrei's -1 for decimals reads back as 0, while its -1 for digits before the separator leaves
    // Vorkommastellen empty.
    EXPECT_EQ(0, boost::any_cast<int>(frei.getWert("Nachkommastellen")));
    EXPECT_EQ(0, boost::any_cast<int>(frei.getWert("MaxNachkommastellen")));
    EXPECT_TRUE(frei.getWert("Vorkommastellen").empty());
    EXPECT_EQ(2, boost::any_cast<int>(FormatDefinitionZahl(kDezimal).getWert("MaxNachkommastellen")));
    EXPECT_TRUE(cent.getWert("Muster").empty());
}

TEST(FormatDefinitionZahl, widerspruechlicheStellenScheiternErstBeiDerPruefung) {
    // Two required decimals against a maximum of one produce the quantifier {2,1}. Construction
    // accepts it, and the check throws with the whole pattern in the message.
    const FormatParameterZahl widerspruch{true, true, false, 5, 2, 1, -1, 1, -1, 9, false, "", ""};
    const FormatDefinitionZahl format(widerspruch);  // building does not fail
    Pruefung p;
    try {
        p.pruefe(format, "1,55");
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Pattern [-]?[0-9]+,[0-9]{2,1} nicht valide", e.what());
    }
}

// The number grammar is read without a pattern: it must answer as the pattern does.
TEST(FormatDefinitionZahl, zahlGestaltWieDasMuster) {
    // The values cover signs in every position, empty input and lone separators, spaces, a line
    // break, non-ASCII digits and leading zeros.
    const char* werte[] = {"0", "12", "-12", "+12", "12,5", "12.5", "-0,00", "+1,0", "1,", ",5", "-", "+", "",
                           "1,2,3", "1.2.3", "--1", "+-1", "1-", " 1", "1 ", "1,5 ", "12a", "a", "١٢", "1\n",
                           "0012,50", "-,5", "+,5", "1.", ".5"};
    for (const char trenner : {'.', ','}) {
        // The point is escaped for the pattern, where it would otherwise match any character.
        const std::string t = trenner == '.' ? "\\." : ",";
        const Pattern plus("[+][0-9]+(" + t + "[0-9]+)?");
        const Pattern zahl("[-]?[0-9]+(" + t + "[0-9]+)?");
        // Each value is copied into a std::string, so Matcher and hatZahlGestalt see the same
        // text.
        for (const std::string wert : werte) {
            Matcher mitPlus(plus, wert);
            Matcher ohnePlus(zahl, wert);
            // With true, the shape requires a leading plus, as the first pattern does; with false,
            // only an optional minus is allowed.
            EXPECT_EQ(mitPlus.matches(), FormatDefinitionZahl::hatZahlGestalt(wert, true, trenner)) << wert;
            EXPECT_EQ(ohnePlus.matches(), FormatDefinitionZahl::hatZahlGestalt(wert, false, trenner)) << wert;
        }
    }
}

// A field's digit patterns are matched as their shapes: each shape must answer as its pattern.
TEST(FormatDefinitionZahl, feldGestaltWieDasMuster) {
    using G = FormatDefinitionZahl::Gestalt;
    // Each Gestalt is paired with the pattern it stands for, and every value must be accepted by
    // both or rejected by both.
    const std::pair<const char*, G> faelle[] = {
        {"[-]?[0-9]+,[0-9]{2}", G{1, -1, 2, ',', 2, 2}},  {"[-]?[0-9]+\\.[0-9]{2}", G{1, -1, 2, '.', 2, 2}},
        {"[-]?[0-9]+(,[0-9]{0,3})?", G{1, -1, 1, ',', 0, 3}}, {"[-]?[0-9]+,[0-9]{1,3}", G{1, -1, 2, ',', 1, 3}},
        {"[-]?[0-9]{1,5}", G{1, 5, 0, 0, 0, 0}},          {"[-]?[0-9]{1,1}", G{1, 1, 0, 0, 0, 0}}};
    // The values sit on the edges of these patterns: 5 and 6 digits, 0 to 4 decimals, a point
    // instead of a comma, and stray signs or characters.
    const char* werte[] = {"0", "12", "-12", "123456", "12345", "-12345", "12,5", "12,55", "12,555", "12,5555",
                           "12.55", "12,", "-12,", ",55", "-", "", "1,2,3", "1 ", "a1", "+1", "--1", "1-", "1,5a"};
    for (const auto& fall : faelle) {
        const Pattern muster(fall.first);
        for (const std::string wert : werte) {
            Matcher m(muster, wert);
            EXPECT_EQ(m.matches(), FormatDefinitionZahl::hatGestalt(wert, fall.second)) << fall.first << " " << wert;
        }
    }
}

// With nichtsMelden, the range violation 367 still returns 1, but no finding is kept.
TEST(FormatDefinitionZahl, nichtsMeldenAendertDasErgebnisNicht) {
    Pruefung p;
    p.nichtsMelden = true;
    EXPECT_EQ(1, p.pruefe(FormatDefinitionZahl(kTage), "367"));
    EXPECT_TRUE(p.ergebnis.funde.empty());
}

} // namespace
} // namespace varnokrules_35_0

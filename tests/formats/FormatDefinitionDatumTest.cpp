// Date and date-range formats in the caller's layout.
#include "formats/FormatDefinitionDatum.h"
#include "formats/FormatDefinitionDatumBereich.h"
#include "formats/FormatParameter.h"
#include "tests/formats/FormatTestUmgebung.h"

#include <gtest/gtest.h>

namespace varnokrules_35_0 {
namespace {

using test::Pruefung;

// Second field set means years before 1900 are reported (vor1900 versus vor1900Erlaubt); third
// field 1 allows a day of 00 and shows as TeilBekanntArt TagOptional, while 7 gives no kind at
// all.
const FormatParameterDatum kVoll{"dd.MM.yyyy", true, 0};
const FormatParameterDatum kVollOhne1900{"dd.MM.yyyy", false, 0};
const FormatParameterDatum kTagMonat{"dd.MM.", false, 0};
const FormatParameterDatum kMonat{"MM", false, 0};
const FormatParameterDatum kTagOptional{"dd.MM.yyyy", false, 1};
const FormatParameterDatum kTagOptionalKurz{"d.MM.yyyy", false, 1};
const FormatParameterDatumBereich kBereich{"dd.MM", false, "-", 0};
const FormatParameterDatumBereich kBereichWechsel{"dd.MM", false, "-", 1};
const FormatParameterDatumBereich kBereich1900{"dd.MM.yyyy", true, "-", 0};

// KEIN leaves the settings untouched; the other two set day-month-year order with '.' inside a
// date and '-' or '/' between the range ends.
enum Layout { KEIN, PUNKT_MINUS, PUNKT_SCHRAEG };

struct DatumFall {
    const char* name;
    const FormatParameterDatum* datum;
    const FormatParameterDatumBereich* bereich;
    Layout layout;
    const char* wert;
    const char* key;
    const char* meldung;
};

std::ostream& operator<<(std::ostream& os, const DatumFall& f) { return os << f.name; }

class DatumTest : public ::testing::TestWithParam<DatumFall> {};

// The result must be 1 exactly when a key is expected, the reported key must be that of the first
// violation, and the message is compared only where the case gives one.
TEST_P(DatumTest, meldetDieErsteVerletzung) {
    const DatumFall& f = GetParam();
    Pruefung p;
    if (f.layout != KEIN) {
        p.settings.setWert("DatumTrenner", ".");
        p.settings.setWert("DatumBereichTrenner", f.layout == PUNKT_MINUS ? "-" : "/");
        p.settings.setWert("DatumReihenfolge", "TMJ");
    }
    int ergebnis;
    if (f.datum) ergebnis = p.pruefe(FormatDefinitionDatum(*f.datum), f.wert);
    else ergebnis = p.pruefe(FormatDefinitionDatumBereich(*f.bereich), f.wert);
    // An empty expected key means the value has to pass with result 0.
    EXPECT_EQ(*f.key ? 1 : 0, ergebnis);
    EXPECT_EQ(f.key, p.key());
    if (*f.meldung) {
        EXPECT_EQ(f.meldung, p.meldung());
    }
}

// The TT.MM.JJJJ in the message is the display form of dd.MM.yyyy, as in anzeigeformat.
const char* const k51 = "Das Datum im Feld '$Testfeld$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).";

const DatumFall kFaelle[] = {
    {"gueltig", &kVoll, nullptr, KEIN, "24.12.2018", "", ""},
    {"zweistelligesJahr", &kVoll, nullptr, KEIN, "24.12.18", "datumFormatFalsch", k51},
    {"einunddreissigsterApril", &kVoll, nullptr, KEIN, "31.04.2018", "datumFormatFalsch", k51},
    {"vor1900", &kVoll, nullptr, KEIN, "01.01.1899", "datumFalsch",
     "Das Datum im Feld '$Testfeld$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ)."},
    {"vor1900Erlaubt", &kVollOhne1900, nullptr, KEIN, "01.01.1899", "", ""},
    {"mitBindestrichen", &kVoll, nullptr, KEIN, "24-12-2018", "datumFormatFalsch", ""},
    {"ungueltigesUtf8", &kVoll, nullptr, KEIN, "24.12.20\xC3", "datumFormatFalsch", ""},
    {"tagMonatMitPunkt", &kTagMonat, nullptr, PUNKT_MINUS, "24.12.", "", ""},
    {"tagMonatOhnePunkt", &kTagMonat, nullptr, PUNKT_MINUS, "24.12", "", ""},
    {"tagMonatOhneEinstellungMitPunkt", &kTagMonat, nullptr, KEIN, "24.12.", "", ""},
    {"tagMonatOhneEinstellungOhnePunkt", &kTagMonat, nullptr, KEIN, "24.12", "datumFormatFalsch",
     "Das Datum im Feld '$Testfeld$' ist nicht gültig. (Erforderliches Format: TT.MM.)."},
    {"neunundzwanzigsterFebruar2018", &kTagMonat, nullptr, KEIN, "29.02.", "datumFormatFalsch", ""},
    {"monat13", &kMonat, nullptr, KEIN, "13", "datumFormatFalsch",
     "Das Datum im Feld '$Testfeld$' ist nicht gültig. (Erforderliches Format: MM)."},
    {"monat00", &kMonat, nullptr, KEIN, "00", "datumFormatFalsch", ""},
    {"tagUnbekannt", &kTagOptional, nullptr, KEIN, "00.05.2018", "", ""},
    {"tagUndMonatUnbekannt", &kTagOptional, nullptr, KEIN, "00.00.2018", "datumFalsch",
     "'$Testfeld$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {"einstelligeNull", &kTagOptional, nullptr, KEIN, "0.05.2018", "datumFormatFalsch", ""},
    {"einstelligeNullKurzesFormat", &kTagOptionalKurz, nullptr, KEIN, "0.05.2018", "datumFalsch",
     "'$Testfeld$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe "
     "'00' erfolgen muss."},
    {"bereich", nullptr, &kBereich, KEIN, "01.01-31.12", "", ""},
    {"bereichOhneTrenner", nullptr, &kBereich, KEIN, "01.0131.12", "datumBereichTrennerFehlt",
     "Der Datumsbereich im Feld '$Testfeld$' ist nicht gültig. (Erforderliches Format: TT.MM-TT.MM)."},
    {"bereichOhneEnde", nullptr, &kBereich, KEIN, "01.01-", "datumBereichFormatFalsch", ""},
    {"bereichOhneAnfang", nullptr, &kBereich, KEIN, "-01.01", "datumBereichFormatFalsch", ""},
    {"bereichUnlesbar", nullptr, &kBereich, KEIN, "01.13-31.12", "datumBereichFormatFalsch", ""},
    {"bereichRueckwaerts", nullptr, &kBereich, KEIN, "31.12-01.01", "datumBereichNichtGueltig",
     "Der Datumsbereich im Feld '$Testfeld$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: TT.MM-TT.MM)."},
    {"bereichJahreswechsel", nullptr, &kBereichWechsel, KEIN, "31.12-01.01", "", ""},
    {"bereichSchraegstrich", nullptr, &kBereich, PUNKT_SCHRAEG, "01.01/31.12", "", ""},
    {"bereichBindestrichStattSchraeg", nullptr, &kBereich, PUNKT_SCHRAEG, "01.01-31.12",
     "datumBereichTrennerFehlt",
     "Der Datumsbereich im Feld '$Testfeld$' ist nicht gültig. (Erforderliches Format: TT.MM/TT.MM)."},
    {"bereichVor1900", nullptr, &kBereich1900, KEIN, "01.01.1899-31.12.1900", "datumBereichDatumFalsch",
     "Datumsangaben für das Feld '$Testfeld$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "TT.MM.JJJJ-TT.MM.JJJJ)."},
};

// Test names come straight from the case names, which must therefore be unique.
INSTANTIATE_TEST_SUITE_P(Faelle, DatumTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<DatumFall>& info) { return info.param.name; });

TEST(FormatDefinitionDatum, teilbekanntesDatumSortiertNachDemBekannten) {
    // A partly known date sorts after a full date of the same month, and 01.01-31.12 sorts before
    // 02.01-03.01 despite its later end.
    EXPECT_EQ(1, FormatDefinitionDatum(kTagOptional).compare("00.05.2018", "31.05.2018"));
    EXPECT_EQ(-1, FormatDefinitionDatum(kVoll).compare("30.05.2018", "31.05.2018"));
    EXPECT_EQ(-1, FormatDefinitionDatumBereich(kBereich).compare("01.01-31.12", "02.01-03.01"));
}

TEST(FormatDefinitionDatum, anzeigeformat) {
    // Day letters d and dd both show as TT, M as MM and yyyy as JJJJ.
    EXPECT_EQ("TT.MM.JJJJ", FormatDefinitionDatum::anzeigeFormat("dd.MM.yyyy"));
    EXPECT_EQ("TT.MM.JJJJ", FormatDefinitionDatum::anzeigeFormat("d.M.yyyy"));
    EXPECT_EQ("MM", FormatDefinitionDatum::anzeigeFormat("MM"));
}

TEST(FormatDefinitionDatum, attributeUndPlatzhalter) {
    const FormatDefinitionDatum datum(kTagOptional);
    EXPECT_EQ("TagOptional", boost::any_cast<std::string>(datum.getWert("TeilBekanntArt")));
    // MaxLaenge 10 is the length of dd.MM.yyyy, MinLaenge 11 that of the combined range pattern
    // dd.MM-dd.MM.
    EXPECT_EQ(10, boost::any_cast<int>(datum.getWert("MaxLaenge")));
    EXPECT_EQ("<dateFormat>", datum.getPlatzhalter());
    EXPECT_EQ(2, datum.getFormatArt());
    const FormatDefinitionDatumBereich bereich(kBereich);
    EXPECT_EQ("dd.MM-dd.MM", boost::any_cast<std::string>(bereich.getWert("Format")));
    EXPECT_EQ(11, boost::any_cast<int>(bereich.getWert("MinLaenge")));
    EXPECT_TRUE(bereich.getWert("TeilBekanntArt").empty());
    EXPECT_EQ("<timeIntervalFormat>", bereich.getPlatzhalter());
    EXPECT_EQ("dd.MM", bereich.getDatumsFormat());
    EXPECT_EQ(3, bereich.getFormatArt());
    const FormatParameterDatum seltsam{"TT.MM.JJJJ", false, 7};
    // A pattern given in display letters is stored as dd.MM.yyyy, and the unknown kind 7 leaves
    // TeilBekanntArt empty.
    EXPECT_EQ("dd.MM.yyyy", boost::any_cast<std::string>(FormatDefinitionDatum(seltsam).getWert("Format")));
    EXPECT_TRUE(FormatDefinitionDatum(seltsam).getWert("TeilBekanntArt").empty());
}

} // namespace
} // namespace varnokrules_35_0

namespace varnokrules_35_0 {
namespace {

TEST(FormatDefinitionDatum, schreibtDenDebugTextNurWennGewuenscht) {
    test::Pruefung p;
    p.pruefe(FormatDefinitionDatum(kVoll), "24.12.2018");
    EXPECT_TRUE(p.logger.texte.empty());
    // Nothing is logged until debugAn is set; then each check writes one line in which <###>
    // appears instead of the checked value.
    p.logger.debugAn = true;
    p.pruefe(FormatDefinitionDatum(kVoll), "24.12.2018");
    EXPECT_EQ(std::vector<std::string>{"Validiere Datum <###> ."}, p.logger.texte);
}

} // namespace
} // namespace varnokrules_35_0

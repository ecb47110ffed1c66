// Value formatters and iterator attendants of the print side.
#include "PrintFakes.h"

#include "comp/quorzrv2/print/Formatter.h"
#include "comp/quorzrv2/print/IteratorAttendants.h"
#include "host/print2/PrintNamen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "util/Utf8.h"

#include <gtest/gtest.h>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
namespace print2 = quor::print2;
namespace fmt = quor::print2::businesslogic::formatter;
using druckfakes::Druckzustand;
using druckfakes::FakeDruckdaten;
using druckfakes::feld;

namespace {

// Routes the logger factory to a RecordingLogger for each test. restorer_ is built before the
// constructor body installs the factory, so it holds the table from before the test.
class MitLog : public ::testing::Test {
protected:
    MitLog() {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
    }
    // Needs both the level and the full text to match; a message that differs by one character
    // counts as not logged.
    bool geloggt(int level, const std::string& text) const {
        for (const auto& e : log_.eintraege()) {
            if (e.level == level && e.text == text) return true;
        }
        return false;
    }
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
};

// ---- formatters --------------------------------------------------------------------------------

struct FormatFall {
    const char* name;
    const char* feldformat;
    const char* pfad;
    const char* wert;
    int nachkommastellen;
    const char* format;
    // Copied into the context's veranlagungszeitraum. The case with an empty value shows a month
    // format printed without a year.
    const char* jahr;
    const char* gedruckt;
    // Expected second output, written through the pointer argument of format. Some cases expect ""
    // or "keinWert" instead of the printed text.
    const char* kennzahlwert;
};

// Each row runs as its own named test. GeldBetragMitCent with two decimals reads plain digits as
// cents: "7" becomes 0,07, and "100000089" splits into 1000000 and 89 and is grouped to
// 1.000.000,89. Values that already hold a comma, or hold letters, are kept as written. The ha/a/m
// format pads and splits into pairs: "5" gives 0/00/05.
const FormatFall kFormate[] = {
    {"Text", "String", "/ESt1A/A/0100201", "Müller", -1, "", "2018", "Müller", "Müller"},
    {"ZahlMitEinerStelle", "Zahl", "/X/A/1", "1234.5", 1, "", "2018", "1.234,5", "1.234,5"},
    {"CentSieben", "GeldBetragMitCent", "/X/A/1", "7", 2, "", "2018", "0,07", "0,07"},
    {"CentFuenfStellen", "GeldBetragMitCent", "/X/A/1", "12345", 2, "", "2018", "123,45", "123,45"},
    {"MillionUndCent", "GeldBetragMitCent", "/X/A/1", "100000089", 2, "", "2018", "1.000.000,89", "1.000.000,89"},
    {"LeerMitCent", "GeldBetragMitCent", "/X/A/1", "", 2, "", "2018", "0,00", "0,00"},
    {"NegativFuenfCent", "GeldBetragMitCent", "/X/A/1", "-5", 2, "", "2018", "-0,05", "-0,05"},
    {"NegativZwoelfCent", "GeldBetragMitCent", "/X/A/1", "-12", 2, "", "2018", "-0,12", "-0,12"},
    {"NegativFuenfEuro", "GeldBetragMitCent", "/X/A/1", "-500", 2, "", "2018", "-5,00", "-5,00"},
    {"NegativGruppiert", "GeldBetragMitCent", "/X/A/1", "-123456789", 2, "", "2018", "-1.234.567,89", "-1.234.567,89"},
    {"MitKommaBleibt", "GeldBetragMitCent", "/X/A/1", "12,5", 2, "", "2018", "12,5", "12,5"},
    {"MinusTausend", "GeldBetragOhneCent", "/X/A/1", "-1000", 0, "", "2018", "-1.000", "-1.000"},
    {"DreiStellen", "Zahl", "/X/A/1", "123", 0, "", "2018", "123", "123"},
    {"MinusEinHalb", "Zahl", "/X/A/1", "-0,5", 0, "", "2018", "-0,5", "-0,5"},
    {"PunktAlsKomma", "Zahl", "/X/A/1", "5678.9", 0, "", "2018", "5.678,9", "5.678,9"},
    // Texts that are no number of the format are printed as written.
    {"Ungefaehr", "Zahl", "/X/A/1", "ca. 500", 0, "", "2018", "ca. 500", "ca. 500"},
    {"MitEurozeichen", "GeldBetragOhneCent", "/X/A/1", "1000€", 0, "", "2018", "1000€", "1000€"},
    {"Vorname", "Zahl", "/X/A/1", "Maximilian", 0, "", "2018", "Maximilian", "Maximilian"},
    {"Umlaute", "Zahl", "/X/A/1", "äöüäöü", 0, "", "2018", "äöüäöü", "äöüäöü"},
    {"UmlautZwischenZiffern", "Zahl", "/X/A/1", "12ä4567", 0, "", "2018", "12ä4567", "12ä4567"},
    {"UmlauteMitCent", "GeldBetragMitCent", "/X/A/1", "äöü", 2, "", "2018", "äöü", "äöü"},
    {"OrtMitPostleitzahl", "Zahl", "/X/A/1", "40210 Düsseldorf", 0, "", "2018", "40210 Düsseldorf", "40210 Düsseldorf"},
    {"SchonGruppiert", "GeldBetragMitCent", "/X/A/1", "1.000.000,89", 2, "", "2018", "1.000.000,89", "1.000.000,89"},
    {"ZweiKommas", "Zahl", "/X/A/1", "1,5,2", 0, "", "2018", "1,5,2", "1,5,2"},
    {"NurVorzeichen", "Zahl", "/X/A/1", "-", 0, "", "2018", "-", "-"},
    {"HektarMitText", "Zahl", "/X/A/1", "12ä4567", 0, "ha/a/m", "2018", "12ä4567", "12ä4567"},
    {"HektarSechsStellen", "Zahl", "/X/A/1", "123456", 0, "ha/a/m", "2018", "12/34/56", "12/34/56"},
    {"HektarEineStelle", "Zahl", "/X/A/1", "5", 0, "ha/a/m", "2018", "0/00/05", "0/00/05"},
    {"Jahreszahl", "Zahl", "/X/A/1", "2018", 0, "JJJJ", "2018", "2018", ""},
    {"Monat", "Datum", "/X/A/1", "05", -1, "MM", "2018", "05.2018", "05.2018"},
    {"MonatOhneJahr", "Datum", "/X/A/1", "05", -1, "MM", "", "05.", "05."},
    {"TagUndMonat", "Datum", "/X/A/1", "24.12.", -1, "dd.MM.", "2018", "24.12.2018", "2412"},
    {"Kompakt", "Datum", "/X/A/1", "20181224", -1, "yyyyMMdd", "2018", "24.12.2018", ""},
    {"KompaktZuKurz", "Datum", "/X/A/1", "201812", -1, "yyyyMMdd", "2018", "", ""},
    {"Vollstaendig", "Datum", "/X/A/1", "24.12.2018", -1, "dd.MM.yyyy", "2018", "24.12.2018", "24122018"},
    {"BereichUeberJahr", "DatumBereich", "/Kind/A/0500703", "01.06.2017-30.06.2019", -1, "", "2018",
     "01.06.2017-30.06.2019", "01013112"},
    {"BereichVorJahr", "DatumBereich", "/Kind/A/0500703", "01.01.2016-31.12.2016", -1, "", "2018",
     "01.01.2016-31.12.2016", "keinWert"},
    {"BereichImJahr", "DatumBereich", "/Kind/A/0501903", "01.03.2018-30.09.2018", -1, "", "2018",
     "01.03.2018-30.09.2018", "01033009"},
    {"BereichAndererFeld", "DatumBereich", "/Kind/A/0500704", "01.06.2017-30.06.2019", -1, "", "2018",
     "01.06.2017-30.06.2019", "0106201730062019"},
    {"BereichOhneZiffern", "DatumBereich", "/Kind/A/0500703", "aa.bb.cccc-dd.ee.ffff", -1, "", "2018",
     "aa.bb.cccc-dd.ee.ffff", ""},
    {"JaImEUn", "Ja", "/EUn/A/1", "true", -1, "", "2018", "ja", "ja"},
    {"JaAnderswo", "Ja", "/X/A/1", "true", -1, "", "2018", "true", "true"},
    {"JaNeinWiderruf", "JaNein", "/ZMDO/Allgemeine_Daten/widerruf", "false", -1, "", "2018", "Nein", "Nein"},
    {"JaNeinEUn", "JaNein", "/EUn/A/1", "false", -1, "", "2018", "nein", "nein"},
    {"JaNeinAnderswo", "JaNein", "/X/A/1", "true", -1, "", "2018", "true", "true"},
    {"Steuernummer", "Steuernummer", "/X/A/1", "5133081508159", -1, "", "2018", "133/8150/8159", "5133081508159"},
    {"SteuernummerUnbekannt", "Steuernummer", "/X/A/1", "12", -1, "", "2018", "12", "12"},
    {"DatumMMJJ", "DATUM_MMJJ", "/X/A/1", "12/18", -1, "", "2018", "12/18", "1218"},
    {"IBAN", "IBAN", "/X/A/1", "DE89370400440532013000", -1, "", "2018", "DE89370400440532013000",
     "DE89370400440532013000"},
};

// Combines the logging fixture with a parameter, so each formatter case starts with an empty log.
class Formate : public MitLog, public ::testing::WithParamInterface<FormatFall> {};

TEST_P(Formate, DruckwertUndKennzahlwert) {
    const FormatFall& f = GetParam();
    FakeDruckdaten daten;
    // Builds the field from the row, and the formatter is picked by the same feldformat string.
    auto datenfeld = feld(f.pfad, f.wert, f.feldformat, f.nachkommastellen, f.format);
    fmt::FieldContext kontext(datenfeld.get());
    kontext.veranlagungszeitraum = f.jahr;
    kontext.printDaten = &daten;
    std::string gedruckt, kennzahlwert;
    // format writes the printed text into gedruckt and the second value through the pointer.
    fmt::FormatterFactory::instance().getFormatter(f.feldformat)->format(gedruckt, kontext, &kennzahlwert);
    EXPECT_EQ(gedruckt, f.gedruckt);
    EXPECT_EQ(kennzahlwert, f.kennzahlwert);
    // Guards against grouping or padding splitting a multi-byte character such as an umlaut.
    EXPECT_TRUE(quor::util::isValidUtf8(gedruckt)) << gedruckt;
}

// Grouping and the cents rule count characters, not bytes: a sequence is never cut.
TEST(Zahlregeln, ZaehlenZeichen) {
    EXPECT_EQ(fmt::gruppiere("äöüäöü"), "äöü.äöü");
    EXPECT_EQ(fmt::gruppiere("-1234,5"), "-1.234,5");
    // centRegel puts the comma before the last two characters and pads a single character to "0,0"
    // plus that character, the same rule that turns "7" into 0,07.
    EXPECT_EQ(fmt::centRegel("äöü"), "ä,öü");
    EXPECT_EQ(fmt::centRegel("ä"), "0,0ä");
}

// Test names come from each row's name, so every name must be unique and a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Faelle, Formate, ::testing::ValuesIn(kFormate),
                         [](const ::testing::TestParamInfo<FormatFall>& i) { return std::string(i.param.name); });

TEST_F(MitLog, UnbekanntesFeldformatDrucktDenRohwert) {
    // An unknown format name returns the String formatter object itself and logs one level 4
    // warning.
    const fmt::Formatter* f = fmt::FormatterFactory::instance().getFormatter("Sonderbar");
    EXPECT_EQ(f, fmt::FormatterFactory::instance().getFormatter("String"));
    EXPECT_TRUE(geloggt(4, "Unbekanntes Feldformat: Sonderbar. Es wird das Feldformat 'String' verwendet."));
    // IBAN and BIC share one formatter instance.
    EXPECT_EQ(fmt::FormatterFactory::instance().getFormatter("IBAN"), fmt::FormatterFactory::instance().getFormatter("BIC"));
}

TEST_F(MitLog, VordefiniertOhneTypUndAufzaehlung) {
    FakeDruckdaten daten;
    daten.oberflaechenwerte["/ESt1A/A/0100402=03"] = "Römisch-katholisch";
    Druckzustand zustand(&daten);
    auto ohneTyp = feld("/X/A/1", "x", "");
    fmt::FieldContext k1(ohneTyp.get());
    // kz starts non-empty to show that the formatter clears it.
    std::string gedruckt, kz = "vorher";
    // An empty feldformat is refused. The raw value is printed, the second value is emptied, and a
    // level 4 message names the path.
    fmt::VordefiniertFormatter().format(gedruckt, k1, &kz);
    EXPECT_EQ(gedruckt, "x");
    EXPECT_EQ(kz, "");
    EXPECT_TRUE(geloggt(4, "Illegales Feldformat für VordefiniertFormatter: /X/A/1"));

    auto religion = feld("/ESt1A/A/0100402", "03", "Enumeration");
    fmt::FieldContext k2(religion.get());
    k2.printDaten = &daten;
    // The enumeration formatter reads oberflaechenwertDrucken from the state's local scope and
    // needs printDaten for the display-text lookup.
    k2.state = &zustand.state;
    fmt::EnumerationFormatter().format(gedruckt, k2, &kz);
    EXPECT_EQ(gedruckt, "03");  // the template does not ask for display texts
    // With the variable set to "ja", the value is replaced by the "/ESt1A/A/0100402=03" entry from
    // oberflaechenwerte, while the second value keeps the raw key.
    zustand.lokal()->setStringVariable("oberflaechenwertDrucken", "ja");
    fmt::EnumerationFormatter().format(gedruckt, k2, &kz);
    EXPECT_EQ(gedruckt, "Römisch-katholisch");
    EXPECT_EQ(kz, "03");
}

// ---- attendants --------------------------------------------------------------------------------

TEST_F(MitLog, PropertyPublisherVeroeffentlichtNachModus) {
    FakeDruckdaten daten;
    Druckzustand zustand(&daten);
    auto datenfeld = feld("/ESt1A/A/0100201", "Müller");
    // Properties of several types: a string, a signed int, an unsigned value and a bool, plus one
    // name with no mapping.
    datenfeld->getDataItem()->addProperty("feldkennung", std::string("0100201"));
    datenfeld->getDataItem()->addProperty("index3", 7);
    datenfeld->getDataItem()->addProperty("wertlaenge", 7u);
    datenfeld->getDataItem()->addProperty("unbekannt", std::string("x"));
    datenfeld->getDataItem()->addProperty("kennzahl", true);

    print2::PropertyPublisherAttendant durchreichen;
    // Without an exportModus parameter the mode is 1, and properties are published under their own
    // names, including the unmapped one.
    durchreichen.beginIteration(&zustand.state, nullptr);
    EXPECT_EQ(durchreichen.getExportModus(), 1);
    durchreichen.beginField(&zustand.state, nullptr, datenfeld);
    EXPECT_EQ(zustand.text("feldkennung"), "0100201");
    EXPECT_EQ(zustand.text("unbekannt"), "x");

    print2::PropertyPublisherAttendant abbilden;
    // exportModus "mapping" selects mode 2, which renames properties: feldkennung to feld.kennung,
    // index3 to feld.index.3, wertlaenge to feld.wert.laenge.
    abbilden.getParameterMap()->setStringVariable("exportModus", "mapping");
    abbilden.beginIteration(&zustand.state, nullptr);
    EXPECT_EQ(abbilden.getExportModus(), 2);
    zustand.state.oeffneKontext(true);
    abbilden.beginField(&zustand.state, nullptr, datenfeld);
    EXPECT_EQ(zustand.text("feld.kennung"), "0100201");
    EXPECT_EQ(zustand.text("feld.index.3"), "7");
    EXPECT_EQ(zustand.text("feld.wert.laenge"), "7");
    // In mapping mode an unmapped property is dropped with a level 4 message, and the bool
    // kennzahl is skipped with a level 3 message.
    EXPECT_FALSE(zustand.hat("feld.unbekannt"));
    EXPECT_TRUE(geloggt(4, "Fehlende Information, worunter die Property [unbekannt] veroeffentlicht werden soll - wird ignoriert"));
    EXPECT_TRUE(geloggt(3, "Property nicht exportiert: kennzahl"));

    // A plain DataField has no DataItem, so beginField logs a level 4 error instead of publishing
    // anything.
    print2::IntrusivePtr<print2::DataField> ohneItem(new print2::DataField);
    abbilden.beginField(&zustand.state, nullptr, ohneItem);
    EXPECT_TRUE(geloggt(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                           "neuen Data API benutzt werden!"));
}

TEST_F(MitLog, ErsterFeldImBlockBekommtDenAbstand) {
    FakeDruckdaten daten;
    Druckzustand zustand(&daten);
    print2::ErklIteratorAttendant attendant;
    // beginBlock raises the first-field flag, so only the first field after it gets the spacing
    // variable.
    attendant.beginBlock(&zustand.state, nullptr);

    auto erstes = feld("/ESt1A/A/0100201", "Müller");
    erstes->setSachbereich("10");
    erstes->setKennzahl("05");
    zustand.state.oeffneKontext(true);
    attendant.beginField(&zustand.state, nullptr, erstes);
    // The template defines no layout.pdf.zeilenabstand.erstesFeldImBlock, so the spacing is the
    // default 5 and a level 1 note is logged.
    EXPECT_EQ(zustand.text("haru.platzDavor"), "5");
    EXPECT_EQ(zustand.text(print2::getPrintOutput_VAR_FIELD_VALUE()), "Müller");
    EXPECT_EQ(zustand.text(print2::getPrintOutput_VAR_FIELD_KZ()), "05");
    EXPECT_EQ(zustand.text(print2::getPrintOutput_VAR_FIELD_KZVALUE()), "Müller");
    EXPECT_EQ(zustand.text(print2::getPrintOutput_VAR_FIELD_SB()), "10");
    // SBKEY is not the Sachbereich itself: Sachbereich 10 is expected to give 99.
    EXPECT_EQ(zustand.text(print2::getPrintOutput_VAR_FIELD_SBKEY()), "99");
    EXPECT_TRUE(geloggt(1, "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                           "Seitenbeschreibung definiert - ignoriere und benutze Default: 5"));
    attendant.endField(&zustand.state, nullptr, erstes);
    // endField stores the Sachbereich in the global scope, which stays after the field context is
    // closed.
    zustand.state.schliesseKontext();
    EXPECT_EQ(zustand.text(print2::getContext_KEY_LETZTER_SB(), 1), "10");

    auto zweites = feld("/ESt1A/A/0100301", "Erika");
    zustand.state.oeffneKontext(true);
    attendant.beginField(&zustand.state, nullptr, zweites);
    // The second field in the same block gets no spacing. With no kennzahl and no Sachbereich
    // those variables stay unset, and level 1 notes are logged.
    EXPECT_FALSE(zustand.hat("haru.platzDavor"));
    EXPECT_FALSE(zustand.hat(print2::getPrintOutput_VAR_FIELD_KZ()));
    EXPECT_TRUE(geloggt(1, "Keine Kennzahl fuer Feld mit ID=/ESt1A/A/0100301 gesetzt"));
    EXPECT_TRUE(geloggt(1, "Kein Sachbereich fuer Feld mit ID=/ESt1A/A/0100301 gesetzt"));
    attendant.endField(&zustand.state, nullptr, zweites);
    zustand.state.schliesseKontext();
    EXPECT_EQ(zustand.text(print2::getContext_KEY_LETZTER_SB(), 1), "10");  // no Sachbereich: unchanged

    // A row group raises the flag again; the template's spacing wins over the default.
    zustand.lokal()->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "8");
    attendant.beginMzi(&zustand.state, nullptr, 2);
    attendant.beginUntersachbereich(&zustand.state, nullptr, 3);
    // The row-group and sub-area numbers are published as local text variables.
    EXPECT_EQ(zustand.text("mzibereich.aktuellerMZI"), "2");
    EXPECT_EQ(zustand.text("untersachbereich.aktuellerUSB"), "3");
    zustand.state.oeffneKontext(true);
    // The same field object as before counts as first again after the row-group calls.
    attendant.beginField(&zustand.state, nullptr, zweites);
    EXPECT_EQ(zustand.text("haru.platzDavor"), "8");
}

// A FormatState with no context opened has no local scope.
TEST_F(MitLog, OhneLokalenSpeicherBrichtDasFeldAb) {
    FakeDruckdaten daten;
    print2::FormatState leer;
    print2::BasicIteratorAttendant attendant;
    // beginField and beginBlock stop with one level 4 message. beginMzi, which writes to scope 2,
    // logs its own level 4 message.
    attendant.beginField(&leer, nullptr, feld("/X/A/1", "x"));
    attendant.beginBlock(&leer, nullptr);
    EXPECT_TRUE(geloggt(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
    attendant.beginMzi(&leer, nullptr, 1);
    EXPECT_TRUE(geloggt(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"));
}

struct SchluesselFall {
    const char* wert;
    int jahr;
    const char* text;
};

TEST_F(MitLog, RechtsformUndReligion) {
    FakeDruckdaten daten;
    // Fills the free-text religion field, which key 10 resolves to.
    daten.setze("/ESt1A/A/0100422", "Freie Gemeinde");
    Druckzustand zustand(&daten);
    print2::BasicIteratorAttendant attendant;
    // Rechtsform keys map to texts. An unknown or non-numeric key gives "Schlüssel unbekannt"
    // instead of an error.
    for (const SchluesselFall& f : {SchluesselFall{"33", 0, "Kolonialgesellschaft"}, SchluesselFall{"30", 0, "Schlüssel unbekannt"},
                                    SchluesselFall{"abc", 0, "Schlüssel unbekannt"},
                                    SchluesselFall{"99", 0, "Sonstige ausländische Rechtsform"}}) {
        EXPECT_EQ(attendant.rechtsformText(feld("/G/A/1", f.wert)), f.text) << f.wert;
    }
    // Religion texts depend on the year. A key can exist only in some years, and the same key is
    // spelled differently by year, including the -1 case. Key 10 reads the free-text field set
    // above.
    for (const SchluesselFall& f :
         {SchluesselFall{"06", 2011, "evangelisch-uniert"}, SchluesselFall{"06", 2018, "Schlüssel unbekannt"},
          SchluesselFall{"03", 2018, "Römisch-katholisch"}, SchluesselFall{"03", -1, "römisch-katholisch"},
          SchluesselFall{"20", 1999, "Schlüssel unbekannt"}, SchluesselFall{"20", 2000, "evangelisch-reformierte Kirche Bückeburg"},
          SchluesselFall{"24", 2005, "Schlüssel unbekannt"}, SchluesselFall{"25", 2011, "Schlüssel unbekannt"},
          SchluesselFall{"29", 2018, "Nordrhein-Westfalen: Israelitisch (jüdisch)"}, SchluesselFall{"77", 2018, "Schlüssel unbekannt"},
          SchluesselFall{"10", 2018, "Freie Gemeinde"}}) {
        EXPECT_EQ(attendant.religionText(&zustand.state, feld("/ESt1A/A/0100402", f.wert), f.jahr), f.text)
            << f.wert << " " << f.jahr;
    }
    // Field /ESt1A/A/0101002 with key 10 gives a fixed text whose capital letter depends on the
    // year, not the free-text value.
    EXPECT_EQ(attendant.religionText(&zustand.state, feld("/ESt1A/A/0101002", "10"), 2018), "Sonstige");
    EXPECT_EQ(attendant.religionText(&zustand.state, feld("/ESt1A/A/0101002", "10"), 2011), "sonstige");
    EXPECT_TRUE(geloggt(1, "freieReligionField gelesen."));
}

} // namespace

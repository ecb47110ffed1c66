/*
 * Table-driven tests of the value transformation chosen by field type. Each case takes its type
 * from the source field's "Feldtyp", builds `KonvertierungsInformation` from a conversion number
 * and a negative-to-zero flag, and checks the text that `apply` produces for a source/target field
 * pair. Field helpers build `SchluesselFeld` instances with the keys each transformation reads.
 * Separate tests cover date ranges, constant values taking precedence, the unsupported-kind
 * message, and the mapping between conversion names and numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "metadata/WertTransformation.h"
#include "tests/metadata/TransformationsTestFeld.h"

namespace varnokrules_35_0 {
namespace {

using testfeld::SchluesselFeld;
using testfeld::zahlFeld;

// `art` is a conversion number. "ArtTexte" ties 0, 5, 6, 7 and 11 to names, the message test ties
// 3 to "TRUNCATE", and the outcomes below fix the rest.
struct Fall {
    const char* name;
    SchluesselFeld quelle;
    SchluesselFeld ziel;
    const char* wert;
    int art;
    bool negativAufNull;
    const char* erwartet;
};

// A negative `maxLaenge` leaves text untouched (see "truncate_negatives_maximum").
SchluesselFeld textFeld(int maxLaenge, bool utf8) {
    SchluesselFeld f;
    f.mit("Feldtyp", std::string("String")).mit("MaxLaenge", maxLaenge).mit("EncodingUTF8", utf8)
        .mit("Name", std::string("text"));
    return f;
}

SchluesselFeld datumFeld(const std::string& format, const std::string& typ = "Datum") {
    SchluesselFeld f;
    f.mit("Feldtyp", typ).mit("Format", format).mit("Name", std::string("datum"));
    return f;
}

SchluesselFeld jaFeld(const std::string& typ, const std::string& wahr, const std::string& falsch = "") {
    SchluesselFeld f;
    f.mit("Feldtyp", typ).mit("WertWahr", wahr).mit("WertFalsch", falsch).mit("Name", std::string("ja"));
    return f;
}

// The map goes into `zuordnung`, which the field returns for "WertZuordnung". The target field in
// the cases gets an empty map, so only the source mapping drives the result.
SchluesselFeld enumFeld(std::map<std::string, std::string> zuordnung) {
    SchluesselFeld f;
    f.mit("Feldtyp", std::string("Enumeration")).mit("Name", std::string("enum"));
    f.zuordnung = std::move(zuordnung);
    return f;
}

class WertTransformationTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(WertTransformationTabelle, Ergebnis) {
    const Fall& f = GetParam();
    // The pointer form of `any_cast` is dereferenced directly. This works because every helper
    // stores "Feldtyp" as a `std::string`.
    const std::string& typ = *boost::any_cast<std::string>(&f.quelle.getWert("Feldtyp"));
    const KonvertierungsInformation info(f.art, "", f.negativAufNull);
    EXPECT_EQ(getWertTransformation(typ).apply(f.wert, info, f.quelle, f.ziel), f.erwartet);
}

// Number cases: "1234,56" with kind 0 rounds to a whole number and is padded to "1235,00". Halves
// round away from zero (2,5 to 3, -2,5 to -3), kind 1 goes up and kind 2 goes down. A sign change
// trims trailing zeros within the target maximum ("12,50" becomes "-12,5"). The UTF-8 truncation
// counts characters, while the byte variant cuts at three bytes. Kind 9 moves a leap day to the
// 28th of the next year.
const Fall kFaelle[] = {
    {"runden_zwei_nachkomma", zahlFeld(',', 2), zahlFeld(',', 2), "1234,56", 0, false, "1235,00"},
    {"abrunden_ganz", zahlFeld(',', 2), zahlFeld(',', 0), "1234,56", 2, false, "1234"},
    {"vorzeichen_wechsel_behaelt_dezimalen", zahlFeld(',', 2), zahlFeld(',', 0, 2), "1234,56", 4, false, "-1234,56"},
    {"vorzeichen_wechsel_kuerzt_nullen", zahlFeld(',', 2), zahlFeld(',', 0, 2), "12,50", 4, false, "-12,5"},
    {"negativ_auf_null", zahlFeld(',', 0), zahlFeld(',', 2), "-3", 11, true, "0,00"},
    {"runden_halb_weg_von_null", zahlFeld(',', 1), zahlFeld(',', 0), "2,5", 0, false, "3"},
    {"runden_negativ_halb", zahlFeld(',', 1), zahlFeld(',', 0), "-2,5", 0, false, "-3"},
    {"aufrunden_negativ", zahlFeld(',', 1), zahlFeld(',', 0), "-2,5", 1, false, "-2"},
    {"abrunden_negativ", zahlFeld(',', 1), zahlFeld(',', 0), "-2,5", 2, false, "-3"},
    {"runden_und_vorzeichen", zahlFeld(',', 1), zahlFeld(',', 0), "2,5", 7, false, "-3"},
    {"aufrunden_und_vorzeichen", zahlFeld(',', 1), zahlFeld(',', 0), "2,1", 5, false, "-3"},
    {"abrunden_und_vorzeichen", zahlFeld(',', 1), zahlFeld(',', 0), "2,9", 6, false, "-2"},
    {"keine_auffuellen", zahlFeld(',', 1), zahlFeld(',', 2), "12,5", 11, false, "12,50"},
    // A whole number padded for a ","-kind carries ",", never ".".
    {"keine_ganze_zahl_komma_ziel", zahlFeld(',', 0), zahlFeld(',', 2), "12", 11, false, "12,00"},
    {"keine_komma_nach_punkt", zahlFeld(',', 2), zahlFeld('.', 2), "7,5", 11, false, "7.50"},
    {"keine_punkt_nach_komma", zahlFeld('.', 2), zahlFeld(',', 2), "7.5", 11, false, "7,50"},
    {"runden_punkt_ziel", zahlFeld(',', 2), zahlFeld('.', 2), "1,555", 0, false, "2.00"},
    {"zahl_in_text_ohne_dezimalen", zahlFeld(',', 2), textFeld(10, false), "12,25", 0, false, "12"},
    {"truncate_utf8", textFeld(30, true), textFeld(3, true), "M\xC3\xBCller", 3, false, "M\xC3\xBCl"},
    {"truncate_bytes", textFeld(30, false), textFeld(3, false), "M\xC3\xBCller", 3, false, "M\xC3\xBC"},
    {"truncate_negatives_maximum", textFeld(30, false), textFeld(-1, false), "Muster", 3, false, "Muster"},
    {"folge_jahr_schaltjahr", datumFeld("dd.MM.yyyy"), datumFeld("dd.MM.yyyy"), "29.02.2016", 9, false, "28.02.2017"},
    {"folge_jahr_tabellenform", datumFeld("TT.MM.JJJJ"), datumFeld("TT.MM.JJJJ"), "29.02.2016", 9, false, "28.02.2017"},
    {"folge_jahr_kein_schaltjahr", datumFeld("dd.MM.yyyy"), datumFeld("dd.MM.yyyy"), "29.02.2017", 9, false,
     "29.02.2018"},
    {"folge_jahr_nulljahr", datumFeld("dd.MM.yyyy"), datumFeld("dd.MM.yyyy"), "01.01.0000", 9, false, "01.01.0000"},
    {"datum_ohne_tag", datumFeld("dd.MM.yyyy"), datumFeld("MM.yyyy"), "15.03.2018", 11, false, "03.2018"},
    {"datum_in_text_bleibt", datumFeld("dd.MM.yyyy"), textFeld(10, false), "15.03.2018", 9, false, "15.03.2018"},
    {"ja_nach_janein", jaFeld("Ja", "X"), jaFeld("JaNein", "1", "2"), "X", 11, false, "1"},
    {"ja_leer_bleibt", jaFeld("Ja", "X"), jaFeld("JaNein", "1", "2"), "", 11, false, ""},
    {"janein_falsch", jaFeld("JaNein", "J", "N"), jaFeld("JaNein", "1", "2"), "N", 11, false, "2"},
    {"janein_in_ja_bleibt", jaFeld("JaNein", "J", "N"), jaFeld("Ja", "1"), "J", 11, false, "J"},
    {"enum_zuordnung", enumFeld({{"A", "B"}}), enumFeld({}), "A", 8, false, "B"},
    {"enum_ohne_eintrag", enumFeld({{"A", "B"}}), enumFeld({}), "C", 8, false, "C"},
    {"konstante", jaFeld("Ja", "X"), jaFeld("Ja", "X"), "egal", 10, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Faelle, WertTransformationTabelle, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WertTransformation, DatumBereichMitAnderemFormatFehlt) {
    // The range's second date names no year in the source format but the target needs one.
    SchluesselFeld quelle = datumFeld("dd.MM.-dd.MM.", "DatumBereich");
    SchluesselFeld ziel = datumFeld("dd.MM.yyyy-dd.MM.yyyy", "DatumBereich");
    // The source range carries no year while the target format needs one, so conversion must fail.
    EXPECT_THROW(getWertTransformation("DatumBereich").apply("01.02.-03.04.", KonvertierungsInformation(11), quelle, ziel),
                 std::exception);
    SchluesselFeld lang = datumFeld("dd.MM.yyyy-dd.MM.yyyy", "DatumBereich");
    SchluesselFeld kurz = datumFeld("MM.yyyy/MM.yyyy", "DatumBereich");
    // Dropping the day and changing the range separator works: "01.02.2018-03.04.2019" becomes
    // "02.2018/04.2019".
    EXPECT_EQ(getWertTransformation("DatumBereich")
                  .apply("01.02.2018-03.04.2019", KonvertierungsInformation(11), lang, kurz),
              "02.2018/04.2019");
    // The range family does not move dates into the following year.
    EXPECT_THROW(getWertTransformation("DatumBereich").apply("01.02.2018-03.04.2019", KonvertierungsInformation(9),
                                                             lang, lang),
                 std::runtime_error);
}

// A constant in the conversion info is returned even though "kein Wert" is not a valid number, so
// the constant wins before any value check.
TEST(WertTransformation, KonstanteVorJederPruefung) {
    SchluesselFeld f = zahlFeld(',', 2);
    EXPECT_EQ(getWertTransformation("Zahl").apply("kein Wert", KonvertierungsInformation(std::string("K")), f, f), "K");
}

// The message names the kind and the field's "Name" value ('zahl'), and ends with a newline.
TEST(WertTransformation, NichtUnterstuetzteArtNenntArtUndFeld) {
    SchluesselFeld f = zahlFeld(',', 2);
    try {
        getWertTransformation("Zahl").apply("1", KonvertierungsInformation(3), f, f);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'zahl' nicht unterstuetzt\n");
    }
}

// Parsing ignores case, and an empty name means 11. Unknown names throw with the name quoted. Name
// lookup returns uppercase names and throws beyond 11, an unknown field type throws, and the range
// type supports only kinds 10 and 11.
TEST(WertTransformation, ArtTexte) {
    EXPECT_EQ(parseKonvertierungsart("runden"), 0);
    EXPECT_EQ(parseKonvertierungsart("Runden"), 0);
    EXPECT_EQ(parseKonvertierungsart(""), 11);
    EXPECT_EQ(parseKonvertierungsart("abrunden_und_vorzeichen_wechsel"), 6);
    EXPECT_EQ(parseKonvertierungsart("runden_und_vorzeichen_wechsel"), 7);
    try {
        parseKonvertierungsart("RUND");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Konvertierungsart 'RUND' wird nicht unterstuetzt.");
    }
    EXPECT_EQ(getKonvertierungsartName(5), "AUFRUNDEN_UND_VORZEICHEN_WECHSEL");
    EXPECT_THROW(getKonvertierungsartName(12), std::runtime_error);
    EXPECT_THROW(getWertTransformation("Unbekannt"), std::runtime_error);
    EXPECT_EQ(getWertTransformation("DatumBereich").getKonvertierungsarten(), (std::set<int>{10, 11}));
}

} // namespace
} // namespace varnokrules_35_0

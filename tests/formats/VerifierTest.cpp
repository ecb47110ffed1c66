// Verifiers of predefined types that need no host data. Expected check
// digits were computed by hand or by a separate script, never by this code.
#include "formats/FeldtypVordefiniert.h"
#include "formats/PatternCache.h"
#include "formats/VerifierHilfen.h"
#include "formats/VerifierLaenderTabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace varnokrules_35_0 {
namespace {

// wert is a std::string rather than a const char*, so rows can hold any byte sequence. typ picks
// the verifier by its exact type name.
struct Fall {
    const char* name;
    const char* typ;
    std::string wert;
    int erwartet;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.name; }

class VerifierTest : public ::testing::TestWithParam<Fall> {};

TEST_P(VerifierTest, antwortetMitDerErwartetenId) {
    const Fall& f = GetParam();
    // verify runs without host data. The value is streamed so that a failure shows which input was
    // judged.
    EXPECT_EQ(f.erwartet, getFeldtypVordefiniert(f.typ).verify(f.wert, nullptr)) << f.wert;
}

// BIC rows accept only 8 or 11 characters; 9, 10 and empty give 101. An unknown or lowercase
// country gives 102. GR is accepted as a BIC country while EL is not, the reverse of the UStIdNr
// registry. IBAN rows give 601 for malformed text: a space, empty text, 35 characters, a digit in
// the country, a letter in the check digits, or non-ASCII bytes. They give 602 for an unknown or
// lowercase country, 603 when the body misses the country pattern (33 characters gets 603), and
// 604 for a failed checksum.
const Fall kFaelle[] = {
    // BIC
    {"bic8", "BIC", "DEUTDEFF", 0},
    {"bic11", "BIC", "DEUTDEFF500", 0},
    {"bic9", "BIC", "DEUTDEFF5", 101},
    {"bic10", "BIC", "DEUTDEFF50", 101},
    {"bicLandUS", "BIC", "CITIUS33", 102},
    {"bicLandKlein", "BIC", "deutdeff", 102},
    {"bicLandGR", "BIC", "ETHNGRAA", 0},
    {"bicLandEL", "BIC", "ETHNELAA", 102},
    {"bicLeer", "BIC", "", 101},
    // IBAN
    {"ibanDE", "IBAN", "DE89370400440532013000", 0},
    {"ibanDEPlusEins", "IBAN", "DE89370400440532013001", 604},
    {"ibanDEPruefzifferPlusEins", "IBAN", "DE90370400440532013000", 604},
    {"ibanGB", "IBAN", "GB82WEST12345698765432", 0},
    {"ibanGBBankKlein", "IBAN", "GB82west12345698765432", 603},
    {"ibanFRKleinImFreienTeil", "IBAN", "FR1420041010050500013m02606", 0},
    {"ibanFR", "IBAN", "FR1420041010050500013M02606", 0},
    {"ibanNL", "IBAN", "NL91ABNA0417164300", 0},
    {"ibanAT", "IBAN", "AT611904300234573201", 0},
    {"ibanCH", "IBAN", "CH9300762011623852957", 0},
    {"ibanIT", "IBAN", "IT60X0542811101000000123456", 0},
    {"ibanMT", "IBAN", "MT84MALT011000012345MTLCAST001S", 0},
    {"ibanLandKlein", "IBAN", "de89370400440532013000", 602},
    {"ibanLandUnbekannt", "IBAN", "US89370400440532013000", 602},
    {"ibanDEzuKurz", "IBAN", "DE8937040044053201300", 603},
    {"ibanMitLeerzeichen", "IBAN", "DE89 3704 0044 0532 0130 00", 601},
    {"ibanLeer", "IBAN", "", 601},
    {"ibanZuLang", "IBAN", "DE8937040044053201300012345678901", 603},
    {"ibanUeber34Zeichen", "IBAN", "DE893704004405320130001234567890123", 601},
    {"ibanLandMitZiffer", "IBAN", "D189370400440532013000", 601},
    {"ibanPruefzifferBuchstabe", "IBAN", "DE8A370400440532013000", 601},
    {"ibanUmlaut", "IBAN", "DE89370400440532013\xC3\x84", 601},
    {"ibanBuchstabeImKonto", "IBAN", "DE89370400440532013A00", 603},
    {"ibanFuenfZeichen", "IBAN", "DE891", 603},
    // e-mail
    {"mail", "EMail", "max.mustermann@example.de", 0},
    {"mailPlus", "EMail", "a+b%c@sub-domain.example.museum", 0},
    {"mailOhneTld", "EMail", "a@b", 501},
    {"mailTldEinZeichen", "EMail", "a@b.c", 501},
    {"mailTld14", "EMail", "a@b.abcdefghijklmn", 501},
    {"mailZweiAt", "EMail", "a@b@c.de", 501},
    {"mailZeilenende", "EMail", "a@b.de\n", 501},
    {"mailUmlaut", "EMail", "m\xC3\xBCller@example.de", 501},
    // identification number
    {"idnr", "IDNr", "86095742719", 0},
    {"idnrPlusEins", "IDNr", "86095742718", 704},
    {"idnrDreifach", "IDNr", "11123456786", 0},
    {"idnrDreifachFalsch", "IDNr", "11123456780", 704},
    {"idnrVierfach", "IDNr", "11112345678", 702},
    {"idnrZehnVerschiedene", "IDNr", "01234567896", 702},
    {"idnrZweiPaare", "IDNr", "11223456789", 702},
    {"idnrZehnMitBuchstaben", "IDNr", "12345abcde", 703},
    {"idnrBuchstabe", "IDNr", "8609574271a", 701},
    {"idnrZwoelf", "IDNr", "860957427190", 703},
    // dates MM.JJ
    {"mmjj1319", "DATUM_MMJJ", "13.19", 401},
    {"mmjj0019", "DATUM_MMJJ", "00.19", 401},
    {"mmjj1200", "DATUM_MMJJ", "12.00", 0},
    {"mmjj0119", "DATUM_MMJJ", "01.19", 0},
    {"mmjj119", "DATUM_MMJJ", "1.19", 401},
    {"mmjjSchraegstrich", "DATUM_MMJJ", "01/19", 401},
    // dates TT.MM.JJ
    {"ttmmjj290220", "DATUM_TTMMJJ", "29.02.20", 0},
    {"ttmmjj290200", "DATUM_TTMMJJ", "29.02.00", 0},
    {"ttmmjj290219", "DATUM_TTMMJJ", "29.02.19", 401},
    {"ttmmjj300220", "DATUM_TTMMJJ", "30.02.20", 401},
    {"ttmmjj280219", "DATUM_TTMMJJ", "28.02.19", 0},
    {"ttmmjj310419", "DATUM_TTMMJJ", "31.04.19", 401},
    {"ttmmjj300419", "DATUM_TTMMJJ", "30.04.19", 0},
    {"ttmmjj311119", "DATUM_TTMMJJ", "31.11.19", 401},
    {"ttmmjj311219", "DATUM_TTMMJJ", "31.12.19", 0},
    {"ttmmjj321219", "DATUM_TTMMJJ", "32.12.19", 401},
    {"ttmmjj320119", "DATUM_TTMMJJ", "32.01.19", 401},
    {"ttmmjj000519", "DATUM_TTMMJJ", "00.05.19", 401},
    {"ttmmjj151319", "DATUM_TTMMJJ", "15.13.19", 401},
    {"ttmmjj150019", "DATUM_TTMMJJ", "15.00.19", 401},
    {"ttmmjj311019", "DATUM_TTMMJJ", "31.10.19", 0},
    // procedure id
    {"vk", "Verfahrenskennung", "12345678903", 0},
    {"vk2", "Verfahrenskennung", "98765432106", 0},
    {"vkPlusEins", "Verfahrenskennung", "12345678904", 1203},
    {"vkNull", "Verfahrenskennung", "02345678903", 1202},
    {"vkZehn", "Verfahrenskennung", "abcdefghij", 1201},
    // registration number
    {"reg276", "Registrierungsnummer", "EU276123454", 0},
    {"reg040", "Registrierungsnummer", "EU040123458", 0},
    {"regRest10", "Registrierungsnummer", "EU276000081", 0},
    {"regRest10Null", "Registrierungsnummer", "EU276000080", 1304},
    {"regPlusEins", "Registrierungsnummer", "EU276123455", 1304},
    {"reg999", "Registrierungsnummer", "EU999123454", 1303},
    {"regKlein", "Registrierungsnummer", "eu276123454", 1302},
    {"reg12", "Registrierungsnummer", "EU2761234540", 1301},
    // family-benefit office keys
    {"famka", "FAMKASchluessel", "FK123456788", 0},
    {"famkaPlusEins", "FAMKASchluessel", "FK123456789", 1402},
    {"famkaKlein", "FAMKASchluessel", "fk123456788", 1401},
    {"famkaNum", "FAMKASchluesselNurNumerischerTeil", "999999995", 0},
    {"famkaNumNull", "FAMKASchluesselNurNumerischerTeil", "000000003", 0},
    {"famkaNumPlusEins", "FAMKASchluesselNurNumerischerTeil", "999999996", 1502},
    {"famkaNumMitFK", "FAMKASchluesselNurNumerischerTeil", "FK999999995", 1501},
    // host-data types without host data
    {"laenderkuerzelOhneHost", "Laenderkuerzel", "", 0},
    {"bufaOhneHost", "Bundesfinanzamtsnummer", "x", 0},
    {"bundOhneHost", "Bundessteuernummer", "abc", 0},
    {"stnrOhneHost", "Steuernummer", "9181081508150", 0},
    {"stnrOhneHostFuenfteStelle", "Steuernummer", "9181181508155", 1001},
    {"stnrOhneHost12", "Steuernummer", "918108150815", 1001},
    {"stnrOhneHost14", "Steuernummer", "91810815081550", 1001},
};

// In the later rows, e-mail rejects a one-letter and a fourteen-letter top-level part, and it
// rejects a trailing newline, so the whole text must match. IDNr allows one digit three times. It
// rejects a digit four times, two repeated digits, and ten distinct digits in the first ten
// places. 29.02 passes only in the years 20 and 00. Without host data, three host types answer 0
// to the arbitrary values here, while Steuernummer gives 1001 for 12 or 14 digits and for a 1 in
// the fifth place.
INSTANTIATE_TEST_SUITE_P(Faelle, VerifierTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) { return info.param.name; });

// The same name yields the same object, so callers share one instance per type. Names are matched
// case-sensitively, and an unknown name throws std::runtime_error with exactly this message.
TEST(FeldtypVordefiniertFabrik, vergleichtNamenExakt) {
    EXPECT_EQ(&getFeldtypVordefiniert("EMail"), &getFeldtypVordefiniert("EMail"));
    EXPECT_NE(&getFeldtypVordefiniert("FAMKASchluessel"),
              &getFeldtypVordefiniert("FAMKASchluesselNurNumerischerTeil"));
    try {
        getFeldtypVordefiniert("email");
        FAIL() << "kleingeschriebener Typname angenommen";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Ungueltiger Vordefinierter Typ", e.what());
    }
}

// Sixteen names mapping to sixteen distinct addresses shows that no two names share a verifier,
// FAMKASchluessel and its numeric-only variant included.
TEST(FeldtypVordefiniertFabrik, kenntAlleSechzehnTypen) {
    const char* namen[] = {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel",
                           "UStIdNr", "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ",
                           "DATUM_TTMMJJ", "deutscheUStIdNr", "Verfahrenskennung",
                           "Registrierungsnummer", "FAMKASchluessel",
                           "FAMKASchluesselNurNumerischerTeil"};
    std::set<const IFeldtypVordefiniert*> verschieden;
    for (const char* name : namen) verschieden.insert(&getFeldtypVordefiniert(name));
    EXPECT_EQ(16u, verschieden.size());
}

// For a type such as IBAN, convertToInternal hands the value back unchanged with an empty message,
// even without host data.
TEST(FeldtypVordefiniertKonvertierung, andereTypenGebenDenWertUnveraendert) {
    const KonvertierungsErgebnis e =
        getFeldtypVordefiniert("IBAN").convertToInternal("DE89370400440532013000", nullptr);
    EXPECT_EQ("DE89370400440532013000", e.first);
    EXPECT_EQ("", e.second);
}

// The IBAN country patterns are matched without the pattern engine: both must agree on texts
// that match and texts that miss by one character, for every country.
TEST(FesteBreiteMuster, stimmtBeiJedemIbanLandMitDemPatternUeberein) {
    // FesteBreiteMuster must read every IBAN country pattern and agree with the pattern engine, as
    // judged by passtGanz. Each text is the country code, check digits 89 and a start, filled up
    // to laenge. std::max means resize never shortens the text, so for small laenge it stays code
    // + 89 + anfang. For example, DE, ABCD, fill 1 and laenge 10 give DE89ABCD11. That makes 37 ×
    // 6 × 3 = 666 texts per country, and each is checked again with its last byte set to 0xC3.
    for (std::size_t l = 0; l < laendertabellen::kAnzahlIbanLaender; ++l) {
        const laendertabellen::IbanLand& land = laendertabellen::kIbanLaender[l];
        verifier::FesteBreiteMuster muster;
        ASSERT_TRUE(muster.lies(land.muster)) << land.muster;
        const Pattern& pattern = PatternCache::get(land.muster, true);
        int treffer = 0;
        for (std::size_t laenge = 0; laenge <= 36; ++laenge) {
            for (const std::string anfang : {"", "A", "ABCD", "abcd", "1A", "Z"}) {
                for (const char fuell : {'1', 'A', 'z'}) {
                    std::string text = std::string(land.code) + "89" + anfang;
                    text.resize(std::max(laenge, text.size()), fuell);
                    const bool erwartet = verifier::passtGanz(pattern, text);
                    EXPECT_EQ(erwartet, muster.passt(text)) << land.muster << " " << text;
                    treffer += erwartet ? 1 : 0;
                    // The text always holds at least the code plus 89, so back() is never called
                    // on an empty string.
                    text.back() = '\xC3';
                    EXPECT_EQ(verifier::passtGanz(pattern, text), muster.passt(text)) << land.muster;
                }
            }
        }
        // At least one match per country stops the agreement from being met by two matchers that
        // reject everything.
        EXPECT_GT(treffer, 0) << land.muster;
    }
}

// lies accepts only literal characters and bracket classes followed by a fixed {n} count, as in
// the first two rows. Counted ranges, +, groups, empty or unclosed classes, a trailing dash in a
// class, alternation, an empty count and . are all refused.
TEST(FesteBreiteMuster, liestNurStueckeFesterBreite) {
    const std::pair<const char*, bool> faelle[] = {
        {"DE[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}", true}, {"AB7", true},  {"[0-9]{1,3}", false},
        {"[0-9]+", false}, {"(AB)", false},  {"[]", false}, {"[0-9", false}, {"[a-]", false},
        {"A|B", false},    {"[0-9]{}", false}, {".", false},
    };
    for (const auto& fall : faelle) {
        verifier::FesteBreiteMuster muster;
        EXPECT_EQ(fall.second, muster.lies(fall.first)) << fall.first;
    }
}

} // namespace
} // namespace varnokrules_35_0

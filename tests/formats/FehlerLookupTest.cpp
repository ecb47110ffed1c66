/*
 * Tests the default and the Wexa error-text lookups against tables of expected texts, calling both
 * through DefaultFehlerLookup pointers where they are compared side by side. Parameterized suites
 * check each listed id and each listed key/id pair in both wordings, and that ids and pairs
 * outside the tables throw std::runtime_error with a fixed message ending in a newline. Further
 * tests pin id 0 to the empty text, fix which ids share one default text, check the UTF-8 encoding
 * of umlauts, and check the formal error key constants against the expected key list.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/DefaultFehlerLookup.h"
#include "formats/FormaleFehlerKeys.h"
#include "formats/WexaFehlerLookup.h"
#include "formats/ErwarteteFehlertexte.h"

using namespace varnokrules_35_0;

namespace {

class FehlertextZuIdTest : public ::testing::TestWithParam<erwartet::IdText> {};

// The default lookup must return the standard wording and the Wexa lookup the alternative wording
// for the same id.
TEST_P(FehlertextZuIdTest, DefaultAndAlternativeWording) {
    const erwartet::IdText& e = GetParam();
    EXPECT_EQ(DefaultFehlerLookup::instance().getFehlertextZuId(e.id), e.standard);
    EXPECT_EQ(WexaFehlerLookup::instance().getFehlertextZuId(e.id), e.alternativ);
}

// Each case is named after its id, e.g. Id49, so a failure names the id; gtest rejects duplicate
// names, so kIdTexte may list each id only once.
INSTANTIATE_TEST_SUITE_P(Ids, FehlertextZuIdTest, ::testing::ValuesIn(erwartet::kIdTexte),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

class FehlertextZuSchluesselTest : public ::testing::TestWithParam<erwartet::SchluesselText> {};

TEST_P(FehlertextZuSchluesselTest, DefaultAndAlternativeWording) {
    const erwartet::SchluesselText& e = GetParam();
    EXPECT_EQ(DefaultFehlerLookup::instance().getFehlertextZuSchluessel(e.key, e.id), e.standard);
    EXPECT_EQ(WexaFehlerLookup::instance().getFehlertextZuSchluessel(e.key, e.id), e.alternativ);
}

INSTANTIATE_TEST_SUITE_P(Pairs, FehlertextZuSchluesselTest, ::testing::ValuesIn(erwartet::kSchluesselTexte),
                         [](const auto& info) {
                             // Key and id joined with an underscore, e.g. ungueltigeIBAN with 605
                             // would become ungueltigeIBAN_605.
                             return std::string(info.param.key) + "_" + std::to_string(info.param.id);
                         });

// Id 0 gives an empty text even for a key that is not known, while a nonzero id with that key
// throws (see UnbekanntePaarTest).
TEST(FehlerLookupTest, IdZeroAndVerifierIdZeroAreEmpty) {
    for (const DefaultFehlerLookup* lookup :
         {&DefaultFehlerLookup::instance(), static_cast<const DefaultFehlerLookup*>(&WexaFehlerLookup::instance())}) {
        EXPECT_EQ(lookup->getFehlertextZuId(0), "");
        EXPECT_EQ(lookup->getFehlertextZuSchluessel("ungueltigeIBAN", 0), "");
        EXPECT_EQ(lookup->getFehlertextZuSchluessel("ungueltigeBundessteuernummer", 0), "");
        EXPECT_EQ(lookup->getFehlertextZuSchluessel("keinSolcherSchluessel", 0), "");
    }
}

struct UnknownIdCase {
    const char* name;
    int id;
};

class UnbekannteIdTest : public ::testing::TestWithParam<UnknownIdCase> {};

TEST_P(UnbekannteIdTest, Throws) {
    for (const DefaultFehlerLookup* lookup :
         {&DefaultFehlerLookup::instance(), static_cast<const DefaultFehlerLookup*>(&WexaFehlerLookup::instance())}) {
        try {
            lookup->getFehlertextZuId(GetParam().id);
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            // The message quotes the id and ends with a newline, e.g. id 86 gives "Unbekannte
            // fehlerId '86'\n".
            EXPECT_EQ(std::string(e.what()), "Unbekannte fehlerId '" + std::to_string(GetParam().id) + "'\n");
        }
    }
}

// 86 is one past the last id walked in SharedDefaultTexts, together with a negative and a large
// value.
INSTANTIATE_TEST_SUITE_P(Ids, UnbekannteIdTest,
                         ::testing::Values(UnknownIdCase{"Id86", 86}, UnknownIdCase{"Minus1", -1},
                                           UnknownIdCase{"Large", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnknownPairCase {
    const char* name;
    const char* key;
    int id;
};

class UnbekanntePaarTest : public ::testing::TestWithParam<UnknownPairCase> {};

TEST_P(UnbekanntePaarTest, Throws) {
    const UnknownPairCase& c = GetParam();
    // Built once from the case, since both lookups must produce the identical message.
    const std::string expected =
        std::string("Unbekannte Kombination aus errorKey '") + c.key + "' und fehlerId '" + std::to_string(c.id) + "'\n";
    for (const DefaultFehlerLookup* lookup :
         {&DefaultFehlerLookup::instance(), static_cast<const DefaultFehlerLookup*>(&WexaFehlerLookup::instance())}) {
        try {
            lookup->getFehlertextZuSchluessel(c.key, c.id);
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, UnbekanntePaarTest,
    ::testing::Values(UnknownPairCase{"Iban605", "ungueltigeIBAN", 605}, UnknownPairCase{"Bic103", "ungueltigeBIC", 103},
                      UnknownPairCase{"UnknownKey", "keinSolcherSchluessel", 1},
                      UnknownPairCase{"NonVerifierKey", "zahlZuLang", 6},
                      UnknownPairCase{"Registrierung1305", "ungueltigeRegistrierungsnummer", 1305}),
    [](const auto& info) { return std::string(info.param.name); });

// Ids that share one default text; every other id has a text of its own.
TEST(FehlerLookupTest, SharedDefaultTexts) {
    // The first id of each group is its representative: e.g. 17, 29 and 41 must all return the
    // text of 17.
    const std::vector<std::vector<int>> groups = {{1, 9},          {8, 10},          {11, 39},     {12, 40},
                                                  {13, 27},        {14, 28},         {17, 29, 41}, {18, 30, 42, 46},
                                                  {19, 31, 43, 47}, {20, 32, 44},    {21, 33, 45}, {24, 36}};
    const DefaultFehlerLookup& lookup = DefaultFehlerLookup::instance();
    std::set<int> grouped;
    for (const auto& group : groups) {
        for (int id : group) {
            EXPECT_EQ(lookup.getFehlertextZuId(id), lookup.getFehlertextZuId(group.front())) << id;
            grouped.insert(id);
        }
    }
    std::set<std::string> own;
    // Every ungrouped id from 1 to 85 must have a distinct text; set::insert returns false in
    // .second when the text is already present.
    for (int id = 1; id <= 85; ++id) {
        if (grouped.count(id) == 0) {
            EXPECT_TRUE(own.insert(lookup.getFehlertextZuId(id)).second) << id;
        }
    }
    // Adding each group's shared text last checks that it differs from every ungrouped text and
    // from the other groups' texts.
    for (const auto& group : groups) {
        EXPECT_TRUE(own.insert(lookup.getFehlertextZuId(group.front())).second) << group.front();
    }
}

TEST(FehlerLookupTest, GermanVatIdAndVatIdShareTheirLastText) {
    const DefaultFehlerLookup& lookup = DefaultFehlerLookup::instance();
    // Two different keys with different ids must resolve to one identical string.
    EXPECT_EQ(lookup.getFehlertextZuSchluessel("ungueltigeDeutscheUStIDNr", 1103),
              lookup.getFehlertextZuSchluessel("ungueltigeUStIDNr", 905));
}

TEST(FehlerLookupTest, TextsAreUtf8) {
    // The umlauts are written as their two-byte UTF-8 sequences, so the test fails if the lookup
    // hands out single-byte ISO-8859-15 text.
    EXPECT_EQ(DefaultFehlerLookup::instance().getFehlertextZuId(49),
              "'$<fieldName>$': Unzul\xC3\xA4ssiges Zeichen: Es darf nur '<trueValue>' (f\xC3\xBCr Ja) oder "
              "'<falseValue>' (f\xC3\xBCr Nein) eingetragen werden.");
}

TEST(FormaleFehlerKeysTest, KeysAreTheirTexts) {
    // Positions 0 and 13 of the expected list must match the first two constants; the list must
    // have 70 distinct entries and contain each of the five constants exactly once.
    const std::vector<std::string> keys = {
        FormaleFehlerKeys::falscheAnzahlIndices, FormaleFehlerKeys::ZeichenNichtImZeichensatz,
        FormaleFehlerKeys::testIDNummer, FormaleFehlerKeys::ungueltigerFAMKASchluesselNurNumerischerTeil,
        FormaleFehlerKeys::datumBereichEndeVorAnfang};
    EXPECT_EQ(keys[0], erwartet::kSchluessel[0]);
    EXPECT_EQ(keys[1], erwartet::kSchluessel[13]);
    EXPECT_EQ(sizeof(erwartet::kSchluessel) / sizeof(erwartet::kSchluessel[0]), 70u);
    EXPECT_EQ(std::string(FormaleFehlerKeys::formalePruefung), erwartet::kRegelname);
    std::set<std::string> unique(std::begin(erwartet::kSchluessel), std::end(erwartet::kSchluessel));
    EXPECT_EQ(unique.size(), 70u);
    for (const auto& key : keys) {
        EXPECT_EQ(unique.count(key), 1u) << key;
    }
}

}  // namespace

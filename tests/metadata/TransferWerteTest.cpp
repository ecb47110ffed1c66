/*
 * Tests the transfer value helpers: parsing identifier lists, trimming and summing number texts,
 * checking a value map against the data kind, merging caller values with equal identifiers, and
 * evaluating an IfCondition. Each test states the exact result or exception a helper must give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "metadata/MetaDatenartVZApp.h"
#include "metadata/TransferWerte.h"
#include "metadata/ZuordnungsVorschrift.h"
#include "runtime/RtExternalIdentifier.h"
#include "tests/metadata/Meta2Tabellen.h"
#include "tests/metadata/TransformationsTestFeld.h"

namespace varnokrules_35_0 {
namespace {

// External lists are separated by ';' with their indexes in brackets, and an empty text gives no
// entries. The parsed identifiers are heap objects the caller deletes, as done below. Identifiers
// given without a sub-area carry -2.
TEST(TransferWerte, BezeichnerListen) {
    std::vector<IIdentifier*> ids;
    parseExternalIdentifierList("", ids);
    EXPECT_TRUE(ids.empty());
    parseExternalIdentifierList("A[1,2];B[3]", ids);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(RtExternalIdentifier(*ids[0]), RtExternalIdentifier("A", {1, 2}, -2));
    EXPECT_EQ(RtExternalIdentifier(*ids[1]), RtExternalIdentifier("B", {3}, -2));
    for (IIdentifier* id : ids) delete id;
    std::vector<RtInternalIdentifier> intern;
    parseInternalIdentifierList("/K/Daten/0300100[-1,1]", intern);
    ASSERT_EQ(intern.size(), 1u);
    EXPECT_EQ(intern[0], RtInternalIdentifier("/K/Daten/0300100", {-1, 1}, -2));
    // A non-numeric index fails in boost::lexical_cast, while a missing or empty bracket part is
    // rejected with runtime_error.
    EXPECT_THROW(parseExternalIdentifier("A[1,x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseExternalIdentifier("A"), std::runtime_error);
    EXPECT_THROW(parseExternalIdentifier("A[]"), std::runtime_error);
}

struct TrimFall {
    const char* name;
    const char* text;
    int minimum;
    const char* erwartet;
};

class TrimTabelle : public ::testing::TestWithParam<TrimFall> {};

TEST_P(TrimTabelle, Ergebnis) {
    EXPECT_EQ(trimTrailingZeros(GetParam().text, GetParam().minimum), GetParam().erwartet);
}

// Zeros after the decimal separator are dropped down to the given minimum of digits, and a
// separator left with no digits goes too. "100" has no separator, so its zeros stay.
INSTANTIATE_TEST_SUITE_P(Faelle, TrimTabelle,
                         ::testing::Values(TrimFall{"nullen_weg", "12,3400", 0, "12,34"},
                                           TrimFall{"nur_nullen", "12,0000", 0, "12"},
                                           TrimFall{"minimum_zwei", "12,0000", 2, "12,00"},
                                           TrimFall{"ganzzahl", "100", 0, "100"},
                                           TrimFall{"punkt", "7.50", 1, "7.5"},
                                           TrimFall{"trenner_am_ende", "12,", 0, "12"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty texts and "null" add nothing. zahlFeld(',', 2) gives "3,75" for 1,5 plus 2,25 and "0,00"
// for two empty texts, while zahlFeld('.', 0) still gives 3.25 for 1.25 plus 2.
TEST(TransferWerte, SummeVonZahltexten) {
    const testfeld::SchluesselFeld feld = testfeld::zahlFeld(',', 2);
    EXPECT_EQ(sumNumberTexts(feld, {"1,5", "", "null", "2,25"}), "3,75");
    EXPECT_EQ(sumNumberTexts(feld, {"", ""}), "0,00");
    EXPECT_EQ(sumNumberTexts(testfeld::zahlFeld('.', 0), {"1.25", "2"}), "3.25");
}

// checkValueMap rejects blank values with the quoted text and unknown paths with runtime_error.
// checkIndexCount with true requires 2 indexes, so three fail, while with false three pass.
TEST(TransferWerte, WertelistePruefung) {
    const MetaDatenartVZApp& meta = meta2test::datenart();
    TransferValueMap blank{{RtInternalIdentifier("/A/Allg/0100001", {1, 1, 1}, -2), "   "}};
    try {
        checkValueMap(blank, meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fuer das Feld /A/Allg/0100001 wurde ein ungueltiger Wert uebergeben. Der Leerstring "
                               "und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
    }
    TransferValueMap unbekannt{{RtInternalIdentifier("/A/Allg/0199999", {1, 1, 1}, -2), "x"}};
    EXPECT_THROW(checkValueMap(unbekannt, meta), std::runtime_error);
    TransferValueMap gut{{RtInternalIdentifier("/A/Allg/0100001", {1, 1, 1}, -2), "x"}};
    EXPECT_NO_THROW(checkValueMap(gut, meta));
    try {
        checkIndexCount(RtInternalIdentifier("/A/B/C", {1, 1, 1}, -2), true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der Indizes fuer Feld /A/B/C muss 2 sein.");
    }
    EXPECT_NO_THROW(checkIndexCount(RtInternalIdentifier("/A/B/C", {1, 1, 1}, -2), false));
}

// a and b are distinct objects with equal identifiers, so the caller map holds two entries. The
// transfer map keeps one, carrying the value of the entry the caller map yields first.
TEST(TransferWerte, ErsterEintragGewinnt) {
    const RtExternalIdentifier a("/A", {1}, -2), b("/A", {1}, -2);
    const CallerValueMap werte{{&a, "a"}, {&b, "b"}};
    TransferValueMap t;
    toTransferValueMap(werte, t);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.begin()->second, werte.begin()->second);
}

// The expectations show that the comparison is not plain text equality: "1.5" passes against
// "1.50" under code 4, and an empty reference still passes under code 6.
TEST(IfCondition, Operatoren) {
    EXPECT_FALSE(IfCondition(2, "100").test("150"));
    EXPECT_TRUE(IfCondition(0, "100").test("150"));
    EXPECT_TRUE(IfCondition(4, "1.5").test("1.50"));
    EXPECT_FALSE(IfCondition(5, "1").test("1,0"));
    EXPECT_TRUE(IfCondition(6, "").test("abc"));
    EXPECT_TRUE(IfCondition(9, "1").test("0"));
}

} // namespace
} // namespace varnokrules_35_0

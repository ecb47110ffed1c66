/*
 * Tests the RuleOperations checks that answer with an int rather than a number. These are numeric,
 * tolerance, string, date and pattern comparisons picked by an integer operator code, plus
 * membership, duplicate and prefix checks over stored fields. Across the tables, 0 means the check
 * holds, 2 that it fails or cannot be evaluated, and 1 that absent or open-ended operands leave it
 * undecided. Operator codes a call does not accept raise std::runtime_error with a fixed message,
 * checked word for word. The static comparisons run without a store; the pattern and set checks
 * use the RuleOpsTest fixture, and the set suite shares one data set.
 */
#include <functional>
#include <stdexcept>

#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

// Builds a number from decimal text; "100" and "100.00" compare equal in EqualCertain, so the
// written scale does not matter.
ZRVRationalNumber n(const char* v)
{
    return ZRVRationalNumber(v);
}

const ZRVRationalNumber kLeer = ZRVRationalNumber::ZAHL_LEER;
const ZRVRationalNumber kUngueltig = ZRVRationalNumber::ZAHL_UNGUELTIG;
const ZRVRationalNumber kUndefiniert = ZRVRationalNumber::ZAHL_UNDEFINIERT;
// 5 with the second flag behaves as a value that may still rise: 7 > it is undecided (1), while 3
// < it holds (0).
const ZRVRationalNumber kMayBeGreater(RationalNumber(5), false, true, false);
// 5 with the third flag behaves as a value that may still fall: 5 != 1 is undecided (1), but 5 !=
// 9 holds (0) because falling never reaches 9.
const ZRVRationalNumber kMayBeLess(RationalNumber(5), false, false, true);

// op is the operator code, a and b the operands in order; the case names and answers show codes 0
// to 5 as >, !=, <, ==, >=, <= and codes 8 to 11 as tolerance checks.
struct NumberCase {
    const char* name;
    int op;
    ZRVRationalNumber a;
    ZRVRationalNumber b;
    int expected;
};

class RuleOpsCompareNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RuleOpsCompareNumbers, AnswersAsTheTableSays)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(RuleOperations::compareNumbers(c.op, c.a, c.b), c.expected);
}

// An invalid or undefined operand gives 2 for every operator shown, while an absent one can give
// 1: 7 > absent is 1 but absent > 5 is 2. Tolerance codes answer 0 only when the gap exceeds the
// limit: code 9 gives 0 for 1000 vs 1006 and 2 for 1005 or 1004; code 8 gives 0 for 20.01 vs 10
// (gap 10.01), code 10 for 1 vs 3.5, and code 11 gives 2 for 1 vs 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsCompareNumbers,
    ::testing::Values(
        NumberCase{"GreaterCertain", 0, n("7"), n("5"), 0},
        NumberCase{"GreaterThanAbsent", 0, n("7"), kLeer, 1},
        NumberCase{"AbsentGreaterThan5", 0, kLeer, n("5"), 2},
        NumberCase{"GreaterWhenRightMayGrow", 0, n("7"), kMayBeGreater, 1},
        NumberCase{"GreaterWhenRightMayShrink", 0, n("7"), kMayBeLess, 0},
        NumberCase{"GreaterWhenLeftMayGrow", 0, ZRVRationalNumber(RationalNumber(7), false, true, false), n("5"), 0},
        NumberCase{"GreaterEqualOfEqual", 4, n("5"), n("5"), 0},
        NumberCase{"GreaterEqualFails", 4, n("4"), n("5"), 2},
        NumberCase{"LessCertain", 2, n("3"), n("5"), 0},
        NumberCase{"LessWhenLeftMayGrow", 2, n("3"), n("5") + kLeer, 1},
        NumberCase{"LessWhenRightMayShrink", 2, n("3"), kMayBeLess, 1},
        NumberCase{"LessWhenRightMayGrow", 2, n("3"), kMayBeGreater, 0},
        NumberCase{"LessEqualFails", 5, n("6"), n("5"), 2},
        NumberCase{"EqualCertain", 3, n("100"), n("100.00"), 0},
        NumberCase{"EqualTwoAbsent", 3, kLeer, kLeer, 1},
        NumberCase{"EqualDiffers", 3, n("100"), n("101"), 2},
        NumberCase{"EqualInvalid", 3, kUngueltig, kUngueltig, 2},
        NumberCase{"NotEqualCertain", 1, n("1"), n("2"), 0},
        NumberCase{"NotEqualOfEqual", 1, n("2"), n("2"), 2},
        NumberCase{"NotEqualAbsentBelow", 1, kLeer, n("2"), 1},
        NumberCase{"NotEqualBelowMayShrinkOnly", 1, kMayBeLess, n("9"), 0},
        NumberCase{"NotEqualAboveMayShrink", 1, kMayBeLess, n("1"), 1},
        NumberCase{"InvalidGreater", 0, kUngueltig, n("-1"), 2},
        NumberCase{"InvalidNotEqual", 1, n("1"), kUngueltig, 2},
        NumberCase{"UndefinedLess", 2, kUndefiniert, n("1"), 2},
        NumberCase{"Tolerance5Within", 9, n("1000"), n("1004"), 2},
        NumberCase{"Tolerance5Beyond", 9, n("1000"), n("1006"), 0},
        NumberCase{"Tolerance5Exactly", 9, n("1000"), n("1005"), 2},
        NumberCase{"Tolerance10Beyond", 8, n("20.01"), n("10"), 0},
        NumberCase{"Tolerance2Beyond", 10, n("1"), n("3.5"), 0},
        NumberCase{"Tolerance1Within", 11, n("1"), n("2"), 2},
        NumberCase{"Tolerance1Absent", 11, kLeer, n("2"), 1},
        NumberCase{"ToleranceInvalid", 8, kUngueltig, n("200"), 2}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// call is expected to throw; message is compared in full, so the trailing newline some of the
// messages carry is part of what is checked.
struct ErrorCase {
    const char* name;
    std::function<int()> call;
    const char* message;
};

class RuleOpsCompareErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RuleOpsCompareErrors, RaisesTheGenerationFault)
{
    try {
        GetParam().call();
        // Reached only if call returned normally, which fails the case.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The operands are present, because with an absent operand the same bad codes return 2 instead of
// raising, as EmptyFieldBadOperator and DateAbsentBadCode show.
const ZRVString kText("abc", false, false);
const ZRVString kOther("xyz", false, false);
const ZRVDate kDay(boost::gregorian::date(2018, 1, 1), false, false);

// Codes 6 and 12 are unknown to compareNumbers and code 8 to compareDates; string comparisons
// accept only == and !=, and a tolerance code on strings gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsCompareErrors,
    ::testing::Values(
        ErrorCase{"NumbersCode6", [] { return RuleOperations::compareNumbers(6, n("1"), n("2")); },
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>"},
        ErrorCase{"NumbersCode12", [] { return RuleOperations::compareNumbers(12, n("1"), n("2")); },
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>"},
        ErrorCase{"DatesTolerance", [] { return RuleOperations::compareDates(8, kDay, kDay); },
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n"},
        ErrorCase{"StringGreater", [] { return RuleOperations::compareString(0, kText, "b"); },
                  "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        ErrorCase{"StringsLessEqual", [] { return RuleOperations::compareStrings(5, kText, kOther); },
                  "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        ErrorCase{"StringTolerance", [] { return RuleOperations::compareString(9, kText, "b"); },
                  "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        ErrorCase{"StringToValueUnknown", [] { return RuleOperations::compareStringToValue(7, "a", kText); },
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::function<int()> call;
    int expected;
};

class RuleOpsCompareTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(RuleOpsCompareTexts, AnswersAsTheTableSays)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

// The second constructor argument marks an empty field and the third an invalid one; with either,
// every string comparison in the table answers 2, whatever the operator.
const ZRVString kEmptyField("", true, false);
const ZRVString kInvalidField("", false, true);
// A not_a_date_time date marked as empty; compareDates answers 2 for it with any code, so even
// code 9 does not raise.
const ZRVDate kNoDay(boost::gregorian::date(boost::date_time::not_a_date_time), true, false);
const ZRVDate kLater(boost::gregorian::date(2018, 6, 1), false, false);

// An empty literal makes != answer 2 although abc differs from it; compareStringToValue takes the
// literal first and the field second.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsCompareTexts,
    ::testing::Values(
        TextCase{"EqualLiteral", [] { return RuleOperations::compareString(3, kText, "abc"); }, 0},
        TextCase{"EqualOtherLiteral", [] { return RuleOperations::compareString(3, kText, "abd"); }, 2},
        TextCase{"NotEqualLiteral", [] { return RuleOperations::compareString(1, kText, "abd"); }, 0},
        TextCase{"NotEqualSame", [] { return RuleOperations::compareString(1, kText, "abc"); }, 2},
        TextCase{"EmptyFieldEqual", [] { return RuleOperations::compareString(3, kEmptyField, "abc"); }, 2},
        TextCase{"EmptyFieldNotEqual", [] { return RuleOperations::compareString(1, kEmptyField, "abc"); }, 2},
        TextCase{"EmptyFieldBadOperator", [] { return RuleOperations::compareString(0, kEmptyField, "abc"); }, 2},
        TextCase{"EmptyLiteral", [] { return RuleOperations::compareString(1, kText, ""); }, 2},
        TextCase{"InvalidField", [] { return RuleOperations::compareString(1, kInvalidField, "abc"); }, 2},
        TextCase{"StringsDiffer", [] { return RuleOperations::compareStrings(1, kText, kOther); }, 0},
        TextCase{"StringsEqual", [] { return RuleOperations::compareStrings(3, kText, kText); }, 0},
        TextCase{"StringsEmptyRight", [] { return RuleOperations::compareStrings(1, kText, kEmptyField); }, 2},
        TextCase{"ToValue", [] { return RuleOperations::compareStringToValue(3, "abc", kText); }, 0},
        TextCase{"DatesLess", [] { return RuleOperations::compareDates(2, kDay, kLater); }, 0},
        TextCase{"DatesGreaterFails", [] { return RuleOperations::compareDates(0, kDay, kLater); }, 2},
        TextCase{"DatesNotEqual", [] { return RuleOperations::compareDates(1, kDay, kLater); }, 0},
        TextCase{"DatesEqualSelf", [] { return RuleOperations::compareDates(3, kDay, kDay); }, 0},
        TextCase{"DateAbsentAnyCode", [] { return RuleOperations::compareDates(1, kNoDay, kLater); }, 2},
        TextCase{"DateAbsentBadCode", [] { return RuleOperations::compareDates(9, kDay, kNoDay); }, 2}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, PatternMatchesTheWholeText)
{
    const ZRVString plz("12345", false, false);
    const ZRVString kurz("1234a", false, false);
    // The pattern must cover the whole text, so 1234a fails [0-9]{5} on its last character.
    EXPECT_EQ(ops().matchesPattern(3, plz, "[0-9]{5}"), 0);
    EXPECT_EQ(ops().matchesPattern(3, kurz, "[0-9]{5}"), 2);
    EXPECT_EQ(ops().matchesPattern(3, plz, "[0-9]{4}"), 2); // no partial match
    // Code 12 inverts the answer: 0 when the text does not match, 2 when it does, and an empty
    // field still gives 2.
    EXPECT_EQ(ops().matchesPattern(12, kurz, "[0-9]{5}"), 0);
    EXPECT_EQ(ops().matchesPattern(12, plz, "[0-9]{5}"), 2);
    EXPECT_EQ(ops().matchesPattern(12, kEmptyField, "[0-9]{5}"), 2);
}

using List = std::vector<RtIdentifierTemplate>;

// call runs one set check on the shared store; expected is its int answer.
struct SetCase {
    const char* name;
    std::function<int(const RuleOperations&)> call;
    int expected;
};

// Instance 1: B1 rows 1-3 "100", "50", "100.00"; B2 row 1 "50"; T1 rows 1-2
// "X", "Y"; T2 row 1 "Y"; B3 row 2 dropped. The point is instance 1, row 1.
class RuleOpsSets : public RuleOpsTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(RuleOpsSets, AnswersAsTheTableSays)
{
    put("B1", 1, 1, "100");
    put("B1", 1, 2, "50");
    // Written with two decimals so the set checks can show it equals the 100 in row 1.
    put("B1", 1, 3, "100.00");
    put("B2", 1, 1, "50");
    put("T1", 1, 1, "X");
    put("T1", 1, 2, "Y");
    put("T2", 1, 1, "Y");
    drop("B3", 1, 2);
    EXPECT_EQ(GetParam().call(ops()), GetParam().expected);
}

// The case lambdas capture nothing, so their point lives at namespace scope.
const IterationState kP = point(1, 1);

// Absent fields can leave a check undecided: noValueInSet over T1 rows 1 and 5 gives 1 because row
// 5 could still hold Z, yet anyValueNotInSet over rows 1..99 answers 0 or 2. Numbers compare by
// value, so B1 rows 1..3 (100, 50, 100.00) all fall in {"100", "50.0"}, and rows 1 and 3 count as
// duplicates. A dropped field makes noValueInSet and noValueAmong answer 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsSets,
    ::testing::Values(
        SetCase{"ValueInSet",
                [](const RuleOperations& o) {
                    // This check takes a set of ZRVString values with their own flags, unlike the
                    // plain strings passed to the later set checks.
                    return o.isValueInSet(kP, at("T1", 1), {ZRVString("X", false, false)});
                },
                0},
        SetCase{"ValueNotInSet",
                [](const RuleOperations& o) {
                    return o.isValueInSet(kP, at("T1", 2), {ZRVString("X", false, false)});
                },
                2},
        SetCase{"AbsentValueInSet",
                [](const RuleOperations& o) { return o.isValueInSet(kP, at("T1", 5), {ZRVString("", true, false)}); },
                2},
        SetCase{"AnyNotInSetText",
                [](const RuleOperations& o) { return o.anyValueNotInSet(kP, {rows("T1", 1, 99)}, {"X"}); }, 0},
        SetCase{"AnyNotInSetAllIn",
                [](const RuleOperations& o) { return o.anyValueNotInSet(kP, {rows("T1", 1, 99)}, {"X", "Y"}); }, 2},
        SetCase{"AnyNotInSetNumbers",
                [](const RuleOperations& o) { return o.anyValueNotInSet(kP, {rows("B1", 1, 99)}, {"100", "50.0"}); },
                2},
        SetCase{"NoValueInSetAbsentOnes",
                [](const RuleOperations& o) { return o.noValueInSet(kP, {at("T1", 1), at("T1", 5)}, {"Z"}); }, 1},
        SetCase{"NoValueInSetAllPresent",
                [](const RuleOperations& o) { return o.noValueInSet(kP, {at("T1", 1), at("T1", 2)}, {"Z"}); }, 0},
        SetCase{"NoValueInSetHit",
                [](const RuleOperations& o) { return o.noValueInSet(kP, {at("T1", 1), at("T1", 5)}, {"X"}); }, 2},
        SetCase{"NoValueInSetDropped",
                [](const RuleOperations& o) { return o.noValueInSet(kP, {at("T1", 1), at("B3", 2)}, {"Z"}); }, 2},
        SetCase{"NoValueInSetNarrowedRows",
                [](const RuleOperations& o) { return o.noValueInSet(kP, {rows("T1", 1, 2)}, {"Z"}); }, 0},
        SetCase{"AmongTexts",
                [](const RuleOperations& o) { return o.anyValueAmong(kP, {at("T2", 1)}, {rows("T1", 1, 99)}); }, 0},
        SetCase{"AmongTextsNone",
                [](const RuleOperations& o) { return o.anyValueAmong(kP, {at("T1", 1)}, {at("T2", 1)}); }, 2},
        SetCase{"AmongEmptySecondList",
                [](const RuleOperations& o) { return o.anyValueAmong(kP, {at("T1", 1)}, {at("T2", 4)}); }, 2},
        SetCase{"AmongNumbers",
                [](const RuleOperations& o) { return o.anyValueAmong(kP, {at("B2", 1)}, {rows("B1", 1, 99)}); }, 0},
        SetCase{"DuplicateNumbers",
                [](const RuleOperations& o) { return o.hasDuplicateValues(kP, {at("B1", 1), at("B1", 3)}); }, 0},
        SetCase{"DuplicateOnePresent",
                [](const RuleOperations& o) { return o.hasDuplicateValues(kP, {at("B1", 1), at("B1", 5), at("B1", 6)}); },
                2},
        SetCase{"DuplicateTexts",
                [](const RuleOperations& o) { return o.hasDuplicateValues(kP, {rows("T1", 1, 99), at("T2", 1)}); }, 0},
        SetCase{"NoDuplicateTexts",
                [](const RuleOperations& o) { return o.hasDuplicateValues(kP, {rows("T1", 1, 99)}); }, 2},
        SetCase{"NoValueAmongComplete",
                [](const RuleOperations& o) { return o.noValueAmong(kP, {at("T1", 1)}, {at("T2", 1)}); }, 0},
        SetCase{"NoValueAmongWithAbsentInB",
                [](const RuleOperations& o) { return o.noValueAmong(kP, {at("T1", 1)}, {at("T2", 1), at("T2", 2)}); },
                1},
        SetCase{"NoValueAmongHit",
                [](const RuleOperations& o) { return o.noValueAmong(kP, {at("T1", 2)}, {at("T2", 1)}); }, 2},
        SetCase{"NoValueAmongDroppedInB",
                [](const RuleOperations& o) { return o.noValueAmong(kP, {at("T1", 1)}, {at("B3", 2)}); }, 2},
        SetCase{"AnyValueNotAmong",
                [](const RuleOperations& o) { return o.anyValueNotAmong(kP, {rows("T1", 1, 99)}, {at("T2", 1)}); }, 0},
        SetCase{"AnyValueNotAmongAbsentInB",
                [](const RuleOperations& o) {
                    // T1 row 1 holds X, which T2 row 1 (Y) lacks; the absent T2 row 3 could still
                    // hold X, so the answer is 1 rather than 0.
                    return o.anyValueNotAmong(kP, {rows("T1", 1, 99)}, {at("T2", 1), at("T2", 3)});
                },
                1},
        SetCase{"PrefixDiffers",
                [](const RuleOperations& o) { return o.firstTextPrefixDiffers(kP, {at("B1", 1), at("T1", 1)}); }, 0},
        SetCase{"PrefixEqual",
                [](const RuleOperations& o) { return o.firstTextPrefixDiffers(kP, {at("T2", 1), at("T1", 2)}); }, 2},
        SetCase{"PrefixOneField",
                [](const RuleOperations& o) { return o.firstTextPrefixDiffers(kP, {at("B1", 3), at("B1", 9)}); }, 2}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

} // namespace

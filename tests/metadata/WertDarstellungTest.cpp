/*
 * Tests `WertDarstellung`, built from a default decimal separator, `DarstellungsInformation`
 * settings and a completion year (2018 unless stated). Invalid settings must throw
 * `UngueltigeDarstellungsInformationException` carrying the text of the first rule broken, in the
 * order the cases pin down. Valid settings are checked for the decimal separator, the boolean
 * texts and the conversion switches. Dates are converted between the caller's dotted format and
 * the configured order and separator, in both directions, and the suite also covers ranges and the
 * allowed text lengths. `info` turns a list of key/value pairs into settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "metadata/WertDarstellung.h"
#include "runtime/Exceptions.h"

using namespace varnokrules_35_0;

namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

// Pairs are applied in order through `setWert`, so a key listed twice keeps its later value.
DarstellungsInformation info(const Settings& settings) {
    DarstellungsInformation d;
    for (const auto& s : settings) {
        d.setWert(s.first, s.second);
    }
    return d;
}

// The three date keys must be given together or not at all.
const char kAllOrNone[] =
    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
    "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";

struct InvalidCase {
    const char* name;
    Settings settings;
    const char* text;
};

class UngueltigeDarstellungTest : public ::testing::TestWithParam<InvalidCase> {};

// Built as a temporary only for its constructor checks. An exception of any other type escapes the
// catch and fails the test.
TEST_P(UngueltigeDarstellungTest, ThrowsTheFirstBrokenRule) {
    try {
        WertDarstellung(',', info(GetParam().settings), 2018);
        FAIL() << "accepted";
    } catch (const UngueltigeDarstellungsInformationException& e) {
        EXPECT_STREQ(e.what(), GetParam().text);
    }
}

// Single-key cases such as "BlankSeparator", "LongSeparator", "BadOrder" and "BadZerosValue"
// report their own rule rather than the all-or-none rule, so per-key checks run first. A two-byte
// separator is refused like two characters, and an empty range separator fails the one-character
// rule too. The last case shows the order check comes before the decimal check.
const InvalidCase kInvalid[] = {
    {"DecimalSemicolon", {{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
    {"DecimalEmpty", {{"DezimalTrenner", ""}}, "Ungueltiger Dezimaltrenner '' in Darstellungsinformation."},
    {"OnlyDateSeparator", {{"DatumTrenner", "-"}}, kAllOrNone},
    {"OnlyOrder", {{"DatumReihenfolge", "TMJ"}}, kAllOrNone},
    {"SameSeparators",
     {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}},
     "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
    {"ZerosWithoutSeparator",
     {{"DatumTrenner", ""}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}, {"DatumNullenOptional", "j"}},
     "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
    {"BadOrder", {{"DatumReihenfolge", "TTJ"}}, "Ungueltige Reihenfolge 'TTJ' fuer Datumsbestandteile."},
    {"BadZerosValue", {{"DatumNullenOptional", "ja"}},
     "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
    {"BlankSeparator", {{"DatumTrenner", " "}}, "Datumstrenner darf nicht das Leerzeichen sein"},
    {"LongSeparator", {{"DatumTrenner", "--"}}, "Datumstrenner darf nur ein Zeichen umfassen ('--')"},
    {"MultiByteSeparator", {{"DatumTrenner", "\xC2\xB7"}},
     "Datumstrenner darf nur ein Zeichen umfassen ('\xC2\xB7')"},
    {"LongRangeSeparator", {{"DatumBereichTrenner", "//"}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
    {"EmptyRangeSeparator", {{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
    {"OrderCheckedBeforeDecimal", {{"DatumReihenfolge", "XYZ"}, {"DezimalTrenner", ";"}},
     "Ungueltige Reihenfolge 'XYZ' fuer Datumsbestandteile."},
};

// Uses each case's `name` as the gtest name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, UngueltigeDarstellungTest, ::testing::ValuesIn(kInvalid),
                         [](const auto& info) { return std::string(info.param.name); });

// Without settings, the decimal separator is the constructor's ',' and `hasDezimalTrenner` is
// false. The boolean texts read "null", and both switches are off. Dates, formats and range
// separators pass through unchanged, and the completion year is still kept.
TEST(WertDarstellungTest, NoSettingsKeepsTheDataKindsWays) {
    const WertDarstellung d(',', DarstellungsInformation(), 2018);
    EXPECT_EQ(d.getDezimalTrenner(), ',');
    EXPECT_EQ(d.getStandardDezimalTrenner(), ',');
    EXPECT_FALSE(d.hasDezimalTrenner());
    EXPECT_TRUE(d.isDezimalKomma());
    EXPECT_EQ(d.getWertWahr(), "null");
    EXPECT_EQ(d.getWertFalsch(), "null");
    EXPECT_FALSE(d.isKonvertiereSteuernummer());
    EXPECT_FALSE(d.isKonvertiereEnumerationen());
    EXPECT_EQ(d.externalDatumFormat("dd.MM.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(d.convertDatumToInternal("1.2.2018", "d.M.yyyy", false), "1.2.2018");
    EXPECT_EQ(d.convertDatumToExternal("24.12.", "dd.MM.", false), "24.12.");
    EXPECT_EQ(d.convertDatumBereichToInternal("01.10-31.03", "dd.MM", "-", 1), "01.10-31.03");
    EXPECT_EQ(d.getDatumBereichTrenner("-"), "-");
    // The date layout reads every key as "null".
    EXPECT_EQ(d.getDatumsDarstellung().getDatumTrenner(), "null");
    EXPECT_EQ(d.getDatumsDarstellung().getDatumBereichTrennerText(), "null");
    EXPECT_TRUE(d.getDatumsDarstellung().getReihenfolge().empty());
    EXPECT_FALSE(d.getDatumsDarstellung().isNullenOptional());
    EXPECT_EQ(d.getDatumsDarstellung().getErgaenzungsjahr(), 2018);
}

// A configured '.' overrides the default while the standard separator stays ','. The switches
// accept only a lowercase "j". `dezimalTrennerRegex` maps 0 to an escaped dot and 1 to a comma,
// and throws `invalid_argument` for any other index.
TEST(WertDarstellungTest, OwnDecimalSeparatorAndSwitches) {
    const WertDarstellung d(',', info({{"DezimalTrenner", "."}, {"WertWahr", "J"}, {"WertFalsch", "N"},
                                       {"KonvertiereSteuernummer", "j"}, {"KonvertiereEnumerationen", "J"}}),
                            2018);
    EXPECT_EQ(d.getDezimalTrenner(), '.');
    EXPECT_EQ(d.getStandardDezimalTrenner(), ',');
    EXPECT_TRUE(d.hasDezimalTrenner());
    EXPECT_FALSE(d.isDezimalKomma());
    EXPECT_EQ(d.getWertWahr(), "J");
    EXPECT_EQ(d.getWertFalsch(), "N");
    EXPECT_TRUE(d.isKonvertiereSteuernummer());
    EXPECT_FALSE(d.isKonvertiereEnumerationen());  // only "j" switches on
    EXPECT_STREQ(WertDarstellung::dezimalTrennerRegex(0), "\\.");
    EXPECT_STREQ(WertDarstellung::dezimalTrennerRegex(1), ",");
    EXPECT_THROW(WertDarstellung::dezimalTrennerRegex(2), std::invalid_argument);
}

// `format` is the caller's pattern and `layout` the expected configured pattern. `extern_` and
// `intern` must convert into each other, and `teilbekannt` is passed to both conversions.
struct ConvertCase {
    const char* name;
    Settings settings;
    const char* format;
    const char* layout;
    const char* extern_;
    const char* intern;
    bool teilbekannt;
};

class DatumKonvertierungTest : public ::testing::TestWithParam<ConvertCase> {};

// The case must survive both directions, so a conversion that loses information fails one of the
// two checks.
TEST_P(DatumKonvertierungTest, LayoutAndBothDirections) {
    const ConvertCase& c = GetParam();
    const WertDarstellung d(',', info(c.settings), 2018);
    EXPECT_EQ(d.externalDatumFormat(c.format), c.layout);
    EXPECT_EQ(d.convertDatumToInternal(c.extern_, c.format, c.teilbekannt), c.intern);
    EXPECT_EQ(d.convertDatumToExternal(c.intern, c.format, c.teilbekannt), c.extern_);
}

// Year, month, day joined by '-', with '/' between the dates of a range.
const Settings kJmt = {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}};
// Day, month, year joined by '.', with leading zeros optional.
const Settings kTmjZeros = {
    {"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}, {"DatumNullenOptional", "j"}};

// "dd.MM.yyyy" becomes "yyyy-MM-dd", so "24.12.2018" maps to "2018-12-24". "dd.MM." becomes
// "MM-dd", dropping the trailing dot. With `teilbekannt` true, zero day or month parts are kept as
// zeros. Under `kTmjZeros` the layout is "d.M.yyyy", yet two-digit values stay unchanged.
const ConvertCase kConvert[] = {
    {"YearFirst", kJmt, "dd.MM.yyyy", "yyyy-MM-dd", "2018-12-24", "24.12.2018", false},
    {"DayMonthUsesYearOnlyForReading", kJmt, "dd.MM.", "MM-dd", "12-24", "24.12.", false},
    {"MonthOnly", kJmt, "MM", "MM", "05", "05", false},
    {"LeapDayOfCompletionYearOnly", kJmt, "dd.MM.yyyy", "yyyy-MM-dd", "2016-02-29", "29.02.2016", false},
    {"PartlyKnownStaysUnknown", kJmt, "dd.MM.yyyy", "yyyy-MM-dd", "0000-00-15", "15.00.0000", true},
    {"NoZerosSameWhenTwoDigits", kTmjZeros, "dd.MM.yyyy", "d.M.yyyy", "24.12.2018", "24.12.2018", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DatumKonvertierungTest, ::testing::ValuesIn(kConvert),
                         [](const auto& info) { return std::string(info.param.name); });

// Short parts are read and padded, so "1.2.2018" becomes "01.02.2018". Writing out keeps the two
// digits, and a non-digit part throws `runtime_error`.
TEST(WertDarstellungTest, WithoutLeadingZerosReadsShortAndWritesTwoDigits) {
    const WertDarstellung d(',', info(kTmjZeros), 2018);
    EXPECT_EQ(d.convertDatumToInternal("1.2.2018", "dd.MM.yyyy", false), "01.02.2018");
    EXPECT_EQ(d.convertDatumToExternal("01.02.2018", "dd.MM.yyyy", false), "01.02.2018");
    EXPECT_THROW(d.convertDatumToInternal("x.2.2018", "dd.MM.yyyy", false), std::runtime_error);
}

// With '.' and day before month (TMJ or JTM), "dd.MM" counts as a dotted date without year. Month
// first (MTJ) or a '/' separator does not count. Reading accepts "24.12" with or without a
// trailing dot and stores "24.12."; writing drops the dot again.
TEST(WertDarstellungTest, DotLayoutWithoutYear) {
    const WertDarstellung tmj(',', info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"},
                                         {"DatumReihenfolge", "TMJ"}}),
                              2018);
    EXPECT_EQ(tmj.externalDatumFormat("dd.MM."), "dd.MM");
    EXPECT_TRUE(tmj.isPunktDatumOhneJahr("dd.MM"));
    EXPECT_FALSE(tmj.isPunktDatumOhneJahr("dd.MM.yyyy"));
    EXPECT_EQ(tmj.convertDatumToInternal("24.12", "dd.MM.", false), "24.12.");
    EXPECT_EQ(tmj.convertDatumToInternal("24.12.", "dd.MM.", false), "24.12.");
    EXPECT_EQ(tmj.convertDatumToExternal("24.12.", "dd.MM.", false), "24.12");
    const WertDarstellung mtj(',', info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"},
                                         {"DatumReihenfolge", "MTJ"}}),
                              2018);
    EXPECT_FALSE(mtj.isPunktDatumOhneJahr("MM.dd"));
    const WertDarstellung jtm(',', info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"},
                                         {"DatumReihenfolge", "JTM"}}),
                              2018);
    EXPECT_TRUE(jtm.isPunktDatumOhneJahr("dd.MM"));
    const WertDarstellung slash(',', info({{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"},
                                           {"DatumReihenfolge", "TMJ"}}),
                                2018);
    EXPECT_FALSE(slash.isPunktDatumOhneJahr("dd/MM"));
}

TEST(WertDarstellungTest, RangesInTheCallersLayout) {
    const WertDarstellung d(',', info(kJmt), 2018);
    // The caller's range separator "-" is replaced by the configured "/".
    EXPECT_EQ(d.getDatumBereichTrenner("-"), "/");
    // Each date is reordered from month-day to day.month, and "/" becomes the caller's "-":
    // "10-01/03-31" turns into "01.10-31.03".
    EXPECT_EQ(d.convertDatumBereichToInternal("10-01/03-31", "dd.MM", "-", 1), "01.10-31.03");
    EXPECT_EQ(d.convertDatumBereichToExternal("01.10-31.03", "dd.MM", "-", 1), "10-01/03-31");
    EXPECT_EQ(d.convertDatumBereichToInternal("2017-10-01/2018-03-31", "dd.MM.yyyy", "-", 0),
              "01.10.2017-31.03.2018");
    // 29 February of the following year exists only when that year is a leap year
    const WertDarstellung d2015(',', info(kJmt), 2015);
    EXPECT_EQ(d2015.convertDatumBereichToInternal("03-01/02-29", "dd.MM", "-", 1), "01.03-29.02");
    EXPECT_THROW(d.convertDatumBereichToInternal("03-01/02-29", "dd.MM", "-", 1), std::out_of_range);
}

// Without settings "dd.MM.yyyy" is fixed at 10, and a "dd.MM" range is 5+1+5 = 11. With optional
// zeros the shortest date is "1.2.2018" at 8, and the range bounds are 3+1+3 = 7 and 6+1+6 = 13.
TEST(WertDarstellungTest, LengthsOfDateTextsInTheCallersLayout) {
    const WertDarstellung ohne(',', DarstellungsInformation(), 2018);
    EXPECT_EQ(ohne.getDatumsDarstellung().getMinDatumLaenge("dd.MM.yyyy"), 10u);
    EXPECT_EQ(ohne.getDatumsDarstellung().getMaxDatumLaenge("dd.MM.yyyy"), 10u);
    EXPECT_EQ(ohne.getDatumsDarstellung().getMaxDatumBereichLaenge("dd.MM", "-"), 11u);
    const WertDarstellung zeros(',', info(kTmjZeros), 2018);
    EXPECT_EQ(zeros.getDatumsDarstellung().getMinDatumLaenge("dd.MM.yyyy"), 8u);
    EXPECT_EQ(zeros.getDatumsDarstellung().getMaxDatumLaenge("dd.MM.yyyy"), 10u);
    // "d.M" may be written "dd.MM." : two digits each and the trailing dot
    EXPECT_EQ(zeros.getDatumsDarstellung().getMinDatumLaenge("dd.MM."), 3u);
    EXPECT_EQ(zeros.getDatumsDarstellung().getMaxDatumLaenge("dd.MM."), 6u);
    EXPECT_EQ(zeros.getDatumsDarstellung().getMinDatumBereichLaenge("dd.MM", "-"), 7u);
    EXPECT_EQ(zeros.getDatumsDarstellung().getMaxDatumBereichLaenge("dd.MM", "-"), 13u);
}

}  // namespace

/*
 * Checks the tax-number service against one published example number per Land and against
 * malformed input. A parameterised suite runs four tests per example: conversion to the printed
 * form, reading the printed form back through the Land's format, the negative pattern, and a
 * twelve-position check-digit procedure. Local helpers rebuild the surface regex and the
 * check-digit arithmetic, so the service's format and procedure objects are tested from outside.
 * Further tests cover the Land table, unknown Laender, tax-office addresses and country codes.
 */
#include "host/standin/SteuernummerService.h"
#include "host/standin/SteuernummerTabelle.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

// Published example numbers of the Laender: federal form and printed form.
struct Beispiel {
    const char* land;
    const char* bund;
    const char* gedruckt;
};

// Each federal number has 13 digits: a four-digit tax office, a fixed 0, seven digits for district
// and distinguishing number, and a check digit. The first two digits select the Land.
const Beispiel kBeispiele[] = {
    {"BW", "2893081508152", "93815/08152"},   {"BY", "9181081508155", "181/815/08155"},
    {"BE", "1121081508150", "21/815/08150"},  {"BB", "3048081508155", "048/815/08155"},
    {"HB", "2475081508152", "75 815 08152"},  {"HH", "2202081508156", "02/815/08156"},
    {"HE", "2613081508153", "013 815 08153"}, {"MV", "4079081508151", "079/815/08151"},
    {"NI", "2324081508151", "24/815/08151"},  {"NW", "5133081508159", "133/8150/8159"},
    {"RP", "2722081508154", "22/815/0815/4"}, {"SL", "1010081508182", "010/815/08182"},
    {"SN", "3201012312340", "201/123/12340"}, {"ST", "3101081508154", "101/815/08154"},
    {"SH", "2129081508158", "29 815 08158"},  {"TH", "4151081508156", "151/815/08156"},
};

class SteuernummerBeispiel : public testing::TestWithParam<Beispiel> {
protected:
    standin::SteuernummerService service;
    // Takes the first two digits of the federal form, for example 28 from "2893081508152".
    int landnummer() const { return std::stoi(std::string(GetParam().bund).substr(0, 2)); }
};

// The surface-form pattern exactly as the tax-number check builds it from the format.
std::string oberflaechenMuster(const iface::ISteuernummerFormat& f) {
    // The order is prefix, office digits, first separator, district digits, second separator,
    // distinguishing-number digits, third separator, one check digit, then "@" and two digits;
    // each digit run is a capture group.
    return f.getPraefix() + "([0-9]{" + std::to_string(f.getStellenFinanzamt()) + "})" + f.getTrenner1() +
           "([0-9]{" + std::to_string(f.getStellenBezirk()) + "})" + f.getTrenner2() + "([0-9]{" +
           std::to_string(f.getStellenUnterscheidungsnummer()) + "})" + f.getTrenner3() + "([0-9]{1})@([0-9]{2})";
}

// Repeats the digit sum until one digit remains: 16 gives 7, and 99 gives 18 and then 9.
int quersumme(int x) {
    while (x >= 10) {
        int s = 0;
        for (; x > 0; x /= 10) s += x % 10;
        x = s;
    }
    return x;
}

// The four check-digit procedures as the tax-number check applies them.
bool pruefzifferStimmt(const std::string& nr, const iface::IPruefziffernverfahren& v) {
    const auto& f = v.getFaktoren();
    const auto& s = v.getSummanden();
    // The check digit is the thirteenth character, and only the twelve before it are weighted.
    const int c = nr[12] - '0';
    int summe = 0;
    if (v.getName() == "11er-Verfahren" || v.getName() == "11er-Verfahren-NRW") {
        for (int i = 0; i < 12; ++i) summe += f[i] * (nr[i] - '0');
        // The NRW variant takes the remainder itself as the check digit. The plain variant takes
        // 11 minus the remainder, or 0 for remainder 0, so remainder 1 yields 10, which matches no
        // digit.
        if (v.getName() == "11er-Verfahren-NRW") return summe % 11 == c;
        const int erwartet = summe % 11 == 0 ? 0 : 11 - summe % 11;
        return erwartet == c;
    }
    if (v.getName() == "2er-Verfahren") {
        // Each digit is shifted by its summand modulo 10, multiplied by its factor and reduced to
        // one digit. The check digit tops the total up to the next multiple of 10: a total of 43
        // needs 7.
        for (int i = 0; i < 12; ++i) summe += quersumme(((s[i] + nr[i] - '0') % 10) * f[i]);
        return (summe % 10 == 0 ? 0 : 10 - summe % 10) == c;
    }
    // Any other procedure name, including an empty one, counts as a mismatch.
    return false;
}

} // namespace

TEST_P(SteuernummerBeispiel, ConvertsToThePrintedForm) {
    std::string gedruckt;
    // A return of 0 means success, and the printed form arrives in the output argument.
    ASSERT_EQ(service.convertSteuernummer(GetParam().bund, gedruckt), 0);
    EXPECT_EQ(gedruckt, GetParam().gedruckt);
}

TEST_P(SteuernummerBeispiel, FormatReadsThePrintedFormBack) {
    std::unique_ptr<iface::ISteuernummerFormat> format(service.getFormatierung(landnummer()));
    const std::string code = std::string(GetParam().bund).substr(0, 2);
    std::smatch m;
    // The surface pattern ends with "@" and the two-digit Land code, so the printed form gets that
    // suffix before matching.
    const std::string eingabe = std::string(GetParam().gedruckt) + "@" + code;
    ASSERT_TRUE(std::regex_match(eingabe, m, std::regex(oberflaechenMuster(*format)))) << oberflaechenMuster(*format);
    // The format holds only the trailing office digits, and the leading ones come from the Land
    // code. With three office digits, one code digit is kept: "9" from "91" before "181" gives
    // office 9181.
    const std::string finanzamt = code.substr(0, 4 - format->getStellenFinanzamt()) + m[1].str();
    // Rebuilding the federal form puts the fixed 0 after the office, then the district,
    // distinguishing number and check digit.
    EXPECT_EQ(finanzamt + "0" + m[2].str() + m[3].str() + m[4].str(), GetParam().bund);
    EXPECT_TRUE(service.isFinanzamt(std::stoi(finanzamt)));
    // District and distinguishing number together take seven digits in the federal form.
    EXPECT_EQ(format->getStellenBezirk() + format->getStellenUnterscheidungsnummer(), 7);
}

TEST_P(SteuernummerBeispiel, NegativePatternCatchesZeroDistinguishingNumberOnly) {
    // Each known Land must supply exactly one negative pattern, and the valid example must not
    // match it.
    const auto muster = service.getNegativMuster(landnummer());
    ASSERT_EQ(muster.size(), 1u);
    const std::regex negativ(muster[0].first);
    EXPECT_FALSE(std::regex_match(std::string(GetParam().bund), negativ));
    std::unique_ptr<iface::ISteuernummerFormat> format(service.getFormatierung(landnummer()));
    std::string null = GetParam().bund;
    // Zeroes the distinguishing number, which sits just before the check digit. With four such
    // digits, positions 8 to 11 become "0000", and the pattern must then match.
    null.replace(12 - format->getStellenUnterscheidungsnummer(), format->getStellenUnterscheidungsnummer(),
                 std::string(format->getStellenUnterscheidungsnummer(), '0'));
    EXPECT_TRUE(std::regex_match(null, negativ)) << null;
}

TEST_P(SteuernummerBeispiel, EveryLandHasAProcedureOfTwelvePositions) {
    const standin::LandDaten* land = standin::findeLand(landnummer());
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(std::string(land->kuerzel), GetParam().land);
    // The arguments after the Land number are fixed at -1 and 815 for every Land here.
    std::unique_ptr<iface::IPruefziffernverfahren> verfahren(service.getPruefziffernverfahren(landnummer(), -1, 815));
    EXPECT_EQ(verfahren->getFaktoren().size(), 12u);
    EXPECT_EQ(verfahren->getSummanden().size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Laender, SteuernummerBeispiel, testing::ValuesIn(kBeispiele),
                         [](const testing::TestParamInfo<Beispiel>& info) { return std::string(info.param.land); });

// Only where the procedure assignment is confirmed by the Land's example number.
TEST(SteuernummerService, ConfirmedProceduresAcceptTheExampleAndRejectOtherCheckDigits) {
    standin::SteuernummerService service;
    int geprueft = 0;
    for (const Beispiel& beispiel : kBeispiele) {
        const int landnummer = std::stoi(std::string(beispiel.bund).substr(0, 2));
        // Laender whose procedure is not confirmed are skipped. Seven are confirmed, as the final
        // count demands.
        if (!standin::findeLand(landnummer)->verfahrenBestaetigt) continue;
        ++geprueft;
        std::unique_ptr<iface::IPruefziffernverfahren> verfahren(service.getPruefziffernverfahren(landnummer, -1, 815));
        std::string nr = beispiel.bund;
        EXPECT_TRUE(pruefzifferStimmt(nr, *verfahren)) << beispiel.land << " " << verfahren->getName();
        for (int anders = 1; anders < 10; ++anders) {
            // Adding 1 to 9 modulo 10 visits each of the other nine digits once, so a 2 becomes 3,
            // 4 and so on up to 1, and every one must fail.
            nr[12] = static_cast<char>('0' + (beispiel.bund[12] - '0' + anders) % 10);
            EXPECT_FALSE(pruefzifferStimmt(nr, *verfahren)) << beispiel.land << " " << nr;
        }
    }
    EXPECT_EQ(geprueft, 7);
}

TEST(SteuernummerService, EveryLandAppearsOnceWithItsNumbers) {
    standin::SteuernummerService service;
    // The table holds sixteen Laender, and the loop checks that no number from 0 to 99 belongs to
    // two of them.
    EXPECT_EQ(standin::laenderTabelle().size(), 16u);
    for (int nr = 0; nr < 100; ++nr) {
        int treffer = 0;
        for (const auto& land : standin::laenderTabelle()) {
            for (int n : land.landnummern) treffer += n == nr;
        }
        EXPECT_LE(treffer, 1) << nr;
    }
    EXPECT_EQ(service.getLandText(28), "Baden-Württemberg");
    EXPECT_EQ(service.getLandText(92), "Bayern");
    // 29 belongs to no Land, so its name is empty.
    EXPECT_EQ(service.getLandText(29), "");
}

TEST(SteuernummerService, UnknownLandAndMalformedNumbersFail) {
    standin::SteuernummerService service;
    std::string ergebnis = "unveraendert";
    // Rejected are an unknown Land 29, twelve and fourteen digits, a fifth digit other than 0, a
    // letter O in place of a zero, and empty input. None of them may touch the output string.
    for (const char* nr : {"2993081508152", "289308150815", "28930815081522", "2893181508152", "28930815O8152", ""}) {
        EXPECT_NE(service.convertSteuernummer(nr, ergebnis), 0) << nr;
    }
    EXPECT_EQ(ergebnis, "unveraendert");

    // For an unknown Land the service still returns objects, but empty ones: no office digits, no
    // prefix, no procedure name and no negative patterns.
    std::unique_ptr<iface::ISteuernummerFormat> format(service.getFormatierung(29));
    EXPECT_EQ(format->getStellenFinanzamt(), 0);
    EXPECT_EQ(format->getPraefix(), "");
    std::unique_ptr<iface::IPruefziffernverfahren> verfahren(service.getPruefziffernverfahren(29, 2901, 1));
    EXPECT_EQ(verfahren->getName(), "");
    EXPECT_TRUE(service.getNegativMuster(29).empty());
    // 2999 fails for its unknown Land, and 289 and 28930 fail on length, since an office number
    // has four digits.
    EXPECT_FALSE(service.isFinanzamt(2999));
    EXPECT_FALSE(service.isFinanzamt(289));
    EXPECT_FALSE(service.isFinanzamt(28930));
}

TEST(SteuernummerService, TaxOfficeAddressFillsOnlyGivenPlaces) {
    standin::SteuernummerService service;
    std::string name1, name2, ort = "x", land;
    // Null pointers mark outputs to skip, and the given ones are filled on success.
    EXPECT_EQ(service.getFinanzamtAdresse("9181", &name1, &name2, nullptr, nullptr, &ort, &land), 0);
    EXPECT_EQ(name1 + " " + name2, "Finanzamt 9181");
    EXPECT_EQ(land, "Bayern");
    std::string unberuehrt = "bleibt";
    // On failure, whether from an unknown Land, a non-digit or empty input, the output string
    // keeps its old value.
    EXPECT_NE(service.getFinanzamtAdresse("2999", &unberuehrt, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_NE(service.getFinanzamtAdresse("91a1", &unberuehrt, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_NE(service.getFinanzamtAdresse("", &unberuehrt, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(unberuehrt, "bleibt");
}

TEST(SteuernummerService, CountryCodesAreIsoAlpha2) {
    standin::SteuernummerService service;
    // Only upper-case two-letter codes on the ISO 3166-1 list pass. Lower case, wrong length,
    // empty text, XX and ZZ fail.
    for (const char* k : {"DE", "AT", "CH", "AD", "ZW", "US"}) EXPECT_TRUE(service.isLaenderkuerzel(k)) << k;
    for (const char* k : {"de", "XX", "D", "DEU", "", "ZZ"}) EXPECT_FALSE(service.isLaenderkuerzel(k)) << k;
}

#pragma once

#include <string>
#include <vector>

namespace quor::plugin2::standin {

// Check-digit procedure: name and one factor and summand per digit position
// 1..12 of the 13-digit federal form.
struct PruefverfahrenDaten {
    const char* name;
    int faktoren[12];
    int summanden[12];
};

// Tax-number data of one Land.
struct LandDaten {
    const char* kuerzel;
    const char* name;
    // Land numbers: the first two digits of the Land's federal tax-office numbers.
    std::vector<int> landnummern;
    // Surface form: prefix, F tax-office digits, separator, B district digits,
    // separator, U distinguishing digits, separator, check digit (literal texts).
    const char* praefix;
    int stellenFinanzamt;
    const char* trenner1;
    int stellenBezirk;
    const char* trenner2;
    int stellenUnterscheidung;
    const char* trenner3;
    const PruefverfahrenDaten* verfahren;
    // False where the procedure assignment could not be confirmed against a
    // published example number of the Land.
    bool verfahrenBestaetigt;
};

// The 16 Laender.
const std::vector<LandDaten>& laenderTabelle();
// The Land of a Land number, or null.
const LandDaten* findeLand(int landnummer);
// Whether the text is an ISO 3166-1 alpha-2 country code.
bool istLaenderkuerzel(const std::string& kuerzel);
// Texts a generated tele-number must not contain.
const std::vector<std::string>& teleNummerSperrliste();

} // namespace quor::plugin2::standin

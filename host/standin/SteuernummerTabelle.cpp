#include "host/standin/SteuernummerTabelle.h"

#include <cstring>

// The stand-in host's tax-number data of the German Laender, in one place.
//
// Surface forms are the Laender's published tax-number layouts; the 13-digit
// federal form is always: two-digit Land number (for Bavaria and North
// Rhine-Westphalia one digit plus the first tax-office digit), the rest of the
// four-digit federal tax-office number, "0", district and distinguishing
// number (7 digits together), check digit.

namespace quor::plugin2::standin {
namespace {

// Positions 3-4 (tax office) and 6-12 (district and distinguishing number);
// the Land digits and position 5 do not count.
const PruefverfahrenDaten kZweierVerfahren = {
    "2er-Verfahren",
    {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
    {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1},
};
const PruefverfahrenDaten kElferVerfahren = {
    "11er-Verfahren",
    {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Positions 2-4 (three tax-office digits) and 6-12.
const PruefverfahrenDaten kElferVerfahrenNrw = {
    "11er-Verfahren-NRW",
    {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// clang-format off
const std::vector<LandDaten> kLaender = {
//   Kuerzel Name                       Land numbers            Prefix F  Sep1 B  Sep2 U  Sep3 Procedure             confirmed
    {"BW", "Baden-Württemberg",         {28},                   "",  2, "",  3, "/", 4, "",  &kZweierVerfahren,   true},
    {"BY", "Bayern",                    {91, 92},               "",  3, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
    {"BE", "Berlin",                    {11},                   "",  2, "/", 3, "/", 4, "",  &kZweierVerfahren,   true},
    {"BB", "Brandenburg",               {30},                   "0", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   true},
    {"HB", "Bremen",                    {24},                   "",  2, " ", 3, " ", 4, "",  &kElferVerfahren,    false},
    {"HH", "Hamburg",                   {22},                   "",  2, "/", 3, "/", 4, "",  &kElferVerfahren,    false},
    {"HE", "Hessen",                    {26},                   "0", 2, " ", 3, " ", 4, "",  &kZweierVerfahren,   true},
    {"MV", "Mecklenburg-Vorpommern",    {40},                   "0", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
    {"NI", "Niedersachsen",             {23},                   "",  2, "/", 3, "/", 4, "",  &kElferVerfahren,    true},
    {"NW", "Nordrhein-Westfalen",       {51, 52, 53, 54, 55, 56}, "", 3, "/", 4, "/", 3, "",  &kElferVerfahrenNrw, true},
    {"RP", "Rheinland-Pfalz",           {27},                   "",  2, "/", 3, "/", 4, "/", &kElferVerfahren,    false},
    {"SL", "Saarland",                  {10},                   "0", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
    {"SN", "Sachsen",                   {32},                   "2", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
    {"ST", "Sachsen-Anhalt",            {31},                   "1", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
    {"SH", "Schleswig-Holstein",        {21},                   "",  2, " ", 3, " ", 4, "",  &kZweierVerfahren,   true},
    {"TH", "Thüringen",                 {41},                   "1", 2, "/", 3, "/", 4, "",  &kZweierVerfahren,   false},
};
// clang-format on

// ISO 3166-1 alpha-2, taken from the iso-codes list.
const char* const kLaenderkuerzel =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE "
    "BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ CA CC CD "
    "CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM "
    "DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GB GD GE GF "
    "GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU "
    "ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN "
    "KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME "
    "MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA "
    "NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM "
    "PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI "
    "SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK "
    "TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI "
    "VN VU WF WS YE YT ZA ZM ZW ";

const std::vector<std::string> kTeleNummerSperrliste = {"SS", "SA", "SD", "KZ", "NS", "HJ", "HH", "AH", "88", "18"};

} // namespace

const std::vector<LandDaten>& laenderTabelle() { return kLaender; }

const LandDaten* findeLand(int landnummer) {
    for (const auto& land : kLaender) {
        for (int nummer : land.landnummern) {
            if (nummer == landnummer) return &land;
        }
    }
    return nullptr;
}

bool istLaenderkuerzel(const std::string& kuerzel) {
    if (kuerzel.size() != 2) return false;
    for (const char* p = kLaenderkuerzel; *p; p += 3) {
        if (p[0] == kuerzel[0] && p[1] == kuerzel[1]) return true;
    }
    return false;
}

const std::vector<std::string>& teleNummerSperrliste() { return kTeleNummerSperrliste; }

} // namespace quor::plugin2::standin

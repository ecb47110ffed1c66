/*
 * Answers tax-number queries from the Land table without holding state. Each method finds the Land
 * by its number through findeLand and copies or derives values from that row. Format and
 * check-digit procedure come back as newly allocated objects of two local classes that only hold
 * copied fields; an unknown Land gives zero counts and empty texts. Office numbers and 13-digit
 * federal numbers are checked for length and digits before std::stoi, so it never sees a
 * non-digit.
 */
#include "host/standin/SteuernummerService.h"

#include "host/standin/SteuernummerTabelle.h"

#include <algorithm>
#include <cstring>

namespace quor::plugin2::standin {
namespace {

class Format : public iface::ISteuernummerFormat {
public:
    int stellenBezirk = 0;
    int stellenFinanzamt = 0;
    int stellenGesamt = 0;
    int stellenUnterscheidung = 0;
    std::string praefix, trenner1, trenner2, trenner3;

    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getStellenGesamt() const override { return stellenGesamt; }
    int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidung; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }
};

class Verfahren : public iface::IPruefziffernverfahren {
public:
    std::string name;
    std::vector<int> faktoren, summanden;

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

// The format texts go into regular expressions unchanged, so literal
// characters with a meaning there are escaped.
std::string alsRegex(const char* literal) {
    std::string ergebnis;
    for (const char* p = literal; *p; ++p) {
        // For example, "a.b" becomes "a\.b"; the table's "/" and " " pass through unchanged.
        if (std::strchr("\\^$.|?*+()[]{}", *p)) ergebnis += '\\';
        ergebnis += *p;
    }
    return ergebnis;
}

bool nurZiffern(const std::string& text) {
    // True for the empty string; both callers check the length first.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

iface::ISteuernummerFormat* SteuernummerService::getFormatierung(int land) const {
    auto* format = new Format;
    if (const LandDaten* daten = findeLand(land)) {
        format->stellenBezirk = daten->stellenBezirk;
        format->stellenFinanzamt = daten->stellenFinanzamt;
        format->stellenUnterscheidung = daten->stellenUnterscheidung;
        // Counts prefix, office, district and distinguishing digits plus one check digit, but no
        // separators: Berlin gives 0+2+3+4+1 = 10, and Brandenburg with prefix "0" gives 11.
        format->stellenGesamt = static_cast<int>(std::strlen(daten->praefix)) + daten->stellenFinanzamt +
                                daten->stellenBezirk + daten->stellenUnterscheidung + 1;
        format->praefix = alsRegex(daten->praefix);
        format->trenner1 = alsRegex(daten->trenner1);
        format->trenner2 = alsRegex(daten->trenner2);
        format->trenner3 = alsRegex(daten->trenner3);
    }
    return format;
}

// The office and district arguments are ignored, so the procedure depends on the Land alone. An
// unknown Land gives an empty name and empty vectors.
iface::IPruefziffernverfahren* SteuernummerService::getPruefziffernverfahren(int land, int, int) const {
    auto* verfahren = new Verfahren;
    const LandDaten* daten = findeLand(land);
    if (daten && daten->verfahren) {
        verfahren->name = daten->verfahren->name;
        verfahren->faktoren.assign(std::begin(daten->verfahren->faktoren), std::end(daten->verfahren->faktoren));
        verfahren->summanden.assign(std::begin(daten->verfahren->summanden),
                                    std::end(daten->verfahren->summanden));
    }
    return verfahren;
}

int SteuernummerService::getFinanzamtAdresse(const std::string& finanzamt, std::string* name1,
                                             std::string* name2, std::string* strasse, std::string* plz,
                                             std::string* ort, std::string* land) const {
    // The length and digit checks come before std::stoi so it cannot throw. isFinanzamt then
    // requires a known Land in the first two digits.
    if (finanzamt.size() != 4 || !nurZiffern(finanzamt) || !isFinanzamt(std::stoi(finanzamt))) return 1;
    // Not null, because isFinanzamt just found a Land for the same two digits.
    const LandDaten* daten = findeLand(std::stoi(finanzamt.substr(0, 2)));
    if (name1) *name1 = "Finanzamt";
    // The office number itself fills the second name line; street, postcode and town are emptied.
    if (name2) *name2 = finanzamt;
    if (strasse) strasse->clear();
    if (plz) plz->clear();
    if (ort) ort->clear();
    if (land) *land = daten->name;
    return 0;
}

std::vector<iface::NegativMuster> SteuernummerService::getNegativMuster(int land) const {
    std::vector<iface::NegativMuster> muster;
    if (const LandDaten* daten = findeLand(land)) {
        // Matches the 13-digit federal form whose distinguishing digits are all zero. For U 4 that
        // is 8 digits, 4 zeros and the check digit; for North Rhine-Westphalia's U 3 it is 9, 3
        // and 1.
        const int vorher = 12 - daten->stellenUnterscheidung;
        muster.emplace_back("[0-9]{" + std::to_string(vorher) + "}0{" +
                                std::to_string(daten->stellenUnterscheidung) + "}[0-9]",
                            "Unterscheidungsnummer nur aus Nullen");
    }
    return muster;
}

std::string SteuernummerService::getLandText(int land) const {
    const LandDaten* daten = findeLand(land);
    return daten ? daten->name : std::string();
}

bool SteuernummerService::isFinanzamt(int finanzamt) const {
    // The first two digits select the Land: 9201 gives 92, which is Bayern.
    return finanzamt >= 1000 && finanzamt <= 9999 && findeLand(finanzamt / 100) != nullptr;
}

bool SteuernummerService::isLaenderkuerzel(const std::string& kuerzel) const {
    return istLaenderkuerzel(kuerzel);
}

std::vector<std::string> SteuernummerService::getTeleNummerSperrliste() const { return teleNummerSperrliste(); }

int SteuernummerService::convertSteuernummer(const std::string& steuernummer, std::string& ergebnis) const {
    // Index 4 of the federal form is always "0" in the table's layout.
    if (steuernummer.size() != 13 || !nurZiffern(steuernummer) || steuernummer[4] != '0') return 1;
    const LandDaten* daten = findeLand(std::stoi(steuernummer.substr(0, 2)));
    if (!daten) return 1;
    const std::size_t f = static_cast<std::size_t>(daten->stellenFinanzamt);
    const std::size_t b = static_cast<std::size_t>(daten->stellenBezirk);
    const std::size_t u = static_cast<std::size_t>(daten->stellenUnterscheidung);
    // Worked example for Berlin (F 2, B 3, U 4): "1121081508150" gives "21" from indices 2-3,
    // "815" from 5-7, "0815" from 8-11 and check digit "0", so "21/815/08150". With F 3 the office
    // digits start at index 1.
    ergebnis = daten->praefix + steuernummer.substr(4 - f, f) + daten->trenner1 + steuernummer.substr(5, b) +
               daten->trenner2 + steuernummer.substr(5 + b, u) + daten->trenner3 + steuernummer.substr(12, 1);
    return 0;
}

} // namespace quor::plugin2::standin

/*
 * Fakes the host's tax-number data from a map of per-Land rows, so format and check-digit logic
 * can run against known formats and procedures. Most getters first consult the set of operation
 * names that should fail, then copy the requested Land's row into a private member and return a
 * pointer or reference to that member, so a returned object is overwritten by the next call of the
 * same getter. A Land missing from the map raises std::runtime_error. The procedure getter also
 * records its arguments and counts its calls, and beispielHost builds a ready host with four
 * formats.
 */
#pragma once
// Table-driven stand-in for the host's tax-number data. Each Land is one
// row; tests change rows or switch on failures to reach the error paths.
#include "formats/IDefdatenSteuernummer.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
namespace test {

// Defaults are the Land 91 layout of beispielHost: three Finanzamt and three Bezirk digits, four
// Unterscheidungsnummer digits, '/' as the first two separators, empty prefix and third separator;
// the other Laender change only the fields that differ.
struct FakeFormatierung : IFormatierung {
    int bezirk = 3, finanzamt = 3, zahl3 = 0, unterscheidung = 4;
    std::string praefix, trenner1 = "/", trenner2 = "/", trenner3;
    int getStellenBezirk() const override { return bezirk; }
    int getStellenFinanzamt() const override { return finanzamt; }
    int getZahlwert3() const override { return zahl3; }
    int getStellenUnterscheidungsnummer() const override { return unterscheidung; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }
};

// A check-digit procedure as a name with per-position factors and, in beispielHost only for the
// 2er-Verfahren, per-position addends.
struct FakeVerfahren : IPruefziffernverfahrenDefinition {
    std::string name;
    std::vector<int> faktoren, summanden;
    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

// Never filled, so getFinanzamtAdresse answers with four empty parts for any office.
struct FakeAdresse : IFinanzamtAdresse {
    std::string teile[4];
    const std::string& getAdressteil1() const override { return teile[0]; }
    const std::string& getAdressteil2() const override { return teile[1]; }
    const std::string& getAdressteil3() const override { return teile[2]; }
    const std::string& getAdressteil4() const override { return teile[3]; }
};

// One Land of the fake host.
struct FakeLand {
    FakeFormatierung formatierung;
    FakeVerfahren verfahren;
    NegativmusterListe negativmuster;
};

// The error raised when a test asks the fake to fail.
struct HostFehler : std::runtime_error {
    HostFehler() : std::runtime_error("Fehler im Host") {}
};

class FakeDefdatenSteuernummer : public IDefdatenSteuernummer {
public:
    // Rows keyed by Land code; asking for a code not in the map throws std::runtime_error("Land
    // unbekannt") rather than answering with a default row.
    std::map<int, FakeLand> laender;
    // Numbers that isBundesfinanzamtsnummer accepts; any other number is answered with false.
    std::set<int> finanzaemter;
    std::set<std::string> laenderkuerzel;
    // Operation names ("getFormatierung", ...) that throw HostFehler.
    std::set<std::string> wirft;
    // Arguments of the last procedure request (Land, office, district).
    int letzterLand = 0, letztesFinanzamt = 0, letzterBezirk = 0;
    // Incremented before the Land is looked up, so a call for an unknown Land still counts and
    // records its arguments, while a call failed through wirft counts nothing.
    int aufrufeVerfahren = 0;

    const IFormatierung* getFormatierung(int land) override {
        pruefe("getFormatierung");
        // The row is copied, so a later change to laender does not alter an answer already handed
        // out, but the next getFormatierung call does.
        formatierung_ = zeile(land).formatierung;
        return &formatierung_;
    }
    bool isBundesfinanzamtsnummer(int finanzamt) override {
        pruefe("isBundesfinanzamtsnummer");
        return finanzaemter.count(finanzamt) != 0;
    }
    const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) override {
        pruefe("getPruefziffernverfahren");
        letzterLand = land;
        letztesFinanzamt = finanzamt;
        letzterBezirk = bezirk;
        ++aufrufeVerfahren;
        verfahren_ = zeile(land).verfahren;
        return &verfahren_;
    }
    // Neither this nor getLandText goes through pruefe, so naming them in wirft has no effect.
    const IFinanzamtAdresse* getFinanzamtAdresse(int) override { return &adresse_; }
    std::string getLandText(int) override { return std::string(); }
    const NegativmusterListe& getNegativmuster(int land) override {
        pruefe("getNegativmuster");
        negativmuster_ = zeile(land).negativmuster;
        return negativmuster_;
    }
    bool isLaenderkuerzel(const std::string& kuerzel) override {
        pruefe("isLaenderkuerzel");
        return laenderkuerzel.count(kuerzel) != 0;
    }

private:
    // Called before any member changes, so a forced failure leaves the recorded arguments, the
    // call count and the previous answer object as they were.
    void pruefe(const std::string& operation) const {
        if (wirft.count(operation)) throw HostFehler();
    }
    const FakeLand& zeile(int land) const {
        auto it = laender.find(land);
        if (it == laender.end()) throw std::runtime_error("Land unbekannt");
        return it->second;
    }
    // Answer objects, refilled on every call like the real adapter's members.
    FakeFormatierung formatierung_;
    FakeVerfahren verfahren_;
    FakeAdresse adresse_;
    NegativmusterListe negativmuster_;
};

// Four Laender with real formats and procedures:
//  91 "FFF/BBB/UUUUP", 11er-Verfahren     (e.g. 181/815/08155 -> 9181081508155)
//  51 "FFF/BBBB/UUUP", 11er-Verfahren-NRW (e.g. 133/8150/8159 -> 5133081508159)
//  11 "FF/BBB/UUUUP",  modifiziertes 11er (e.g. 21/815/08154  -> 1121081508154)
//  26 "0FF BBB UUUUP", 2er-Verfahren      (e.g. 013 815 08153 -> 2613081508153)
inline FakeDefdatenSteuernummer beispielHost() {
    FakeDefdatenSteuernummer host;
    FakeLand bayern;
    bayern.verfahren.name = "11er-Verfahren";
    // Twelve factors, matching the twelve digits before the check digit in the 13-digit examples
    // above.
    bayern.verfahren.faktoren = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    // A single pair of pattern and message under which numbers starting with 9181099 are meant to
    // be refused.
    bayern.negativmuster = {{"9181099.*", "gesperrt"}};
    host.laender[91] = bayern;
    // Both entries are copies of bayern, so a test that edits laender[91] leaves Land 9 unchanged.
    host.laender[9] = bayern;  // the same format under a one-digit code

    FakeLand nrw;
    // Four Bezirk and three Unterscheidungsnummer digits keep the total at eleven digits, the same
    // as Bayern's 3+3+4+1.
    nrw.formatierung.bezirk = 4;
    nrw.formatierung.unterscheidung = 3;
    nrw.verfahren.name = "11er-Verfahren-NRW";
    nrw.verfahren.faktoren = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
    host.laender[51] = nrw;

    FakeLand berlin;
    // Only the Finanzamt shrinks to two digits, giving FF/BBB/UUUUP.
    berlin.formatierung.finanzamt = 2;
    berlin.verfahren.name = "modifiziertes 11er-Verfahren";
    berlin.verfahren.faktoren = {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2};
    host.laender[11] = berlin;

    FakeLand hessen;
    hessen.formatierung.finanzamt = 2;
    // Prefix "0" and space separators produce the 0FF BBB UUUUP layout of the Hessen example.
    hessen.formatierung.praefix = "0";
    hessen.formatierung.trenner1 = " ";
    hessen.formatierung.trenner2 = " ";
    hessen.verfahren.name = "2er-Verfahren";
    hessen.verfahren.faktoren = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
    // The only row with addends.
    hessen.verfahren.summanden = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
    host.laender[26] = hessen;

    // Each entry is a Land code followed by its office digits, equal to the first four digits of
    // one 13-digit example above, e.g. 9181 for 9181081508155.
    host.finanzaemter = {9181, 5133, 1121, 2613};
    host.laenderkuerzel = {"DE", "AT"};
    return host;
}

} // namespace test
} // namespace varnokrules_35_0

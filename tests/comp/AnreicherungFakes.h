/*
 * Meta answers the enrichment steps' metadata lookups from two maps that tests fill with
 * addContainer and addFeld. Steuernummern returns fixed answers and records in mutable members
 * what it was last asked, so tests can check the arguments afterwards. Format and Verfahren are
 * the objects it hands out; each adjusts the shared lebendeAntworten counter when built and
 * destroyed. MitProtokoll builds the ProcessingContext from its own Steuernummern, and SetUp
 * points the FACTORY_LOGGER entry at its RecordingLogger, so code run inside a test logs to
 * protokoll, which geloggt then searches.
 */
#pragma once
// Stand-ins for the validator step and the enrichment steps: a metadata object
// answering field paths, containers and the header values these steps read, a
// tax-number service that records what it is asked and counts its answer
// objects, and a fixture that records the host logger.
#include "comp/quorzrv2/ProcessingContext.h"
#include "host/iface/ISteuernummerService.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "tests/comp/MetaFakes.h"

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace anreicherung {

using metafakes::Container;
using metafakes::Feld;
using metafakes::Werte;

// Fields are found by id ("MetaFeld"), containers by path ("MetaContainer").
// "VZ" is "2018" and "Feldnamen_Eindeutig" true unless a test changes them.
class Meta : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    // Both keys are listed in getSchluessel; a test may overwrite either through the public werte.
    Meta() {
        werte.set("VZ", std::string("2018"));
        werte.set("Feldnamen_Eindeutig", true);
    }

    // A field with its path below `containerPfad` (the container must exist, or be empty for none).
    Feld& addFeld(const std::string& id, const std::string& pfad, bool ersteSeite = false,
                  const std::string& containerPfad = std::string()) {
        // The Feld is owned by felder_, and only a raw pointer goes into the container's list, so
        // the reference stays valid while this Meta lives.
        auto feld = std::make_unique<Feld>();
        feld->name = id;
        feld->werte.set("PfadName", pfad);
        feld->werte.set("ErsteSeiteFeld", ersteSeite);
        Feld& ref = *feld;
        felder_[id] = std::move(feld);
        // container_.at throws std::out_of_range when containerPfad names no container added
        // before, so containers must be added before their fields.
        if (!containerPfad.empty()) {
            Container& c = *container_.at(containerPfad);
            c.felder.push_back(&ref);
            // veroeffentlichen runs again after the list changes, so it always sees the list as it
            // now stands.
            c.veroeffentlichen();
        }
        return ref;
    }
    // A container with its path, as a child of `elternPfad` when that is not empty.
    Container& addContainer(const std::string& pfad, const std::string& elternPfad = std::string()) {
        auto c = std::make_unique<Container>();
        // rfind returns npos when the path has no '/', and npos + 1 wraps to 0, so the whole path
        // becomes the name; "/AUS/Einkuenfte" gives "Einkuenfte".
        c->name = pfad.substr(pfad.rfind('/') + 1);
        c->werte.set("PfadName", pfad);
        c->veroeffentlichen();
        Container& ref = *c;
        container_[pfad] = std::move(c);
        if (!elternPfad.empty()) {
            // The parent must already exist, or at throws std::out_of_range.
            Container& e = *container_.at(elternPfad);
            e.kinder.push_back(&ref);
            e.veroeffentlichen();
        }
        return ref;
    }

    const std::set<std::string>& getSchluessel() const override {
        // A function-local static, so the returned reference stays valid after the call.
        static const std::set<std::string> keys{"VZ", "Feldnamen_Eindeutig"};
        return keys;
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return werte.get(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        // The first parameter must hold a std::string: an empty list throws std::out_of_range, and
        // another type throws boost::bad_any_cast.
        const std::string name = boost::any_cast<std::string>(params.at(0));
        if (key == "MetaFeld") {
            const auto it = felder_.find(name);
            // An unknown id gives a null pointer of the interface type, not an empty any, so
            // any_cast to const IMetaFeld* still succeeds and the caller sees nullptr.
            return static_cast<const varnokrules_35_0::IMetaFeld*>(it == felder_.end() ? nullptr : it->second.get());
        }
        if (key == "MetaContainer") {
            const auto it = container_.find(name);
            return static_cast<const varnokrules_35_0::IMetaContainer*>(it == container_.end() ? nullptr
                                                                                              : it->second.get());
        }
        // Every key other than the two lookups is rejected with an exception.
        throw std::runtime_error("unerwarteter Schluessel " + key);
    }
    bool isFlag5() const override { return false; }

    Werte werte;

private:
    std::string name_ = "ESt";
    std::map<std::string, std::unique_ptr<Feld>> felder_;
    std::map<std::string, std::unique_ptr<Container>> container_;
};

// Counts the answer objects of the tax-number service that are alive.
inline int& lebendeAntworten() {
    // Format and Verfahren add 1 when built and subtract 1 when destroyed, so after a run a test
    // can compare the count with its value before to see whether every answer returned as a raw
    // pointer was deleted.
    static int anzahl = 0;
    return anzahl;
}

class Format : public quor::plugin2::iface::ISteuernummerFormat {
public:
    Format(int a, int b, int c, int d, std::string p, std::string t1, std::string t2, std::string t3)
        : a_(a), b_(b), c_(c), d_(d), p_(std::move(p)), t1_(std::move(t1)), t2_(std::move(t2)), t3_(std::move(t3)) {
        ++lebendeAntworten();
    }
    ~Format() override { --lebendeAntworten(); }
    int getStellenBezirk() const override { return a_; }
    int getStellenFinanzamt() const override { return b_; }
    int getStellenGesamt() const override { return c_; }
    int getStellenUnterscheidungsnummer() const override { return d_; }
    const std::string& getPraefix() const override { return p_; }
    const std::string& getTrenner1() const override { return t1_; }
    const std::string& getTrenner2() const override { return t2_; }
    const std::string& getTrenner3() const override { return t3_; }

private:
    int a_, b_, c_, d_;
    std::string p_, t1_, t2_, t3_;
};

class Verfahren : public quor::plugin2::iface::IPruefziffernverfahren {
public:
    Verfahren(std::string name, std::vector<int> f, std::vector<int> s)
        : name_(std::move(name)), f_(std::move(f)), s_(std::move(s)) {
        ++lebendeAntworten();
    }
    ~Verfahren() override { --lebendeAntworten(); }
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return f_; }
    const std::vector<int>& getSummanden() const override { return s_; }

private:
    std::string name_;
    std::vector<int> f_, s_;
};

// Answers from small fixed rules and keeps the last arguments it was given.
class Steuernummern : public quor::plugin2::iface::ISteuernummerService {
public:
    quor::plugin2::iface::ISteuernummerFormat* getFormatierung(int land) const override {
        // Land 0 yields no format, which lets tests reach a caller's null branch.
        if (land == 0) {
            return nullptr;
        }
        // The digit counts are land through land + 3; land 9 gives 9, 10, 11, 12 with prefix "P9"
        // and separators "/", "-", " ". The caller owns the new object.
        return new Format(land, land + 1, land + 2, land + 3, "P" + std::to_string(land), "/", "-", " ");
    }
    quor::plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt,
                                                                          int bezirk) const override {
        // Kept as {land, finanzamt, bezirk} so a test can check which numbers the step passed.
        letzteVerfahrensfrage = {land, finanzamt, bezirk};
        // Twelve factors all equal to land, and summands {finanzamt, bezirk}, so the answer shows
        // the arguments.
        return new Verfahren("11er-Verfahren", std::vector<int>(12, land), {finanzamt, bezirk});
    }
    int getFinanzamtAdresse(const std::string& finanzamt, std::string* name1, std::string* name2,
                            std::string* strasse, std::string* plz, std::string* ort,
                            std::string* land) const override {
        letzteAdressfrage = finanzamt;
        // Records only whether an output slot for the country was passed; that slot is never
        // written.
        landPlatzGegeben = land != nullptr;
        // Every other office gets return code 1, and the output strings are left as the caller
        // passed them.
        if (finanzamt != "9198") {
            return 1;
        }
        *name1 = "Finanzamt Muenchen";
        *name2 = "Abteilung";
        *strasse = "Deroystr. 20";
        *plz = "80335";
        *ort = "Muenchen";
        return 0;
    }
    std::vector<quor::plugin2::iface::NegativMuster> getNegativMuster(int land) const override {
        // Two patterns: texts starting with the country's digits, and texts of zeros only.
        return {{"^" + std::to_string(land) + ".*", "Land"}, {"^0+$", "Null"}};
    }
    std::string getLandText(int land) const override { return "Land " + std::to_string(land); }
    bool isFinanzamt(int finanzamt) const override { return finanzamt == 9198; }
    bool isLaenderkuerzel(const std::string& kuerzel) const override { return kuerzel == "DE"; }
    std::vector<std::string> getTeleNummerSperrliste() const override { return sperrliste; }
    int convertSteuernummer(const std::string& steuernummer, std::string& ergebnis) const override {
        letzteUmsetzung = steuernummer;
        // Only 13-character input converts; otherwise 1 is returned and ergebnis is left
        // unchanged.
        if (steuernummer.size() != 13) {
            return 1;
        }
        // "2893081508152" becomes "930" + "/" + "81508152", that is "930/81508152".
        ergebnis = steuernummer.substr(2, 3) + "/" + steuernummer.substr(5);
        return 0;
    }

    // Tests set this list before a run; each call returns the list as it stands at that moment.
    std::vector<std::string> sperrliste;
    // mutable because the service methods are const but must record their arguments.
    mutable std::vector<int> letzteVerfahrensfrage;
    mutable std::string letzteAdressfrage;
    mutable bool landPlatzGegeben = true;
    mutable std::string letzteUmsetzung;
};

// Records the host logger for the duration of a test.
class MitProtokoll : public testing::Test {
protected:
    void SetUp() override {
        // SetUp runs after the members are built, so the factory entry hands out a logger that
        // already exists and lives until the fixture is destroyed.
        quor::plugin2::standin::FactoryTable::installTyped<quor::plugin2::iface::FACTORY_LOGGER>(
            [this](quor::plugin2::iface::IPluginContext*) { return &protokoll; });
    }
    // Whether a line with exactly this level and text was logged.
    bool geloggt(int level, const std::string& text) const {
        // Level and text must both match exactly; a partial text does not count.
        for (const auto& e : protokoll.eintraege()) {
            if (e.level == level && e.text == text) {
                return true;
            }
        }
        return false;
    }

    // restorer is declared first, so it is built before SetUp changes the factory table and
    // destroyed after the logger.
    quor::plugin2::standin::FactoryTableRestorer restorer;
    quor::plugin2::standin::RecordingLogger protokoll;
    Steuernummern steuernummern;
    // Declared after steuernummern, so the address it stores refers to an object that is already
    // built.
    quor::zrv2::ProcessingContext context{nullptr, &steuernummern, nullptr};
};

} // namespace anreicherung

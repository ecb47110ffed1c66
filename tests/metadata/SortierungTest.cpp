/*
 * Tests the SortedData query, which takes data, a result sink and an optional logger. It returns
 * either a new sorted data object or the very pointer that was passed. Senke records every finding
 * and counts errors per int key, alle flattens data into an identifier-to-value map, and fuelle
 * builds three /K instances with rows, an inner group and /V sub-areas. The tests check
 * renumbering, stable order for equal values, the unchanged return when sorting information is
 * missing or the formal check fails, and the exact error texts for bad parameters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "metadata/DatenImpl.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/RtExternalIdentifier.h"
#include "tests/metadata/Meta2Tabellen.h"

namespace varnokrules_35_0 {
namespace {

// Stores each finding with true for errors and false for hints and returns true from both add
// methods; only errors are counted, under the int passed as k.
class Senke : public IErgebnis {
public:
    std::vector<std::pair<bool, std::string>> funde;
    bool addHinweis(const std::string&, const std::string& s, const IIdentifier&, const std::string&, int,
                    const ExternalIdentifierSet&, const ExternalIdentifierSet&, const ExternalIdentifierSet&) override {
        funde.emplace_back(false, s);
        return true;
    }
    bool addFehler(const std::string&, const std::string& s, const IIdentifier&, const std::string&, int k,
                   const ExternalIdentifierSet&, const ExternalIdentifierSet&, const ExternalIdentifierSet&) override {
        funde.emplace_back(true, s);
        ++zaehler[k];
        return true;
    }
    // A key never passed to addFehler counts as 0.
    int count(int k) const override {
        const auto it = zaehler.find(k);
        return it == zaehler.end() ? 0 : it->second;
    }
    std::map<int, int> zaehler;
};

using Werte = std::map<RtExternalIdentifier, std::string>;

// The map is keyed by identifier, so comparing two results compares identifiers together with
// values; the iterator from getIterator is owned and deleted here.
Werte alle(const IDaten& d) {
    Werte w;
    std::unique_ptr<IDatenIterator> it(d.getIterator());
    for (; it->hasNext(); it->next()) w.emplace(*it->getIdentifier(), it->getWert());
    return w;
}

void setze(DatenImpl& d, const std::string& pfad, std::vector<int> idx, int usb, const std::string& wert) {
    d.setWert(RtExternalIdentifier(pfad, std::move(idx), usb), wert);
}

// Returns "<fehlt>" for a missing identifier, so a failing comparison shows that the value is
// absent rather than empty.
std::string wert(const Werte& w, const std::string& pfad, std::vector<int> idx, int usb = -2) {
    const auto it = w.find(RtExternalIdentifier(pfad, std::move(idx), usb));
    return it == w.end() ? "<fehlt>" : it->second;
}

// Three instances of /K: 30, 10 and none; rows, an inner group and sub-areas of /V around them.
void fuelle(DatenImpl& d) {
    // Instance 3 of /K has rows and inner groups but no 0300100 value; /V has two instances in
    // sub-area 1 and one in sub-area 2.
    setze(d, "/K/Daten/0300100", {1, 1}, -2, "30");
    setze(d, "/K/Daten/0300100", {2, 1}, -2, "10");
    setze(d, "/K/Daten/0300200", {1, 1}, -2, "a1");
    setze(d, "/K/Daten/0300200", {1, 2}, -2, "a2");
    setze(d, "/K/Daten/0300200", {1, 3}, -2, "a3");
    setze(d, "/K/Daten/0300200", {2, 1}, -2, "b1");
    setze(d, "/K/Daten/0300200", {3, 2}, -2, "c2");
    setze(d, "/K/Kinder/0300300", {1, 1, 1}, -2, "k11");
    setze(d, "/K/Kinder/0300300", {1, 2, 1}, -2, "k12");
    setze(d, "/K/Kinder/0300300", {3, 1, 1}, -2, "k31");
    setze(d, "/V/Obj/0500001", {1, 1}, 1, "z");
    setze(d, "/V/Obj/0500001", {2, 1}, 1, "y");
    setze(d, "/V/Obj/0500001", {1, 1}, 2, "x");
    setze(d, "/A/Allg/0100001", {1, 1}, -2, "Text");
}

// The parameter types make the anys hold IDaten* and IErgebnis*, the exact types the query checks
// for. The answer must hold a const IDaten*, or any_cast throws.
const IDaten* sortiere(const MetaDatenartVZApp& meta, IDaten* daten, IErgebnis* senke) {
    const boost::any r = meta.getWertParams(MetaKey::SortedData, {boost::any(daten), boost::any(senke)});
    return boost::any_cast<const IDaten*>(r);
}

TEST(Sortierung, JederWertUeberlebtUndInstanzenWerdenNeuNummeriert) {
    DatenImpl daten;
    fuelle(daten);
    const Werte vorher = alle(daten);
    Senke senke;
    // When sorting takes place, the result is a separate object owned by the caller, which
    // unique_ptr deletes at the end of the test.
    std::unique_ptr<const IDaten> sortiert(sortiere(meta2test::datenart(), &daten, &senke));
    ASSERT_NE(sortiert.get(), &daten);
    EXPECT_TRUE(senke.funde.empty());

    // An equal count means no value was lost or folded onto another identifier.
    const Werte nachher = alle(*sortiert);
    EXPECT_EQ(nachher.size(), vorher.size());
    // The caller's data are still there and unchanged.
    EXPECT_EQ(alle(daten), vorher);

    // Former 2 (10) first, former 1 (30) second, former 3 (no number) last; rows and inner groups move along.
    EXPECT_EQ(wert(nachher, "/K/Daten/0300100", {1, 1}), "10");
    // Worked through: the 0300100 values 30, 10 and none give the order old 2, old 1, old 3. So
    // every /K field of old instance 2 moves to 1, old 1 moves to 2, and old 3 stays at 3.
    EXPECT_EQ(wert(nachher, "/K/Daten/0300200", {1, 1}), "b1");
    EXPECT_EQ(wert(nachher, "/K/Daten/0300100", {2, 1}), "30");
    EXPECT_EQ(wert(nachher, "/K/Daten/0300200", {2, 1}), "a1");
    EXPECT_EQ(wert(nachher, "/K/Daten/0300200", {2, 2}), "a2");
    EXPECT_EQ(wert(nachher, "/K/Daten/0300200", {2, 3}), "a3");
    EXPECT_EQ(wert(nachher, "/K/Kinder/0300300", {2, 1, 1}), "k11");
    EXPECT_EQ(wert(nachher, "/K/Kinder/0300300", {2, 2, 1}), "k12");
    EXPECT_EQ(wert(nachher, "/K/Daten/0300200", {3, 2}), "c2");
    EXPECT_EQ(wert(nachher, "/K/Kinder/0300300", {3, 1, 1}), "k31");
    // Each sub-area is sorted on its own and keeps its number.
    EXPECT_EQ(wert(nachher, "/V/Obj/0500001", {1, 1}, 1), "y");
    // In sub-area 1, z and y swap instances, while the single instance of sub-area 2 keeps x.
    EXPECT_EQ(wert(nachher, "/V/Obj/0500001", {2, 1}, 1), "z");
    EXPECT_EQ(wert(nachher, "/V/Obj/0500001", {1, 1}, 2), "x");
    EXPECT_EQ(wert(nachher, "/A/Allg/0100001", {1, 1}), "Text");

    // Equal value multisets show that values only moved between identifiers.
    std::multiset<std::string> w1, w2;
    for (const auto& e : vorher) w1.insert(e.second);
    for (const auto& e : nachher) w2.insert(e.second);
    EXPECT_EQ(w1, w2);
}

// Instances 1, 2 and 4 are set and 3 is left out. The instance holding 1 moves first, and the two
// instances holding 5 follow in their old order as 2 and 3, so the gap closes and numbering runs
// from 1 to 3.
TEST(Sortierung, GleicheWerteBehaltenIhreReihenfolge) {
    DatenImpl daten;
    setze(daten, "/K/Daten/0300100", {1, 1}, -2, "5");
    setze(daten, "/K/Daten/0300200", {1, 1}, -2, "erste");
    setze(daten, "/K/Daten/0300100", {2, 1}, -2, "5");
    setze(daten, "/K/Daten/0300200", {2, 1}, -2, "zweite");
    setze(daten, "/K/Daten/0300100", {4, 1}, -2, "1");
    Senke senke;
    std::unique_ptr<const IDaten> sortiert(sortiere(meta2test::datenart(), &daten, &senke));
    const Werte w = alle(*sortiert);
    EXPECT_EQ(wert(w, "/K/Daten/0300100", {1, 1}), "1");
    EXPECT_EQ(wert(w, "/K/Daten/0300200", {2, 1}), "erste");
    EXPECT_EQ(wert(w, "/K/Daten/0300200", {3, 1}), "zweite");
}

// Without sorting information the query returns the passed pointer, so there is no new object to
// delete.
TEST(Sortierung, OhneSortierinformationDieselbenDaten) {
    DatenImpl daten;
    fuelle(daten);
    Senke senke;
    EXPECT_EQ(sortiere(meta2test::datenartOhneSortierung(), &daten, &senke), &daten);
    EXPECT_TRUE(senke.funde.empty());
}

// abc in the sort field fails the formal check: errors reach the sink under key 0 or 1, the passed
// pointer comes back and the data are untouched.
TEST(Sortierung, FormalerFehlerLaesstDatenUnveraendert) {
    DatenImpl daten;
    fuelle(daten);
    setze(daten, "/K/Daten/0300100", {3, 1}, -2, "abc");
    const Werte vorher = alle(daten);
    Senke senke;
    EXPECT_EQ(sortiere(meta2test::datenart(), &daten, &senke), &daten);
    EXPECT_GT(senke.count(1) + senke.count(0), 0);
    EXPECT_EQ(alle(daten), vorher);
}

TEST(Sortierung, UnbekannterPfadWirdAbgewiesenDatenBleiben) {
    DatenImpl daten;
    fuelle(daten);
    setze(daten, "/K/Daten/0399999", {1, 1}, -2, "1");
    Senke senke;
    // The formal check already refuses the unknown path, so nothing is sorted.
    EXPECT_EQ(sortiere(meta2test::datenart(), &daten, &senke), &daten);
}

struct ParameterFall {
    const char* name;
    std::vector<boost::any> params;
    const char* text;
};

class SortedDataParameter : public ::testing::TestWithParam<ParameterFall> {};

// FAIL() is reached only if no runtime_error is thrown; e.what() must match the full message.
TEST_P(SortedDataParameter, Fehlertext) {
    try {
        meta2test::datenart().getWertParams(MetaKey::SortedData, GetParam().params);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().text);
    }
}

// Defined before the instantiation below, so the pointers stored in the case parameters refer to
// existing objects; the casts give the anys the interface pointer types the query checks for.
DatenImpl gDaten;
Senke gSenke;

INSTANTIATE_TEST_SUITE_P(
    Faelle, SortedDataParameter,
    ::testing::Values(
        ParameterFall{"einer", {boost::any(static_cast<IDaten*>(&gDaten))},
                      "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally "
                      "an optional Logger can be specified."},
        ParameterFall{"erster_falsch", {boost::any(1), boost::any(static_cast<IErgebnis*>(&gSenke))},
                      "The first parameter for sorting must be the data to sort (IDaten*)."},
        ParameterFall{"zweiter_falsch", {boost::any(static_cast<IDaten*>(&gDaten)), boost::any(2)},
                      "The second parameter for sorting must be an IErgebnis* taking possible errors."},
        ParameterFall{"dritter_falsch",
                      {boost::any(static_cast<IDaten*>(&gDaten)), boost::any(static_cast<IErgebnis*>(&gSenke)),
                       boost::any(std::string("log"))},
                      "The third parameter for sorting must be a logger (ILogger*)."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnokrules_35_0

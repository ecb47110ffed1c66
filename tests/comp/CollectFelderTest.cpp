/*
 * Checks quor::zrv2::collectFelder against a container whose lists are kept in a map of boost::any
 * values. Fields are appended to the caller's vector: a container's own fields come first, then
 * those of its sub-containers, visited depth first. A container whose lists hold empty any values
 * makes the call throw boost::bad_any_cast.
 */
#include "comp/quorzrv2/CollectFelder.h"

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;

namespace {

// Answers getWert from the public werte map and throws std::runtime_error for any key it lacks.
// The key set and the name stay empty.
class FakeContainer : public IMetaContainer {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override {
        const auto it = werte.find(key);
        if (it == werte.end()) throw std::runtime_error("Schluessel " + key);
        return it->second;
    }
    std::map<std::string, boost::any> werte;

private:
    std::set<std::string> schluessel_;
    std::string name_;
};

// Distinct addresses stand for fields; collectFelder never reads them.
const IMetaFeld* feld(int n) {
    // Static, so every call for the same n returns the same address. Eight slots cover the indices
    // 0 to 5 that the tests use.
    static const std::max_align_t plaetze[8] = {};
    return reinterpret_cast<const IMetaFeld*>(&plaetze[n]);
}

// Stores the lists with exactly these element types, because a boost::any cast only succeeds for
// the exact type held.
void setze(FakeContainer& c, std::vector<const IMetaFeld*> felder, std::vector<const IMetaContainer*> kinder) {
    c.werte["FelderListe"] = felder;
    c.werte["ContainerListe"] = kinder;
}

TEST(CollectFelder, OwnFieldsFirstThenSubContainersDepthFirst) {
    FakeContainer wurzel, a, a1, b;
    setze(a1, {feld(4)}, {});
    setze(a, {feld(2), feld(3)}, {&a1});
    setze(b, {feld(5)}, {});
    setze(wurzel, {feld(1)}, {&a, &b});
    // feld(0) is already present, so the expected result shows the call appends rather than
    // replaces. After it come the root's field 1, then a with 2 and 3, then a's child with 4, then
    // b with 5.
    std::vector<const IMetaFeld*> felder{feld(0)};
    quor::zrv2::collectFelder(wurzel, felder);
    EXPECT_EQ((std::vector<const IMetaFeld*>{feld(0), feld(1), feld(2), feld(3), feld(4), feld(5)}), felder);
}

TEST(CollectFelder, ContainerWithoutListsRaises) {
    FakeContainer ohne;
    ohne.werte["FelderListe"] = boost::any();
    ohne.werte["ContainerListe"] = boost::any();
    std::vector<const IMetaFeld*> felder;
    EXPECT_THROW(quor::zrv2::collectFelder(ohne, felder), boost::bad_any_cast);
}

} // namespace

/*
 * Checks the PflichtFelder query of the second table set: a set of identifiers goes in, and the
 * answer is either an empty boost::any or a set of newly allocated identifiers. The table-driven
 * cases cover instance and sub-area handling, field ids given without a path, and a local rule.
 * Further tests check bad parameters and MetaLokalePflichtInfo directly, including its range texts
 * and the errors these raise while the rule is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaLokalePflichtInfo.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/RtExternalIdentifier.h"
#include "tests/metadata/Meta2Tabellen.h"

namespace varnokrules_35_0 {
namespace {

using Ids = std::set<RtExternalIdentifier>;

// leer stays true only when the query returns an empty any, which differs from an answer that
// holds an empty set.
struct Antwort {
    bool leer = true;
    Ids ids;
};

// Asks "PflichtFelder" and takes over (and deletes) the identifiers of the answer.
Antwort frage(const MetaDatenartVZApp& meta, const Ids& anfrage) {
    // The pointers point into anfrage, so they are valid only while the caller's set lives, which
    // spans the query.
    std::set<const IIdentifier*> zeiger;
    for (const RtExternalIdentifier& id : anfrage) zeiger.insert(&id);
    const boost::any r = meta.getWertParams(MetaKey::PflichtFelder, {boost::any(zeiger)});
    Antwort a;
    if (r.empty()) return a;
    a.leer = false;
    // any_cast to a reference throws boost::bad_any_cast if the answer holds any other type. Each
    // identifier is copied before it is deleted, since the pointers of the answer belong to the
    // caller.
    for (const IIdentifier* id : boost::any_cast<const std::set<const IIdentifier*>&>(r)) {
        a.ids.insert(RtExternalIdentifier(*id));
        delete id;
    }
    return a;
}

// -2 is the sub-area value used whenever a case gives none.
RtExternalIdentifier id(const std::string& pfad, std::vector<int> idx, int usb = -2) {
    return RtExternalIdentifier(pfad, std::move(idx), usb);
}

struct Fall {
    const char* name;
    Ids anfrage;
    bool leer;
    Ids erwartet;
};

class PflichtFelderTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(PflichtFelderTabelle, Antwort) {
    const Fall& f = GetParam();
    const Antwort a = frage(meta2test::datenart(), f.anfrage);
    EXPECT_EQ(a.leer, f.leer);
    EXPECT_EQ(a.ids, f.erwartet);
}

const std::string A1 = "/A/Allg/0100001", A2 = "/A/Allg/0100002", K1 = "/K/Daten/0300100", K2 = "/K/Daten/0300200";

// Where a request carries 1 in the second index, the answer carries 0, so A2 at {2,1} yields A1
// and A2 at {2,0}. Mixing instances 1 and 2 gives A1 at {0,0}, and requests from two different
// sub-areas give no answer at all. Each case's name becomes its gtest name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PflichtFelderTabelle,
    ::testing::Values(
        Fall{"leere_anfrage", {}, true, {}},
        Fall{"unbekanntes_feld", {id("/A/Allg/0199999", {1, 1})}, true, {}},
        Fall{"instanz_zwei", {id(A2, {2, 1})}, false, {id(A1, {2, 0}), id(A2, {2, 0})}},
        Fall{"instanz_eins_nur_alle_instanzen", {id(A2, {1, 1})}, false, {id(A1, {1, 0})}},
        Fall{"verschiedene_instanzen_zaehlen_als_null", {id(A1, {1, 1}), id(A2, {2, 1})}, false,
             {id(A1, {0, 0}), id(A2, {2, 0})}},
        Fall{"zwei_vordrucke_nur_globale", {id(A1, {1, 1}), id(K1, {1, 1})}, false, {id(A1, {0, 0})}},
        Fall{"feldkennung_statt_pfad", {id("0100002", {2, 1})}, false, {id(A1, {2, 0}), id(A2, {2, 0})}},
        Fall{"zwei_unterbereiche", {id(A1, {1, 1}, 1), id(A2, {1, 1}, 2)}, true, {}},
        Fall{"unterbereich_ohne_und_mit", {id(A1, {2, 1}, -2), id(A2, {2, 1}, 3)}, false,
             {id(A1, {2, 0}, 3), id(A2, {2, 0}, 3)}},
        Fall{"lokale_regel", {id(K1, {2, 1})}, false, {id(K2, {2, 1})}},
        Fall{"lokale_regel_nicht_an_jedem_punkt", {id(K1, {2, 1}), id(K1, {4, 1})}, false, {}},
        Fall{"ohne_indizes", {id(A1, {})}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a parameter, or with one that is not a set of identifier pointers, the query returns an
// empty any rather than throwing.
TEST(PflichtFelder, OhneParameterUndFalscherTypLeer) {
    EXPECT_TRUE(meta2test::datenart().getWertParams(MetaKey::PflichtFelder, {}).empty());
    EXPECT_TRUE(meta2test::datenart().getWertParams(MetaKey::PflichtFelder, {boost::any(1)}).empty());
}

// With the data kind that lacks sorting information, the answer exists but names no field.
TEST(PflichtFelder, OhneLokaleRegelNurVordruck) {
    const Antwort a = frage(meta2test::datenartOhneSortierung(), {id(K1, {2, 1})});
    EXPECT_FALSE(a.leer);
    EXPECT_TRUE(a.ids.empty());
}

using Anfrage = std::set<RtInternalIdentifier>;

RtInternalIdentifier intern(const std::string& name, IndexVector idx, int usb = -2) {
    return RtInternalIdentifier(name, std::move(idx), usb);
}

// The patterns carry -1 in the first index position, and the range text limits which first-level
// values the rule covers. Instance 2 lies outside 5-9 and adds nothing. Instance 3 in sub-area 2
// lies inside 1-99 and adds 0300200 at {3,1} in the same sub-area. An empty range text adds
// nothing either.
TEST(MetaLokalePflichtInfo, BereicheBegrenzenDieErsteEbene) {
    const IMetaDataValidierung* meta = meta2test::datenart().getMetaDataValidierung();
    const std::vector<RtIdentifierPattern> bed{RtIdentifierPattern("0300100", {-1, 1}, -1)};
    const std::vector<RtIdentifierPattern> pfl{RtIdentifierPattern("0300200", {-1, 1}, -1)};
    Anfrage ergebnis;
    MetaLokalePflichtInfo(meta, bed, pfl, "5-9", "").addPflichtfelder({intern("0300100", {2, 1})}, -2, ergebnis);
    EXPECT_TRUE(ergebnis.empty());
    // ergebnis is still empty from the first call, so the comparison sees only what this call
    // adds.
    MetaLokalePflichtInfo(meta, bed, pfl, "1-99", "").addPflichtfelder({intern("0300100", {3, 1}, 2)}, 2, ergebnis);
    EXPECT_EQ(ergebnis, (Anfrage{intern("0300200", {3, 1}, 2)}));
    ergebnis.clear();
    MetaLokalePflichtInfo(meta, bed, pfl, "", "").addPflichtfelder({intern("0300100", {3, 1})}, -2, ergebnis);
    EXPECT_TRUE(ergebnis.empty());
}

TEST(MetaLokalePflichtInfo, OhnePlatzhalterEinPunkt) {
    const IMetaDataValidierung* meta = meta2test::datenart().getMetaDataValidierung();
    const MetaLokalePflichtInfo regel(meta, {RtIdentifierPattern("0300100", {1, 1}, -1)},
                                      {RtIdentifierPattern("0300200", {1, 2}, -1)}, "", "");
    Anfrage ergebnis;
    regel.addPflichtfelder({intern("0300100", {1, 1})}, -2, ergebnis);
    EXPECT_EQ(ergebnis, (Anfrage{intern("0300200", {1, 2})}));
}

// Range texts are checked while the rule is built. A non-numeric bound fails in
// boost::lexical_cast, and the single number 7 with no second bound is rejected with
// invalid_argument.
TEST(MetaLokalePflichtInfo, UngueltigeBereicheBeimBau) {
    const IMetaDataValidierung* meta = meta2test::datenart().getMetaDataValidierung();
    EXPECT_THROW(MetaLokalePflichtInfo(meta, {}, {}, "1-x", ""), boost::bad_lexical_cast);
    EXPECT_THROW(MetaLokalePflichtInfo(meta, {}, {}, "7", ""), std::invalid_argument);
}

} // namespace
} // namespace varnokrules_35_0

/*
 * Tests for FieldValueStore and IndexRenumbering, run against fake metadata from RtStructureFakes
 * in which each field maps a unique name to a path, maximum indices and a maximum sub-area number.
 * Each test builds a store from the fixture's metadata, with or without a ValidierungsModus and a
 * WertDarstellung. It records values, presence or invalid marks through the add and markiere calls
 * and reads them back by internal identifier. The cases check that the first value wins, that
 * facts about a field reach its enclosing groups, that keyed group instances resolve through their
 * index field, and that external sub-area numbers are renumbered in order of appearance.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "metadata/WertDarstellung.h"
#include "runtime/FieldValueStore.h"
#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/ValidierungsModus.h"
#include "RtStructureFakes.h"

using namespace varnokrules_35_0;

namespace {

// Builds a fake field description; maxUsb -2 is the default, used for fields like 0100801 that the
// renumbering case treats as having no sub-areas.
rtfake::Feld feld(const std::string& pfad, std::vector<long> maxIndices, int maxUsb = -2)
{
    rtfake::Feld f;
    f.pfadName = pfad;
    f.maxIndices = std::move(maxIndices);
    f.maxUsb = maxUsb;
    return f;
}

// Internal identifier from unique name, indices and sub-area number; -2 is the default the tests
// pass for values without a sub-area number.
RtInternalIdentifier id(const std::string& p, IndexVector i, int usb = -2)
{
    return RtInternalIdentifier(p, std::move(i), usb);
}

// Identifier that names its group instance by a key text instead of a number, with an empty
// attribute and sub-area number -2.
RtInternalIdentifier keyed(const std::string& p, IndexVector i, const std::string& key)
{
    return RtInternalIdentifier(p, std::move(i), -2, "", SemanticIndex(key));
}

// A data kind with a plain form "N", a form "V" with sub-areas, a nested
// group "/A/B" and a form "K" whose instances are keyed by field "key01".
class RtFieldValueStoreTest : public ::testing::Test {
protected:
    // A field's form is the first segment of its path, so 0100801 belongs to form "N" and 0500001
    // to form "V". Only 0500001 has sub-areas, up to 9. Every container has one index level up to
    // 9, except "/K", which allows 5 instances.
    RtFieldValueStoreTest()
    {
        meta.felder["0100801"] = feld("/N/Sec/0100801", {2, 9});
        meta.felder["0500001"] = feld("/V/Sec/0500001", {999, 1}, 9);
        meta.felder["C"] = feld("/A/B/C", {9, 9});
        meta.felder["D"] = feld("/A/B/D", {9, 9});
        meta.felder["key01"] = feld("/K/key01", {5, 1});
        meta.felder["val01"] = feld("/K/S/val01", {5, 1});
        for (const char* c : {"/N", "/N/Sec", "/V", "/V/Sec", "/A", "/A/B", "/K/S"})
            meta.container[c].maxIndices = {9};
        meta.container["/K"].maxIndices = {5};
    }

    // Makes "key01" the index field of group "/K".
    void keyGroup()
    {
        // Four settings must agree for keyed lookups: the field's indexFeld flag, the
        // metadata-wide indexFields switch, the group's list of index fields, and the format whose
        // SValue and EnumerationWerte the supply cases depend on.
        meta.felder["key01"].indexFeld = true;
        meta.indexFields = true;
        meta.container["/K"].indexFields = {&keyField};
        keyFormat.attribute["SValue"] = std::string("S");
        keyFormat.attribute["EnumerationWerte"] = std::vector<std::string>{"E1", "E2"};
        meta.felder["key01"].format = &keyFormat;
    }

    rtfake::FakeMeta meta;
    // Fake field registered as the index field of "/K"; its path matches key01.
    rtfake::FakeFeld keyField{"/K/key01"};
    rtfake::FakeFormat keyFormat;
    WertDarstellung darstellung{',', DarstellungsInformation(), 2018};
};

// Reads of a missing value, internal or external, return a reference to one shared empty string,
// which is why the test compares addresses.
TEST_F(RtFieldValueStoreTest, AbsentValueIsTheSameEmptyTextEachTime)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // The second argument is what getExternerWert returns and the third is what getWert returns.
    store.addWert(id("0100801", {1, 1}), "1,5", "1.5");
    store.addWert(id("0100801", {1, 1}), "9", "9"); // the first value wins
    EXPECT_EQ(store.getWert(id("0100801", {1, 1})), "1.5");
    EXPECT_EQ(store.getExternerWert(id("0100801", {1, 1})), "1,5");
    const std::string& a = store.getWert(id("0100801", {1, 2}));
    const std::string& b = store.getExternerWert(id("0100801", {2, 1}));
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(store.hasWert(id("0100801", {1, 2})));
}

TEST_F(RtFieldValueStoreTest, RecordsTheExtentOfTheData)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // Before any value, each level reports a maximum index of 1 and there are no sub-areas. For
    // the value at {2,4} in sub-area 1, level 1 takes 2, the row index 4 goes to getMaxZeile, and
    // form "V" records instance 2 under sub-area 1.
    EXPECT_EQ(store.getMaxIndex(1), 1);
    EXPECT_EQ(store.getUsbAnzahl(), 0);
    store.addWert(id("0500001", {2, 4}, 1), "x", "x");
    EXPECT_EQ(store.getMaxIndex(0), 1);
    EXPECT_EQ(store.getMaxIndex(1), 2);
    EXPECT_EQ(store.getMaxIndex(2), 1); // the row level of a field is not an instance level
    EXPECT_EQ(store.getMaxIndex(3), 1);
    EXPECT_EQ(store.getMaxZeile(), 4);
    EXPECT_EQ(store.getUsbAnzahl(), 1);
    ASSERT_NE(store.getFormInstanzen("V"), nullptr);
    EXPECT_EQ(store.getFormInstanzen("V")->at(1), (std::set<int>{2}));
    EXPECT_EQ(store.getInstanzAnzahl("V", 1), 1);
    EXPECT_EQ(store.getInstanzAnzahl("V", 2), 0);
    EXPECT_FALSE(store.hasFormInstanzen("N"));
    EXPECT_EQ(store.getFormInstanzen("N"), nullptr);

    // A value of a group (no field of the metadata) counts on every level.
    store.addWert(id("/N/Sec", {1, 7}), "X", "X");
    // The group identifier raises level 2 to its last index 7, while getMaxZeile stays at 4.
    EXPECT_EQ(store.getMaxIndex(2), 7);
    EXPECT_EQ(store.getMaxZeile(), 4);
    // The prefix {1,2,4} is expected among the index prefixes once these two values are recorded.
    EXPECT_TRUE(store.getIndexPraefixe().exists(IndexVector{1, 2, 4}));
    // Asked for before it had an instance, the form has one now.
    ASSERT_NE(store.getFormInstanzen("N"), nullptr);
    EXPECT_EQ(store.getInstanzAnzahl("N", -2), 1);
}

TEST_F(RtFieldValueStoreTest, FormsWithNamesAlikeInTheirFirstBytesStayApart)
{
    // Form lookups must match the whole name: names that differ only in their last character, a
    // shorter prefix, the empty name and "NN" next to "N" must not be mixed up.
    meta.felder["f1"] = feld("/Formular_mit_langem_Namen_1/f1", {9, 1});
    meta.felder["f2"] = feld("/Formular_mit_langem_Namen_2/f2", {9, 1});
    FieldValueStore store(&meta, nullptr, nullptr);
    store.addWert(id("f1", {3, 1}), "x", "x");
    store.addWert(id("f2", {4, 1}), "y", "y");
    store.addWert(id("0100801", {5, 1}), "z", "z");
    // Expected result for each form name: the one instance it holds, or 0 when the lookup must
    // return null.
    struct Fall {
        const char* form;
        int instanz; // 0: none
    };
    for (const Fall& fall : {Fall{"Formular_mit_langem_Namen_1", 3}, Fall{"Formular_mit_langem_Namen_2", 4},
                             Fall{"Formular_mit_langem_Namen_3", 0}, Fall{"Formular_mit_langem_Namen_", 0},
                             Fall{"N", 5}, Fall{"", 0}, Fall{"NN", 0}}) {
        const FieldValueStore::FormInstanzen* instanzen = store.getFormInstanzen(fall.form);
        if (fall.instanz == 0) {
            EXPECT_EQ(instanzen, nullptr) << fall.form;
        } else {
            ASSERT_NE(instanzen, nullptr) << fall.form;
            // Each form here has values in a single sub-area, so the first map entry holds all its
            // instances.
            EXPECT_EQ(instanzen->begin()->second, (std::set<int>{fall.instanz})) << fall.form;
        }
    }
}

TEST_F(RtFieldValueStoreTest, PresenceCoversEnclosingGroupInstances)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // Presence of C at {1,3} makes the group instances /A/B {1} and /A {1} present only when the
    // second argument is true; with false, only an identifier recorded itself counts. /A/B {2}
    // stays absent.
    store.addVorhanden(id("C", {1, 3}));
    EXPECT_TRUE(store.isVorhanden(id("C", {1, 3}), false));
    EXPECT_TRUE(store.isVorhanden(id("/A/B", {1}), true));
    EXPECT_FALSE(store.isVorhanden(id("/A/B", {1}), false));
    EXPECT_TRUE(store.isVorhanden(id("/A", {1}), true));
    EXPECT_FALSE(store.isVorhanden(id("/A/B", {2}), true));
}

TEST_F(RtFieldValueStoreTest, DroppedValuesMakeTheirGroupInstanceUnevaluableWhenLenient)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // A field marked invalid is invalid itself. With the second argument true, every other field
    // of the same group instance /A/B {1} also reads as invalid, as does the group, while D in
    // instance 2 does not.
    store.markiereUngueltig(id("C", {1, 3}));
    EXPECT_TRUE(store.isUngueltig(id("C", {1, 3}), false));
    EXPECT_FALSE(store.isUngueltig(id("D", {1, 2}), false));
    EXPECT_TRUE(store.isUngueltig(id("D", {1, 2}), true));
    EXPECT_TRUE(store.isUngueltig(id("/A/B", {1}), true));
    EXPECT_FALSE(store.isUngueltig(id("D", {2, 2}), true));
}

TEST_F(RtFieldValueStoreTest, RelevantGroupsTakeTheirDepthsPrefixOrAllIndices)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // With false, each enclosing group gets as many leading indices as its depth: /A gets {1} and
    // /A/B gets {1,3}. With true, /A gets all of {2,5}. The sub-area number 4 is kept, and the
    // field itself is not added.
    store.addRelevantMitGruppen(id("C", {1, 3}, 4), false);
    EXPECT_EQ(store.getRelevanteFelder().at("/A"), (std::set<RtInternalIdentifier>{id("/A", {1}, 4)}));
    EXPECT_EQ(store.getRelevanteFelder().at("/A/B"), (std::set<RtInternalIdentifier>{id("/A/B", {1, 3}, 4)}));
    EXPECT_EQ(store.getRelevanteFelder().count("C"), 0u);
    store.addRelevantMitGruppen(id("C", {2, 5}, 4), true);
    EXPECT_EQ(store.getRelevanteFelder().at("/A").count(id("/A", {2, 5}, 4)), 1u);
    // markiereAlleUsb flags only the named field; D stays unflagged.
    store.markiereAlleUsb("C");
    EXPECT_TRUE(store.isAlleUsb("C"));
    EXPECT_FALSE(store.isAlleUsb("D"));
}

TEST_F(RtFieldValueStoreTest, ExternalIdentifiersBecomePresentWithInternalSubAreas)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    // Once uebernehmeExterneIdentifier has run, the external sub-area numbers 5 and 9 become
    // internal 1 and 2 in order of appearance, and toExternal maps back to 9. The identifier with
    // an unknown path is still collected, which makes three.
    store.addExternenIdentifier(RtExternalIdentifier("/V/Sec/0500001", {1, 1}, 5));
    store.addExternenIdentifier(RtExternalIdentifier("/V/Sec/0500001", {2, 1}, 9));
    store.addExternenIdentifier(RtExternalIdentifier("/Unbekannt/X", {1, 1}, -2));
    store.uebernehmeExterneIdentifier();
    EXPECT_TRUE(store.isVorhanden(id("0500001", {1, 1}, 1), false));
    EXPECT_TRUE(store.isVorhanden(id("0500001", {2, 1}, 2), false));
    EXPECT_TRUE(store.isVorhanden(id("/V/Sec", {2}, 2), true));
    EXPECT_EQ(store.toExternal(id("0500001", {2, 1}, 2)), RtExternalIdentifier("/V/Sec/0500001", {2, 1}, 9));
    IIdentifierSet alle;
    store.collectExterneIdentifier(alle);
    EXPECT_EQ(alle.size(), 3u);
}

TEST_F(RtFieldValueStoreTest, ValuesAndPresenceRecordedInAnyOrderReadAsRecorded)
{
    // Values are recorded out of key order, and one is added after a read, so lookups must not
    // depend on recording order. Values and presence are kept apart: a value does not make a field
    // present, and presence does not give it a value. getVorhandeneGruppen lists only /A {1} and
    // /A/B {1}, from the present C and D; D at {2,1} has only a value and adds nothing.
    meta.felder["deep"] = feld("/A/B/deep", {9, 9, 9, 9, 9});
    FieldValueStore store(&meta, nullptr, nullptr);
    store.addWert(id("D", {2, 1}), "d21", "d21");
    store.addWert(id("C", {1, 3}), "c13", "c13");
    store.addVorhanden(id("C", {1, 3}));
    store.addWert(id("deep", {1, 2, 3, 4, 5}), "5", "5");
    store.addWert(id("C", {1, 3}), "zweiter", "zweiter"); // the first value wins
    store.addVorhanden(id("D", {1, 1}));
    EXPECT_EQ(store.getWert(id("C", {1, 3})), "c13");
    EXPECT_TRUE(store.isVorhanden(id("C", {1, 3}), false));
    EXPECT_FALSE(store.isVorhanden(id("D", {2, 1}), false)); // a value alone is not a present field
    EXPECT_TRUE(store.hasWert(id("D", {2, 1})));
    EXPECT_TRUE(store.isVorhanden(id("D", {1, 1}), false));
    EXPECT_FALSE(store.hasWert(id("D", {1, 1})));
    EXPECT_EQ(store.getWert(id("deep", {1, 2, 3, 4, 5})), "5");
    EXPECT_FALSE(store.hasWert(id("deep", {1, 2, 3, 4, 6})));
    // Recorded after the first read, before an earlier key.
    store.addWert(id("C", {1, 1}), "c11", "c11");
    EXPECT_EQ(store.getWert(id("C", {1, 1})), "c11");
    EXPECT_EQ(store.getWert(id("C", {1, 3})), "c13");
    EXPECT_EQ(store.getVorhandeneGruppen(),
              (std::set<RtInternalIdentifier>{id("/A", {1}), id("/A/B", {1})}));
}

TEST_F(RtFieldValueStoreTest, AcceptedValuesArePresentUnderTheNameTheDataGaveThem)
{
    FieldValueStore store(&meta, nullptr, nullptr);
    const std::string& pfadName = meta.felder["0500001"].pfadName;
    FeldAuskunft auskunft;
    auskunft.uniqueName = &meta.felder.find("0500001")->first;
    auskunft.pfadName = &pfadName;
    auskunft.maxUsb = 9;
    auskunft.indexFeldBekannt = true;
    std::vector<int> ueberlauf;
    const int indizes[] = {2, 1};
    // addAkzeptiertenWert takes a prepared WertSchluessel built from the unique name, the data's
    // sub-area number 7 and the indices. The store files the value under the internal sub-area
    // number 1 passed separately, while the collected external identifier keeps 7. Passing the
    // path name also marks the field and its group instance present.
    const WertSchluessel schluessel = WertSchluessel::aus(*auskunft.uniqueName, 7, indizes, 2, ueberlauf);
    store.addAkzeptiertenWert(schluessel, ueberlauf, 1, "1,5", "1.5", auskunft, &pfadName);
    EXPECT_EQ(store.getWert(id("0500001", {2, 1}, 1)), "1.5");
    EXPECT_EQ(store.getExternerWert(id("0500001", {2, 1}, 1)), "1,5");
    EXPECT_TRUE(store.isVorhanden(id("0500001", {2, 1}, 1), false));
    EXPECT_TRUE(store.isVorhanden(id("/V/Sec", {2}, 1), true));
    EXPECT_EQ(store.getInstanzAnzahl("V", 1), 1);
    IIdentifierSet alle;
    store.collectExterneIdentifier(alle);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(RtExternalIdentifier(**alle.begin()), RtExternalIdentifier("/V/Sec/0500001", {2, 1}, 7));
    // Without a name the value is stored, not present.
    const int andere[] = {3, 1};
    store.addAkzeptiertenWert(WertSchluessel::aus(*auskunft.uniqueName, 7, andere, 2, ueberlauf), ueberlauf, 1, "2",
                              "2", auskunft, nullptr);
    EXPECT_EQ(store.getWert(id("0500001", {3, 1}, 1)), "2");
    EXPECT_FALSE(store.isVorhanden(id("0500001", {3, 1}, 1), false));
}

TEST_F(RtFieldValueStoreTest, KeepsTheFirstOccurrenceOfAnUnknownPath)
{
    // Only the first identifier seen for an unknown path is kept; a later one with other indices
    // and another sub-area number is ignored.
    FieldValueStore store(&meta, nullptr, nullptr);
    store.addUnbekanntesFeld(RtExternalIdentifier("/X/Y", {1, 2}, -2));
    store.addUnbekanntesFeld(RtExternalIdentifier("/X/Y", {1}, 3));
    ASSERT_EQ(store.getUnbekannteFelder().size(), 1u);
    EXPECT_EQ(store.getUnbekannteFelder().at("/X/Y"), RtExternalIdentifier("/X/Y", {1, 2}, -2));
}

TEST_F(RtFieldValueStoreTest, KeyedInstancesResolveThroughTheirIndexField)
{
    keyGroup();
    FieldValueStore store(&meta, nullptr, nullptr);
    // Instance 2 holds the key "Alpha", so a keyed lookup with "Alpha" reads its value, maps back
    // to instance 2 in toExternal and appears in keysAt. An unknown key such as "Beta" resolves to
    // index -5 and reads empty.
    store.addWert(id("key01", {2, 1}), "Alpha", "Alpha");
    store.addWert(id("val01", {2, 1}), "42", "42");
    EXPECT_EQ(store.getWert(keyed("val01", {-4, 1}, "Alpha")), "42");
    EXPECT_EQ(store.resolveSemanticIndex(keyed("val01", {-4, 1}, "Beta")), id("val01", {-5, 1}));
    EXPECT_EQ(store.getWert(keyed("val01", {-4, 1}, "Beta")), "");
    EXPECT_EQ(store.getInstanzFuerSchluessel("K", "Alpha"), 2);
    EXPECT_EQ(store.getInstanzFuerSchluessel("K", "Beta"), -5);
    EXPECT_EQ(store.toExternal(keyed("val01", {-4, 1}, "Alpha")), RtExternalIdentifier("/K/S/val01", {2, 1}, -2));
    EXPECT_EQ(store.keysAt({"/K"}, IndexVector{-2, 1, 1}), (std::vector<std::string>{"Alpha"}));
    // A reference key reads the key from another field.
    RtInternalIdentifier byRef("val01", {-4, 1}, -2, "", SemanticIndex(id("key01", {2, 1})));
    EXPECT_EQ(store.getWert(byRef), "42");

    // The store is the key source of a text-keyed iteration level.
    IterationSpace space({-2, -6, 1}, {-2, -6, 1}, {"/K"}, &store);
    IterationSpaceIterator it(space);
    ASSERT_TRUE(it.hasNext());
    IterationState point = it.next();
    EXPECT_EQ(point.getKey(), "Alpha");
    EXPECT_FALSE(it.hasNext());
    EXPECT_EQ(store.getWert(RtIdentifierTemplate::parse("val01@-2@-6@1").toIdentifier(point)), "42");
}

TEST_F(RtFieldValueStoreTest, SuppliesAMissingIndexFieldOfASingleInstanceInAFullCheck)
{
    // With a ValidierungsModus and a WertDarstellung, ergaenzeIndexfelder gives the only instance
    // its missing key from the first EnumerationWerte entry "E1", with "ext:E1" as the external
    // text.
    keyGroup();
    ValidierungsModus modus;
    FieldValueStore store(&meta, &modus, &darstellung);
    store.addWert(id("val01", {3, 1}), "v", "v");
    store.ergaenzeIndexfelder();
    EXPECT_EQ(store.getWert(id("key01", {3, 1})), "E1");
    EXPECT_EQ(store.getExternerWert(id("key01", {3, 1})), "ext:E1");
}

TEST_F(RtFieldValueStoreTest, OnlyMarksAMissingIndexFieldPresentInAPartialCheck)
{
    keyGroup();
    // Without a ValidierungsModus but with relevant identifiers set, the missing key01 of instance
    // 3 is only marked present: it gets no value and still counts as a unique index value.
    FieldValueStore store(&meta, nullptr, nullptr);
    RtExternalIdentifier relevant("/K/S/val01", {3, 1}, -2);
    store.setRelevanteIdentifier(IIdentifierSet{&relevant});
    store.addWert(id("val01", {3, 1}), "v", "v");
    store.ergaenzeIndexfelder();
    EXPECT_TRUE(store.isVorhanden(id("key01", {3, 1}), false));
    EXPECT_FALSE(store.hasWert(id("key01", {3, 1})));
    EXPECT_TRUE(store.isUniqueIndexValue(id("key01", {3, 1})));
}

// One case in which no key is supplied: a key is already given, there is a second instance, the
// key field is explicitly mandatory, or SValue is empty.
struct SupplyCase {
    const char* name;
    bool keyGiven;
    bool secondInstance;
    bool mandatory;
    bool sValue;
};

// Joins the fixture with gtest parameters, so each case starts from the same metadata.
class RtIndexFieldSupply : public RtFieldValueStoreTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(RtIndexFieldSupply, SuppliesNothing)
{
    keyGroup();
    const SupplyCase& c = GetParam();
    meta.felder["key01"].explicitlyMandatory = c.mandatory;
    if (!c.sValue)
        keyFormat.attribute["SValue"] = std::string();
    FieldValueStore store(&meta, nullptr, &darstellung);
    if (c.keyGiven)
        store.addWert(id("key01", {3, 1}), "Alpha", "Alpha");
    store.addWert(id("val01", {3, 1}), "v", "v");
    if (c.secondInstance)
        store.addWert(id("val01", {4, 1}), "w", "w");
    store.ergaenzeIndexfelder();
    // The key reads as recorded, or stays empty when none was given.
    EXPECT_EQ(store.getWert(id("key01", {3, 1})), c.keyGiven ? "Alpha" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RtIndexFieldSupply,
                         ::testing::Values(SupplyCase{"KeyPresent", true, false, false, true},
                                           SupplyCase{"TwoInstances", false, true, false, true},
                                           SupplyCase{"ExplicitlyMandatory", false, false, true, true},
                                           SupplyCase{"NoSValue", false, false, false, false}),
                         [](const ::testing::TestParamInfo<SupplyCase>& i) { return std::string(i.param.name); });

TEST_F(RtFieldValueStoreTest, AnAttributeSelectsTheCategoryTextOfTheValue)
{
    // An identifier's attribute picks a text from the format's EnumerationCategoryValues: value
    // "04" with attribute "A" reads "Altkatholisch", an attribute without an entry reads empty,
    // and the external value stays the raw "04".
    rtfake::FakeFormat religion;
    religion.attribute["EnumerationCategoryValues"] =
        std::map<std::string, std::map<std::string, std::string>>{{"04", {{"A", "Altkatholisch"}}}};
    meta.felder["0100900"] = feld("/N/Sec/0100900", {1, 1});
    meta.felder["0100900"].format = &religion;
    FieldValueStore store(&meta, nullptr, nullptr);
    store.addWert(id("0100900", {1, 1}), "04", "04");
    auto withAttribute = [](const std::string& a) {
        return RtInternalIdentifier("0100900", {1, 1}, -2, a, SemanticIndex());
    };
    EXPECT_EQ(store.getWert(withAttribute("A")), "Altkatholisch");
    EXPECT_EQ(store.getWert(withAttribute("B")), "");
    EXPECT_EQ(store.getExternerWert(withAttribute("A")), "04");
}

// --- Sub-area renumbering ---

TEST_F(RtFieldValueStoreTest, RenumbersSubAreasInOrderOfAppearance)
{
    // Internal numbers 1, 2, … go to data sub-area numbers in order of first appearance, per data
    // number and not per instance, so 5 in instance 3 is again 1. -2 and 0 pass through unchanged,
    // as does any number for a field without sub-areas. An internal number not yet assigned maps
    // back to 1 in toDatenUsb and prints as "0".
    IndexRenumbering r(&meta);
    EXPECT_EQ(r.toInternalUsb(id("0500001", {1, 1}, 5)), 1);
    EXPECT_EQ(r.toInternalUsb(id("0500001", {2, 1}, 9)), 2);
    EXPECT_EQ(r.toInternalUsb(id("0500001", {3, 1}, 5)), 1);
    EXPECT_EQ(r.toInternalUsb(id("0500001", {1, 1}, -2)), -2);
    EXPECT_EQ(r.toInternalUsb(id("0500001", {1, 1}, 0)), 0);
    EXPECT_EQ(r.toInternalUsb(id("0100801", {1, 1}, 7)), 7); // the field has no sub-areas
    EXPECT_EQ(r.toDatenUsb(id("0500001", {1, 1}, 2)), 9);
    EXPECT_EQ(r.toDatenUsb(id("0500001", {1, 1}, 3)), 1);
    EXPECT_EQ(r.externeNummerText(2), "9");
    EXPECT_EQ(r.externeNummerText(7), "0");
    EXPECT_EQ(r.anzahl(), 2u);
    // Values without a sub-area number take no number away.
    r.registriereIndexfeld(id("0500001", {1, 1}, -2), "x");
    // Data number 4 is new and gets 3, the next number after 1 and 2.
    EXPECT_EQ(r.toInternalUsb(id("0500001", {1, 1}, 4)), 3);
    std::set<RtInternalIdentifier> renumbered;
    // renumber writes a new set holding the internal numbers; data number 9 becomes 2.
    r.renumber({id("0500001", {1, 1}, 9)}, renumbered);
    EXPECT_EQ(renumbered, (std::set<RtInternalIdentifier>{id("0500001", {1, 1}, 2)}));
}

TEST_F(RtFieldValueStoreTest, SubAreaIndexFieldsNumberPerFormInstance)
{
    // Naming an index field in usbIndexFeldnamen numbers sub-areas per form instance by that
    // field's value: "300" takes 1 and "100" takes 2. Sub-area 1 of instance 2 also holds "100"
    // and so maps to 2. Values of other fields are not used for numbering, and instance 0 reads as
    // instance 1.
    meta.usbIndexFeldnamen = {"usbnr"};
    meta.felder["usbnr"] = feld("/Kind/S/usbnr", {14, 1}, 9);
    meta.felder["k1"] = feld("/Kind/S/k1", {14, 1}, 9);
    meta.container["/Kind"].maxIndices = {14};
    IndexRenumbering r(&meta);
    ASSERT_TRUE(r.isJeFormularinstanz());
    r.registriereIndexfeld(id("usbnr", {1, 1}, 1), "300");
    r.registriereIndexfeld(id("usbnr", {1, 1}, 2), "100");
    r.registriereIndexfeld(id("k1", {1, 1}, 3), "55"); // not an index field
    r.registriereIndexfeld(id("usbnr", {2, 1}, 1), "100");
    EXPECT_EQ(r.toInternalUsb(id("k1", {1, 1}, 1)), 1);
    EXPECT_EQ(r.toInternalUsb(id("k1", {1, 1}, 2)), 2);
    EXPECT_EQ(r.toInternalUsb(id("k1", {2, 1}, 1)), 2);
    EXPECT_EQ(r.toInternalUsb(id("k1", {0, 1}, 2)), 2); // instance 0 reads as 1
    // Sub-area 7 of instance 1 has no registered index value and gets the next free number 3,
    // while anzahl below still reports 2.
    EXPECT_EQ(r.toInternalUsb(id("k1", {1, 1}, 7)), 3);
    EXPECT_EQ(r.externeNummerText(1), "300");
    EXPECT_EQ(r.externeNummerText(2), "100");
    // Mapping back depends on the instance: internal 2 is data sub-area 1 in instance 2 but data
    // sub-area 2 in instance 1.
    EXPECT_EQ(r.toDatenUsb(id("k1", {2, 1}, 2)), 1);
    EXPECT_EQ(r.toDatenUsb(id("k1", {1, 1}, 2)), 2);
    EXPECT_EQ(r.anzahl(), 2u);
    // A value that is no number neither ends the run nor takes a number.
    EXPECT_TRUE(r.sindIndexfelderKorrekt());
    EXPECT_NO_THROW(r.registriereIndexfeld(id("usbnr", {3, 1}, 1), "x"));
    // The bad value shows only in sindIndexfelderKorrekt, which was true before it.
    EXPECT_FALSE(r.sindIndexfelderKorrekt());
    EXPECT_EQ(r.anzahl(), 2u);
}

} // namespace

/*
 * Tests the key-value base MetaEntity and two classes built on it, MetaContainer and
 * MetaZuordnung. MetaEntity accepts only the keys in a null-terminated list given at construction.
 * NamensFeld wraps such an entity so that containers can be fed fields in tests. The container
 * tests build MetaContainer from single GenContainerRecord values and set its indices, fields and
 * published lists by hand.
 */
#include <gtest/gtest.h>

#include "metadata/IMetaFeld.h"
#include "metadata/MetaContainer.h"
#include "metadata/MetaEntity.h"
#include "metadata/MetaZuordnung.h"
#include "runtime/Exceptions.h"
#include "runtime/RtExternalIdentifier.h"

using namespace varnokrules_35_0;

namespace {

// A null-terminated key list; the entity accepts exactly these two keys.
const char* const kNurName[] = {"Name", "PfadName", nullptr};

// Builds the exact unknown-key message that MetaEntity is expected to produce.
std::string unbekannt(const std::string& key) {
    return "Unbekannter Schluessel '" + key + "' beim Zugriff auf die Metadatenschnittstelle.";
}

// Keys must match exactly, including case. The exception carries the key and the entity's address,
// and keeps that address when copied. getName reads "MetaEntity" while Name holds no value.
TEST(MetaEntity, AllowedKeyWithoutValueReadsEmptyAndCaseMatters) {
    MetaEntity e(kNurName);
    EXPECT_TRUE(e.getWert("Name").empty());
    try {
        e.getWert("name");
        FAIL() << "lower-case key accepted";
    } catch (const SchluesselNichtDefiniertException& ex) {
        EXPECT_EQ(unbekannt("name"), ex.what());
        EXPECT_EQ("name", ex.getSchluessel());
        EXPECT_EQ(&e, ex.getEntity());
        const SchluesselNichtDefiniertException kopie(ex);
        EXPECT_EQ(&e, kopie.getEntity());
    }
    EXPECT_EQ("MetaEntity", e.getName());
    EXPECT_EQ((std::set<std::string>{"Name", "PfadName"}), e.getSchluessel());
}

// setWert refuses keys outside the list, a second set replaces the first, and an empty any makes
// the key read empty again.
TEST(MetaEntity, SetWertRefusesUnknownKeyAndEmptyValueClears) {
    MetaEntity e(kNurName);
    EXPECT_THROW(e.setWert("Unbekannt", std::string("x")), SchluesselNichtDefiniertException);
    e.setWert("Name", std::string("a"));
    e.setWert("Name", std::string("b"));
    EXPECT_EQ("b", boost::any_cast<std::string>(e.getWert("Name")));
    e.setWert("Name", boost::any());
    EXPECT_TRUE(e.getWert("Name").empty());
}

// A field stand-in that answers only "Name" and "PfadName", for the index-field test.
class NamensFeld : public IMetaFeld {
public:
    // Stores name and path under the two keys the test containers read.
    NamensFeld(std::string name, std::string pfad) : e_(kNurName) {
        e_.setWert("Name", name);
        e_.setWert("PfadName", pfad);
    }
    const std::set<std::string>& getSchluessel() const override { return e_.getSchluessel(); }
    const std::string& getName() const override { return e_.getName(); }
    const boost::any& getWert(const std::string& k) const override { return e_.getWert(k); }
    // These methods return references, so they hand back an empty member string rather than a
    // temporary.
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return leer_; }
    boost::any getWertParams(const std::string& k, const std::vector<boost::any>&) const override { return getWert(k); }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return leer_; }
    std::string convert(const std::string& w, const DarstellungsInformation*, bool, IDefdatenSteuernummer*) const override {
        return w;
    }

private:
    MetaEntity e_;
    std::string leer_;
};

// setMaxIndices puts the parent's values in front of the container's own count, so 14 then 0 gives
// {14, 0}. A count of 0 leaves MaxIndex empty, and for this record MaxUSB is empty too.
// USBIndexFeld holds a null pointer rather than nothing. MaxZeile is not a container key.
TEST(MetaContainer, SectionWithoutCountOrSubAreas) {
    const GenContainerRecord form{"/Kind", 14, "", -1, ""};
    const GenContainerRecord abschnitt{"/Kind/Angaben", 0, "", -1, ""};
    MetaContainer kind(&form);
    MetaContainer angaben(&abschnitt);
    kind.setMaxIndices(nullptr, 14);
    angaben.setMaxIndices(&kind, 0);
    EXPECT_EQ("Angaben", angaben.getName());
    EXPECT_EQ("/Kind/Angaben", boost::any_cast<std::string>(angaben.getWert("PfadName")));
    EXPECT_TRUE(angaben.getWert("MaxIndex").empty());
    EXPECT_EQ(14L, boost::any_cast<long>(kind.getWert("MaxIndex")));
    EXPECT_EQ((std::vector<long>{14, 0}), boost::any_cast<std::vector<long>>(angaben.getWert("MaxIndices")));
    EXPECT_TRUE(angaben.getWert("MaxUSB").empty());
    const boost::any& usbFeld = angaben.getWert("USBIndexFeld");
    ASSERT_FALSE(usbFeld.empty());
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaFeld*>(usbFeld));
    EXPECT_TRUE(angaben.getWert("FelderListe").empty());  // not published yet
    EXPECT_THROW(angaben.getWert("MaxZeile"), SchluesselNichtDefiniertException);
}

TEST(MetaContainer, IndexFieldsByNameOrPathStayVisibleThroughKey) {
    // The index field list names one field by full path and one by bare name.
    const GenContainerRecord r{"/Kind/Angaben", 0, "/Kind/Angaben/0300200,0300100", 2, ""};
    MetaContainer c(&r);
    // Taken before any field is added; the test shows the vector behind this pointer still fills
    // up later.
    const auto* indexFelder = boost::any_cast<const std::vector<const IMetaFeld*>*>(c.getWert("IndexFields"));
    const NamensFeld nachName("0300100", "/Kind/Angaben/0300100");
    const NamensFeld nachPfad("0300200", "/Kind/Angaben/0300200");
    const NamensFeld anderes("0300300", "/Kind/Angaben/0300300");
    c.addFeld(&nachName);
    c.addFeld(&anderes);
    c.addFeld(&nachPfad);
    // Index fields appear in the order addFeld saw them, not in list order, and the field that
    // isn't listed stays out.
    EXPECT_EQ((std::vector<const IMetaFeld*>{&nachName, &nachPfad}), *indexFelder);
    EXPECT_EQ(2L, boost::any_cast<long>(c.getWert("MaxUSB")));
    // FelderListe and ContainerListe read only after publishLists; FelderListe then holds every
    // added field in insertion order.
    c.publishLists();
    EXPECT_EQ((std::vector<const IMetaFeld*>{&nachName, &anderes, &nachPfad}),
              boost::any_cast<std::vector<const IMetaFeld*>>(c.getWert("FelderListe")));
    EXPECT_TRUE(boost::any_cast<std::vector<const IMetaContainer*>>(c.getWert("ContainerListe")).empty());
}

// MetaZuordnung answers four keys, and Name is not among them, so asking for it throws while
// getName still reads "MetaEntity".
TEST(MetaZuordnung, KeysAndName) {
    ZuordnungQuelle quelle{new RtExternalIdentifier("0100001", {1, 1}, -2)};
    ZuordnungZiel ziel{{{new RtExternalIdentifier("0100002", {1, 1}, -2), new RtExternalIdentifier("0100003", {1, 2}, -2)},
                        std::string("g")}};
    MetaZuordnung z(quelle, ziel, true, 7L);  // takes the identifiers over; the sanitizer build sees leaks
    EXPECT_EQ("MetaEntity", z.getName());
    EXPECT_TRUE(boost::any_cast<bool>(z.getWert("BenutzerEntscheidet")));
    EXPECT_EQ(7L, boost::any_cast<long>(z.getWert("GruppenIDFuerNaechsteFreie")));
    EXPECT_EQ(quelle, boost::any_cast<ZuordnungQuelle>(z.getWert("Quelleinheit")));
    EXPECT_EQ(4u, z.getSchluessel().size());
    EXPECT_THROW(z.getWert("Name"), SchluesselNichtDefiniertException);
}

} // namespace

// The select-list document over a small metadata of our own: one field, every
// field in key order, field names or paths as keys, and a field without name.
#include "comp/quorzrv2/SelectListService.h"
#include "host/standin/PluginContext.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "runtime/IVRValidator.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;

// Key-value store behind the stub metadata; a missing key yields one static empty any instead of
// inserting an entry or throwing.
struct Werte {
    const boost::any& get(const std::string& key) const {
        static const boost::any leer;
        const auto it = map.find(key);
        return it == map.end() ? leer : it->second;
    }
    std::map<std::string, boost::any> map;
};

// Field stub whose values all come from werte; getName stays empty, so the field is known only by
// its Name and PfadName entries.
class Feld : public IMetaFeld {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys;
        return keys;
    }
    const std::string& getName() const override { return leer_; }
    const boost::any& getWert(const std::string& key) const override { return werte.get(key); }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return leer_; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return werte.get(key);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return leer_; }
    std::string convert(const std::string& wert, const varnokrules_35_0::DarstellungsInformation*, bool,
                        varnokrules_35_0::IDefdatenSteuernummer*) const override {
        return wert;
    }
    Werte werte;

private:
    std::string leer_;
};

class Container : public IMetaContainer {
public:
    // Both lists are seeded with empty vectors of the exact pointer types, because add casts the
    // stored any by reference and that cast throws on any other type; a container with nothing
    // added still reads as an empty list.
    Container() {
        werte.map["FelderListe"] = std::vector<const IMetaFeld*>();
        werte.map["ContainerListe"] = std::vector<const IMetaContainer*>();
    }
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys;
        return keys;
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return werte.get(key); }
    void add(const IMetaFeld* f) {
        boost::any_cast<std::vector<const IMetaFeld*>&>(werte.map["FelderListe"]).push_back(f);
    }
    void add(const IMetaContainer* c) {
        boost::any_cast<std::vector<const IMetaContainer*>&>(werte.map["ContainerListe"]).push_back(c);
    }
    Werte werte;

private:
    std::string name_;
};

// Containers A (with sub-container A1) and B; fields are added by the tests.
class Meta : public varnokrules_35_0::IMetaDatenartVZApp, public varnokrules_35_0::IVRValidator {
public:
    // A1 is reachable only through A, so fields added to a1_ are found only by descending into
    // sub-containers.
    Meta() {
        a_.add(&a1_);
        werte_.map["ContainerListe"] = std::vector<const IMetaContainer*>{&a_, &b_};
    }
    // Registers a field under id, with Name set to the id, PfadName set to the id with a leading
    // slash (0000002 gives /0000002) and the values stored as a vector of strings. The field is
    // also indexed for the MetaFeld lookup.
    Feld& feld(Container& in, const std::string& id, const std::string& typ, std::vector<std::string> werte) {
        // Fields are held through unique_ptr so the addresses given to the container and the index
        // stay valid when felder_ grows.
        felder_.push_back(std::make_unique<Feld>());
        Feld& f = *felder_.back();
        f.werte.map["Name"] = id;
        f.werte.map["PfadName"] = "/" + id;
        f.werte.map["Feldtyp"] = typ;
        f.werte.map["EnumerationWerte"] = std::move(werte);
        in.add(&f);
        nachId_[id] = &f;
        return f;
    }
    // IMetaDatenartVZApp
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys;
        return keys;
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return werte_.get(key); }
    // The first parameter must hold a std::string field id; an unknown id answers a null pointer
    // that is still of type const IMetaFeld*, so casting the result to that type succeeds.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key != "MetaFeld") return werte_.get(key);
        const auto it = nachId_.find(boost::any_cast<std::string>(params.at(0)));
        return static_cast<const IMetaFeld*>(it == nachId_.end() ? nullptr : it->second);
    }
    bool isFlag5() const override { return false; }
    // IVRValidator: only the metadata is used.
    void checkAll(varnokrules_35_0::IDaten*, const varnokrules_35_0::ApplikationsBedingungen&,
                  varnokrules_35_0::IErgebnis&, const varnokrules_35_0::ValidierungsModus&,
                  varnokrules_35_0::ILogger*) override {}
    void check(varnokrules_35_0::IDaten*, const varnokrules_35_0::IIdentifierSet&,
               const varnokrules_35_0::ApplikationsBedingungen&, varnokrules_35_0::IErgebnis&,
               const varnokrules_35_0::ValidierungsModus&, varnokrules_35_0::ILogger*) override {}
    // Returns this same object, so the service sees one metadata whichever interface it goes
    // through.
    varnokrules_35_0::IMetaDatenartVZApp* getMeta() override { return this; }
    boost::any getProperty(const std::string&) override { return boost::any(); }

    Container a_, a1_, b_;
    Werte werte_;

private:
    std::string name_;
    std::vector<std::unique_ptr<Feld>> felder_;
    std::map<std::string, const IMetaFeld*> nachId_;
};

const char* const kOffen = "NichtAbgeschlosseneEnumeration";
// Expected document header, with CR LF after each line.
const std::string kKopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<QuorGetAuswahlListen xmlns=\"http://www.quor.example/QuorXML/1.0/QuorGetAuswahlListen\">\r\n";

// Builds one expected list block with tabs and CR LF; an empty value list still yields the key
// line and the closing tag.
std::string liste(const std::string& key, const std::vector<std::string>& werte) {
    std::string s = "\t<AuswahlListe>\r\n\t\t<Feldkennung>" + key + "</Feldkennung>\r\n";
    for (const auto& w : werte) s += "\t\t<ListenElement>" + w + "</ListenElement>\r\n";
    return s + "\t</AuswahlListe>\r\n";
}

TEST(SelectListService, OneOpenEnumerationFieldWithItsValuesEscaped) {
    Meta meta;
    meta.feld(meta.a_, "0000002", kOffen, {"A", "B&C"});
    quor::zrv2::SelectListService service(meta, new quor::plugin2::standin::PluginContext);
    // The result is appended, so the earlier text stays in front, and the ampersand in B&C must
    // come out as &amp;.
    std::string out = "vorher|";
    EXPECT_EQ(service.getSelectList("0000002", out), 0);
    EXPECT_EQ(out, "vorher|" + kKopf + liste("0000002", {"A", "B&amp;C"}) + "</QuorGetAuswahlListen>");
}

TEST(SelectListService, AllFieldsAreListedByKeyNotByMetadataOrder) {
    Meta meta;
    // Fields are added out of key order and spread over B, A and A1. The output must be sorted by
    // key, include the open field that has no values and leave out 0000003, whose type is the
    // plain Enumeration.
    meta.feld(meta.b_, "0000001", kOffen, {"X"});
    meta.feld(meta.a_, "0000009", kOffen, {"Y", "Z"});
    meta.feld(meta.a1_, "0000005", kOffen, {});
    meta.feld(meta.a_, "0000003", "Enumeration", {"nicht", "offen"});
    quor::zrv2::SelectListService service(meta, new quor::plugin2::standin::PluginContext);
    std::string out;
    EXPECT_EQ(service.getSelectList("", out), 0);
    EXPECT_EQ(out, kKopf + liste("0000001", {"X"}) + liste("0000005", {}) + liste("0000009", {"Y", "Z"}) +
                       "</QuorGetAuswahlListen>");
}

TEST(SelectListService, PathsAreTheKeysWhenFieldNamesAreNotUnique) {
    Meta meta;
    // Once field names are marked as not unique, the path names serve as keys instead.
    meta.werte_.map["Feldnamen_Eindeutig"] = false;
    meta.feld(meta.a_, "0000002", kOffen, {"A"});
    quor::zrv2::SelectListService service(meta, new quor::plugin2::standin::PluginContext);
    std::string out;
    EXPECT_EQ(service.getSelectList("", out), 0);
    EXPECT_EQ(out, kKopf + liste("/0000002", {"A"}) + "</QuorGetAuswahlListen>");
}

TEST(SelectListService, FieldWithoutNameEndsTheListingButKeepsTheListsBefore) {
    Meta meta;
    meta.feld(meta.a_, "0000002", kOffen, {"A"});
    // Erasing Name from the second field makes the call return 610001032, yet the document is
    // still closed and keeps the list written before it.
    meta.feld(meta.b_, "0000004", kOffen, {"B"}).werte.map.erase("Name");
    quor::zrv2::SelectListService service(meta, new quor::plugin2::standin::PluginContext);
    std::string out;
    EXPECT_EQ(service.getSelectList("", out), 610001032);
    EXPECT_EQ(out, kKopf + liste("0000002", {"A"}) + "</QuorGetAuswahlListen>");
}

struct KeineListe {
    const char* name;
    const char* feldId;
};

class OhneAuswahlliste : public ::testing::TestWithParam<KeineListe> {};

// Each case must return 610001008 and leave the output empty: an unknown id, a plain enumeration,
// an empty field type, and an empty id when no field is of the open type.
TEST_P(OhneAuswahlliste, Answers610001008AndWritesNothing) {
    Meta meta;
    meta.feld(meta.a_, "0000003", "Enumeration", {"A"});
    meta.feld(meta.a_, "0000006", "", {});
    quor::zrv2::SelectListService service(meta, new quor::plugin2::standin::PluginContext);
    std::string out;
    EXPECT_EQ(service.getSelectList(GetParam().feldId, out), 610001008);
    EXPECT_EQ(out, "");
}

// The last argument names each instance after its name member, so the cases appear as Unbekannt,
// Geschlossen, KeinFeldtyp and KeinOffenesFeld.
INSTANTIATE_TEST_SUITE_P(Faelle, OhneAuswahlliste,
                         ::testing::Values(KeineListe{"Unbekannt", "9999999"},
                                           KeineListe{"Geschlossen", "0000003"},
                                           KeineListe{"KeinFeldtyp", "0000006"},
                                           KeineListe{"KeinOffenesFeld", ""}),
                         [](const testing::TestParamInfo<KeineListe>& info) { return std::string(info.param.name); });

}  // namespace

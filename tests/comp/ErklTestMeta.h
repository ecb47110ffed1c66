/*
 * Provides the metadata queried by the declaration reader and the writer: three containers listed
 * under the key ContainerListe, and a map of fields that getWertParams finds by id for the key
 * MetaFeld. The constructor registers the thirteen header fields; tests add the form fields with
 * addFeld before they read or write.
 */
#pragma once
// A small stand-in for the data kind's metadata: just the keys the
// declaration reader and the NDS writer ask for.
#include "metadata/IMetaDatenartVZApp.h"
#include "tests/comp/MetaFakes.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace erkltest {

using TestFeld = metafakes::Feld;
using TestContainer = metafakes::Container;

// Containers "Vorsatzdat", "ESt1A", "Kind" in this order; the header fields
// under "/Vorsatzdat/Vorsatzdaten/"; fields are added by the tests.
class TestMeta : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    TestMeta() {
        for (const char* c : {"Vorsatzdat", "ESt1A", "Kind"}) {
            // container_ owns each container while containerListe_ keeps its raw address. Moving
            // the unique_ptr leaves the object in place, so that address stays valid as container_
            // grows.
            auto container = std::make_unique<TestContainer>();
            container->name = c;
            container->werte.set("Name", std::string(c));
            containerListe_.push_back(container.get());
            container_.push_back(std::move(container));
        }
        entity_.set("ContainerListe", containerListe_);
        for (const char* h : {"unterfallart", "ordNrArt", "vorgang", "StNr", "ID", "IDEhefrau", "Zeitraum",
                              "Erstelldatum", "Erstellzeit", "AbsName", "AbsStr", "AbsPlz", "AbsOrt"}) {
            addFeld(h, std::string("/Vorsatzdat/Vorsatzdaten/") + h);
        }
    }

    // A field with its path; format "C", not transient unless told.
    TestFeld& addFeld(const std::string& id, const std::string& pfad, bool transient = false) {
        auto feld = std::make_unique<TestFeld>();
        feld->name = id;
        feld->werte.set("PfadName", pfad);
        feld->werte.set("TransientField", transient);
        feld->werte.set("FormatKennzeichen", std::string("C"));
        TestFeld& ref = *feld;
        // Adding an id again replaces and destroys the earlier field, so a reference returned for
        // that id before no longer refers to a live object.
        felder_[id] = std::move(feld);
        return ref;
    }

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys{"ContainerListe"};
        return keys;
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override { return entity_.get(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        // Looks the id up in felder_ and answers a null field pointer for an unknown id.
        // params.at(0) throws std::out_of_range when no parameter is given, and the any_cast
        // throws boost::bad_any_cast unless the parameter holds a std::string.
        if (key == "MetaFeld") {
            const auto it = felder_.find(boost::any_cast<std::string>(params.at(0)));
            return static_cast<const varnokrules_35_0::IMetaFeld*>(it == felder_.end() ? nullptr : it->second.get());
        }
        // Any other key is answered the same way as getWert.
        return entity_.get(key);
    }
    bool isFlag5() const override { return false; }

private:
    std::string name_ = "ESt";
    metafakes::Werte entity_;
    std::vector<std::unique_ptr<TestContainer>> container_;
    std::vector<const varnokrules_35_0::IMetaContainer*> containerListe_;
    std::map<std::string, std::unique_ptr<TestFeld>> felder_;
};

} // namespace erkltest

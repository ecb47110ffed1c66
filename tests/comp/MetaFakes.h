#pragma once
// Metadata entities for tests of the frame: a field and a group whose keys
// are plain values the test sets; an unknown key answers an empty value.
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace metafakes {

// Key-value store of an entity; an unknown key answers an empty value.
class Werte {
public:
    const boost::any& get(const std::string& key) const {
        static const boost::any leer;
        const auto it = werte_.find(key);
        return it == werte_.end() ? leer : it->second;
    }
    void set(const std::string& key, const boost::any& wert) { werte_[key] = wert; }

private:
    std::map<std::string, boost::any> werte_;
};

class Feld : public varnokrules_35_0::IMetaFeld {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys{"PfadName", "ErsteSeiteFeld", "TransientField", "FormatKennzeichen", "Name"};
        return keys;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.get(key); }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return leer; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return werte.get(key);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return leer; }
    std::string convert(const std::string& wert, const varnokrules_35_0::DarstellungsInformation*, bool,
                        varnokrules_35_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::string name;
    std::string leer;
    Werte werte;
};

class Container : public varnokrules_35_0::IMetaContainer {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys{"Name", "PfadName", "FelderListe", "ContainerListe"};
        return keys;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.get(key); }

    std::string name;
    Werte werte;
    std::vector<const varnokrules_35_0::IMetaFeld*> felder;
    std::vector<const varnokrules_35_0::IMetaContainer*> kinder;
    // Publishes the two lists under their keys.
    void veroeffentlichen() {
        werte.set("FelderListe", felder);
        werte.set("ContainerListe", kinder);
    }
};

} // namespace metafakes

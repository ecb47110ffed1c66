/*
 * In-memory implementations of the format, field and metadata-validation interfaces, filled by
 * tests through public members. FakeMeta keeps Feld records keyed by unique name and Container
 * records keyed by path. Some lookups also accept a field's path name. Unknown names either throw
 * std::invalid_argument with a German message or give a neutral value such as nullptr, 0 or -2.
 * Every other query answers a fixed constant or an empty collection. FakeFormat and FakeFeld
 * answer only what the identifier, iteration and value-store tests read from them.
 */
#pragma once

// Small stand-ins for the metadata and format interfaces, enough for the
// identifier, iteration and field-value-store tests.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "formats/IFormatDefinition.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/SortInfo.h"

namespace rtfake {

using namespace varnokrules_35_0;

// A format whose attributes are set by the test; converting to the external
// form prefixes "ext:" so that tests see that the conversion ran.
class FakeFormat : public IFormatDefinition {
public:
    // Tests set format attributes here. getWert answers the stored value, or leererWert() for any
    // key not present.
    std::map<std::string, boost::any> attribute;

    // check reports 0 for every context and validation object.
    int check(const FormatPruefKontext&, const IMetaDataValidierung&) const override { return 0; }
    const boost::any& getWert(const std::string& key) const override
    {
        auto found = attribute.find(key);
        return found == attribute.end() ? leererWert() : found->second;
    }
    int getFormatArt() const override { return 1; }
    // Only the external direction changes the value: "5" becomes "ext:5". The internal direction
    // returns the value unchanged, and the representation and tax-number arguments are ignored.
    std::string convert(const std::string& value, const WertDarstellung&, bool toExternal,
                        IDefdatenSteuernummer*) const override
    {
        return toExternal ? "ext:" + value : value;
    }
    // Plain lexicographic comparison, so "10" sorts before "9".
    int compare(const std::string& a, const std::string& b) const override { return a.compare(b); }
};

// A field entity that answers only its path name.
class FakeFeld : public IMetaFeld {
public:
    // Both the name and the path value come from the same text, so getName answers the path.
    explicit FakeFeld(const std::string& pfad) : pfad_(pfad), name_(pfad) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // Only MetaKey::PfadName yields a value; any other key gets the empty member. Both are
    // members, so the returned reference is valid only while the FakeFeld lives.
    const boost::any& getWert(const std::string& key) const override
    {
        return key == MetaKey::PfadName ? pfad_ : leer_;
    }
    // getKennzahl and getSachbereich ignore their indices and key and answer the name.
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return name_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return name_; }
    std::string convert(const std::string& w, const DarstellungsInformation*, bool, IDefdatenSteuernummer*) const override
    {
        return w;
    }

private:
    // The path is stored as a boost::any so that getWert can return a reference to it.
    boost::any pfad_;
    std::string name_;
    boost::any leer_;
    std::set<std::string> schluessel_;
};

// One field's metadata as FakeMeta reports it. pfadName is what getPfadName returns for the
// field's unique name.
struct Feld {
    std::string pfadName;           // "/Form/Section/id"
    std::vector<long> maxIndices;   // one per level
    // -2 is the same value getMaxUsb answers for a name that is neither a field nor a container.
    int maxUsb = -2;
    int maxZeile = 0;
    // Not owned. getFormatDefinition hands it out with const cast away.
    const IFormatDefinition* format = nullptr;
    bool indexFeld = false;
    bool explicitlyMandatory = false;
};

// One container's metadata. getIndexFields returns the address of indexFields, so that address
// stays valid while the entry remains in the map.
struct Container {
    std::vector<long> maxIndices;
    int maxUsb = -2;
    std::vector<const IMetaFeld*> indexFields;
};

// Metadata of a made-up data kind: fields by unique name, containers by path.
class FakeMeta : public IMetaDataValidierung {
public:
    // Keyed by unique name. container below is keyed by path, and getPfadName and getUniqueName
    // answer that key itself.
    std::map<std::string, Feld> felder;
    std::map<std::string, Container> container;
    std::vector<std::string> usbIndexFeldnamen;
    // Answered by hasIndexFields on its own, independent of each Feld's indexFeld flag.
    bool indexFields = false;

    // Tries an exact unique-name match first, then scans for a matching pfadName. If several
    // fields share a path, the first in key order wins. The pointer refers into the map and stays
    // valid until that entry is erased.
    const Feld* feld(const std::string& name) const
    {
        auto f = felder.find(name);
        if (f != felder.end())
            return &f->second;
        for (const auto& e : felder)
            if (e.second.pfadName == name)
                return &e.second;
        return nullptr;
    }

    // The character set passed in is discarded; getZeichensatz always answers the
    // default-constructed member.
    void setZeichensatz(const Zeichensatz&) override {}
    const Zeichensatz& getZeichensatz() const override { return zeichen_; }
    const std::vector<std::string>& getUsbIndexFeldnamen() const override { return usbIndexFeldnamen; }
    // Fixed date of 1 January 2018, taken from datum_.
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override { return datum_; }
    // Application, data kind, VZ, app version and version all answer the same member text_, which
    // nothing in this class sets.
    const std::string& getAnwendung() const override { return text_; }
    const std::string& getDatenart() const override { return text_; }
    bool isVZbasiert() const override { return true; }
    bool isEncodingUTF8() const override { return false; }
    const std::string& getVZ() const override { return text_; }
    const std::string& getAppVersion() const override { return text_; }
    const std::string& getVersion() const override { return text_; }
    // Fixed decimal separator ',' and fixed completion year 2018.
    char getDezimaltrenner() const override { return ','; }
    int getErgaenzungsjahr() const override { return 2018; }
    // A field is found only by unique name here, not by path. A container name answers its own
    // key. Any other name throws, and the message says "Container" even when a field was meant.
    const std::string& getPfadName(const std::string& name) const override
    {
        auto f = felder.find(name);
        if (f != felder.end())
            return f->second.pfadName;
        auto c = container.find(name);
        if (c != container.end())
            return c->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    // Fields match by unique name or by path and answer the unique name. Containers answer their
    // key. Anything else throws.
    const std::string& getUniqueName(const std::string& name) const override
    {
        for (const auto& e : felder)
            if (e.first == name || e.second.pfadName == name)
                return e.first;
        auto c = container.find(name);
        if (c != container.end())
            return c->first;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    // hasMetaFeld accepts a path as well, through feld(). hasMetaFeldEindeutig further down
    // accepts only the unique name.
    bool hasMetaFeld(const std::string& name) const override { return feld(name) != nullptr; }
    bool hasMetaContainer(const std::string& pfad) const override { return container.count(pfad) > 0; }
    // The entity variant ignores its argument and answers no indices.
    std::vector<long> getMaxIndices(const IMetaEntity*) const override { return {}; }
    // Accepts only the unique name and returns a copy of the stored maxIndices.
    std::vector<long> getMaxIndicesFeld(const std::string& name) const override
    {
        auto f = felder.find(name);
        if (f == felder.end())
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return f->second.maxIndices;
    }
    std::vector<long> getMaxIndicesContainer(const std::string& pfad) const override
    {
        auto c = container.find(pfad);
        if (c == container.end())
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        return c->second.maxIndices;
    }
    unsigned int getInterneFeldnummer(const std::string&) const override { return 0; }
    bool isQuelldatenart() const override { return false; }
    bool hasMetaFeldEindeutig(const std::string& name) const override { return felder.count(name) > 0; }
    bool isFeldnamenEindeutig() const override { return true; }
    // Throws for unknown paths; otherwise returns a pointer into the container entry.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override
    {
        auto c = container.find(pfad);
        if (c == container.end())
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        return &c->second.indexFields;
    }
    // Accepts only the unique name, and a name that is not known counts as not an index field.
    bool isIndexFeld(const std::string& name) const override
    {
        auto f = felder.find(name);
        return f != felder.end() && f->second.indexFeld;
    }
    bool hasIndexFields() const override { return indexFields; }
    // The same empty set answers every rule path.
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(const std::string&) const override
    {
        return keine_;
    }
    // Accepts a unique name or a path, and answers false when the field is unknown.
    bool isExplicitlyMandatory(const std::string& name) const override
    {
        const Feld* f = feld(name);
        return f && f->explicitlyMandatory;
    }
    // Element names, container paths and field names always come back empty.
    std::set<std::string> getElementNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerPfade(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    // Fields are checked before containers, so a name present in both answers the field's value.
    int getMaxUsb(const std::string& name) const override
    {
        auto f = felder.find(name);
        if (f != felder.end())
            return f->second.maxUsb;
        auto c = container.find(name);
        return c == container.end() ? -2 : c->second.maxUsb;
    }
    // Answers nullptr both for an unknown field and for a field whose format was never set.
    IFormatDefinition* getFormatDefinition(const std::string& name) const override
    {
        auto f = felder.find(name);
        return f == felder.end() ? nullptr : const_cast<IFormatDefinition*>(f->second.format);
    }
    // Answers 0 when the field is unknown.
    int getMaxZeile(const std::string& name) const override
    {
        auto f = felder.find(name);
        return f == felder.end() ? 0 : f->second.maxZeile;
    }
    const SortInfo& getSortInfo() const override { return sortInfo_; }

private:
    // Values handed out by reference live here, so those references last as long as the FakeMeta.
    Zeichensatz zeichen_;
    boost::gregorian::date datum_{2018, 1, 1};
    std::string text_;
    std::set<const RtInternalIdentifier*> keine_;
    SortInfo sortInfo_;
};

} // namespace rtfake

/*
 * Builds one container entity from a generated record: its name, path, optional maximum instance
 * and sub-area values, and the names of its index fields. Fields, sub-containers and rules are
 * collected in member vectors. Each added field is also checked against the index-field names.
 * publishLists stores copies of the three lists under their keys, so it belongs after all
 * additions. IndexFields instead points at the live index vector and shows later additions.
 */
#include "metadata/MetaContainer.h"

#include <algorithm>

#include <boost/algorithm/string/split.hpp>

#include "metadata/IMetaFeld.h"
#include "metadata/IMetaRegel.h"
#include "metadata/MetaSchluessel.h"

namespace varnokrules_35_0 {

namespace {

// The text stored under the key, or null when there is none or it is no text.
const std::string* textWert(const IMetaEntity& e, const std::string& key) {
    // Null when the value is empty or not a std::string.
    return boost::any_cast<std::string>(&e.getWert(key));
}

} // namespace

MetaContainer::MetaContainer(const GenContainerRecord* record) : entity_(MetaKey::containerSchluessel()) {
    const std::string pfad(record->pfadName);
    // rfind gives npos for a path without '/', and npos + 1 wraps to 0, so the whole text is kept;
    // "/V1/A" gives "A".
    entity_.setWert(MetaKey::Name, pfad.substr(pfad.rfind('/') + 1));
    entity_.setWert(MetaKey::PfadName, pfad);
    // A maxAnzahl of 0 marks a section, so only forms get MaxIndex.
    if (record->maxAnzahl != 0) {
        entity_.setWert(MetaKey::MaxIndex, static_cast<long>(record->maxAnzahl));
    }
    // -1 means no sub-area; the key then stays empty.
    if (record->maxUsb != -1) {
        entity_.setWert(MetaKey::MaxUSB, static_cast<long>(record->maxUsb));
    }
    entity_.setWert(MetaKey::USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    entity_.setWert(MetaKey::IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    // A null or empty list leaves indexFeldNamen_ empty, so no field becomes an index field; "A,B"
    // yields {"A","B"}.
    if (record->indexFelder != nullptr && *record->indexFelder != '\0') {
        const std::string liste(record->indexFelder);
        boost::algorithm::split(indexFeldNamen_, liste, [](char c) { return c == ','; });
    }
}

const std::set<std::string>& MetaContainer::getSchluessel() const { return entity_.getSchluessel(); }

const std::string& MetaContainer::getName() const {
    return *boost::any_cast<std::string>(&entity_.getWert(MetaKey::Name));
}

const boost::any& MetaContainer::getWert(const std::string& key) const { return entity_.getWert(key); }

void MetaContainer::setWert(const std::string& key, const boost::any& wert) { entity_.setWert(key, wert); }

// A field matches by its last name or its full path; a null text never matches.
bool MetaContainer::istIndexfeldName(const std::string* name, const std::string* pfad) const {
    auto gelistet = [this](const std::string* t) {
        return t != nullptr && std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), *t) != indexFeldNamen_.end();
    };
    return gelistet(name) || gelistet(pfad);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    // A Name or PfadName that is missing or not text counts as no match.
    if (istIndexfeldName(textWert(*feld, MetaKey::Name), textWert(*feld, MetaKey::PfadName))) {
        indexFelder_.push_back(feld);
    }
    felder_.push_back(feld);
}

void MetaContainer::addFeld(const IMetaFeld* feld, const std::string& pfad) {
    // The name is the path's last component, e.g. "/V1/A/B" gives "B"; with no index names, this
    // skips building it.
    if (!indexFeldNamen_.empty()) {
        const std::string name = pfad.substr(pfad.rfind('/') + 1);
        if (istIndexfeldName(&name, &pfad)) {
            indexFelder_.push_back(feld);
        }
    }
    felder_.push_back(feld);
}

void MetaContainer::addContainer(const IMetaContainer* container) { container_.push_back(container); }

void MetaContainer::addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }

// Appends this level's count to the parent's MaxIndices, e.g. parent {5} and anzahl 3 give {5,3}.
// A null parent, or one without a vector<long> there, starts from empty, so parents must be set
// first.
void MetaContainer::setMaxIndices(const IMetaContainer* parent, long anzahl) {
    std::vector<long> maxIndices;
    if (parent != nullptr) {
        if (const auto* p = boost::any_cast<std::vector<long>>(&parent->getWert(MetaKey::MaxIndices))) {
            maxIndices = *p;
        }
    }
    maxIndices.push_back(anzahl);
    entity_.setWert(MetaKey::MaxIndices, maxIndices);
}

void MetaContainer::setUsbIndexFeldName(const std::string& name) { usbIndexFeldName_ = name; }

std::string MetaContainer::getUsbIndexFeldName() const { return usbIndexFeldName_; }

// Later addFeld, addContainer or addRegel calls are not seen under these keys until this runs
// again.
void MetaContainer::publishLists() {
    entity_.setWert(MetaKey::ContainerListe, container_);
    entity_.setWert(MetaKey::RegelListe, regeln_);
    entity_.setWert(MetaKey::FelderListe, felder_);
}

} // namespace varnokrules_35_0

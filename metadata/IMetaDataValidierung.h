#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "metadata/SortInfo.h"

namespace varnokrules_35_0 {

class IMetaEntity;
class IMetaFeld;
class IFormatDefinition;
class RtInternalIdentifier;

// The legal characters of a data kind as UTF-16 code units.
using Zeichensatz = std::unordered_set<char16_t>;

// The typed view of a data kind's metadata that a validation run reads.
// Every reference answered stays valid as long as the data kind lives.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // Replaces the legal characters by a copy of the given set.
    virtual void setZeichensatz(const Zeichensatz& zeichen) = 0;
    // The legal characters (empty until set).
    virtual const Zeichensatz& getZeichensatz() const = 0;
    // Last path component of each form's sub-area index field, in form order.
    virtual const std::vector<std::string>& getUsbIndexFeldnamen() const = 0;
    // 1 January of the year used to complete partial dates.
    virtual const boost::gregorian::date& getVZFuerDatumsErgaenzung() const = 0;
    // Key "Anwendung".
    virtual const std::string& getAnwendung() const = 0;
    // Key "Datenart".
    virtual const std::string& getDatenart() const = 0;
    // Key "VZbasiert".
    virtual bool isVZbasiert() const = 0;
    // Key "EncodingUTF8".
    virtual bool isEncodingUTF8() const = 0;
    // Key "VZ"; boost::bad_any_cast when it has no value.
    virtual const std::string& getVZ() const = 0;
    // Key "AppVersion"; boost::bad_any_cast when it has no value.
    virtual const std::string& getAppVersion() const = 0;
    // Key "Version".
    virtual const std::string& getVersion() const = 0;
    // The decimal separator of the data kind.
    virtual char getDezimaltrenner() const = 0;
    // The assessment year for a year-based data kind, otherwise 2000.
    virtual int getErgaenzungsjahr() const = 0;
    // Path of the field with this unique name, else of the container with this path;
    // std::invalid_argument when there is neither.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    // Field id of the field with this path or id; the argument itself for a container path;
    // std::invalid_argument otherwise.
    virtual const std::string& getUniqueName(const std::string& name) const = 0;
    // Whether a field has this path or id.
    virtual bool hasMetaFeld(const std::string& name) const = 0;
    // Whether a container has this path.
    virtual bool hasMetaContainer(const std::string& pfad) const = 0;
    // The entity's "MaxIndices".
    virtual std::vector<long> getMaxIndices(const IMetaEntity* entity) const = 0;
    // "MaxIndices" of the field with this unique name; std::invalid_argument when unknown.
    virtual std::vector<long> getMaxIndicesFeld(const std::string& uniqueName) const = 0;
    // "MaxIndices" of the container; std::invalid_argument when unknown.
    virtual std::vector<long> getMaxIndicesContainer(const std::string& pfad) const = 0;
    // The internal number of the field with this unique name; std::invalid_argument when unknown.
    virtual unsigned int getInterneFeldnummer(const std::string& uniqueName) const = 0;
    // Whether the data kind is a source of data transfer.
    virtual bool isQuelldatenart() const = 0;
    // Whether a field has this unique name.
    virtual bool hasMetaFeldEindeutig(const std::string& uniqueName) const = 0;
    // Key "Feldnamen_Eindeutig".
    virtual bool isFeldnamenEindeutig() const = 0;
    // The container's index fields; std::invalid_argument when no container has this path.
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const = 0;
    // Whether the field with this unique name is an index field of its container.
    virtual bool isIndexFeld(const std::string& uniqueName) const = 0;
    // Key "IndexFields".
    virtual bool hasIndexFields() const = 0;
    // The field identifiers the rule (path or name) references; empty for an unknown rule.
    virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(const std::string& regel) const = 0;
    // The field's "ExplicitlyMandatory"; false for an unknown field.
    virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
    // Field ids and sub-container paths directly below the container.
    virtual std::set<std::string> getElementNamen(const std::string& pfad) const = 0;
    // Paths of the container's direct sub-containers; empty for an unknown path.
    virtual std::set<std::string> getContainerPfade(const std::string& pfad) const = 0;
    // Field ids of the container's own fields; empty for an unknown path.
    virtual std::set<std::string> getFeldNamen(const std::string& pfad) const = 0;
    // Maximum sub-area number of the form of a container path or field id; -2 when none.
    virtual int getMaxUsb(const std::string& name) const = 0;
    // The field's format; null for an unknown field id.
    virtual IFormatDefinition* getFormatDefinition(const std::string& feldId) const = 0;
    // The field's maximum row count; 0 for an unknown field id.
    virtual int getMaxZeile(const std::string& feldId) const = 0;
    // Key "SortInfo".
    virtual const SortInfo& getSortInfo() const = 0;
    // True for a field id that this data kind knows to exist but does not describe: its table is
    // incomplete, and such a value is kept and reported as a hint instead of an unknown-field
    // error. Metadata that describes every field of its data kind answers false for every id.
    virtual bool isUnbeschriebenesFeld(const std::string& feldId) const {
        (void)feldId;
        return false;
    }
};

} // namespace varnokrules_35_0

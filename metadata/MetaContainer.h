#pragma once

#include <string>
#include <vector>

#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaContainer.h"
#include "metadata/MetaEntity.h"

namespace varnokrules_35_0 {

class IMetaFeld;
class IMetaRegel;

// One form or section of a data kind. Refers to its children, fields and rules without owning
// them (the data kind owns every entity). Not copyable: "IndexFields" points into the object.
class MetaContainer : public IMetaContainer {
public:
    // Builds the container from its generated record (path, count, index fields, sub-areas).
    explicit MetaContainer(const GenContainerRecord* record);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    // The container keys.
    const std::set<std::string>& getSchluessel() const override;
    // The last component of the path.
    const std::string& getName() const override;
    // The value of a container key; SchluesselNichtDefiniertException for any other key.
    const boost::any& getWert(const std::string& key) const override;

    // Stores a value under a container key.
    void setWert(const std::string& key, const boost::any& wert);
    // Appends a field; it also becomes an index field when its name or path is listed as one.
    void addFeld(const IMetaFeld* feld);
    // The same for a field whose path is known without asking the field (which leaves a field
    // that is built on first use unbuilt).
    void addFeld(const IMetaFeld* feld, const std::string& pfad);
    // Appends a direct sub-container.
    void addContainer(const IMetaContainer* container);
    // Appends a rule listed by this container.
    void addRegel(const IMetaRegel* regel);
    // "MaxIndices" := the parent's "MaxIndices" (none without parent) followed by anzahl.
    void setMaxIndices(const IMetaContainer* parent, long anzahl);
    // The path of the form's sub-area index field.
    void setUsbIndexFeldName(const std::string& name);
    std::string getUsbIndexFeldName() const;
    // Publishes copies of the sub-container, rule and field lists under their keys.
    void publishLists();

private:
    bool istIndexfeldName(const std::string* name, const std::string* pfad) const;

    MetaEntity entity_;
    std::vector<const IMetaContainer*> container_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldName_;
};

} // namespace varnokrules_35_0

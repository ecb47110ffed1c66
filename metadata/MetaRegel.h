#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaRegel.h"
#include "metadata/MetaEntity.h"

namespace varnokrules_35_0 {

class IMetaFeld;
class MetaDatenartVZApp;
class RtInternalIdentifier;

// Value type of the rule key "RefFelder": one entry "" -> the referenced fields in reference order.
using RefFelderMap = std::map<std::string, std::vector<const IMetaFeld*>>;

// The metadata of one generated rule. Owns the identifiers of the fields it references.
class MetaRegel : public IMetaRegel {
public:
    // Builds the rule from its record; the data kind resolves the referenced fields by number.
    MetaRegel(const MetaDatenartVZApp* datenart, const GenRegelRecord* record);
    ~MetaRegel() override;
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    // The rule keys.
    const std::set<std::string>& getSchluessel() const override;
    // The rule name.
    const std::string& getName() const override;
    // The value of a rule key; SchluesselNichtDefiniertException for any other key.
    const boost::any& getWert(const std::string& key) const override;
    // Same as getWert; the parameters are not used.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

private:
    MetaEntity entity_;
    std::set<const RtInternalIdentifier*> identifier_;
};

} // namespace varnokrules_35_0

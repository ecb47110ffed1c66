#pragma once

#include <string>
#include <vector>

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

class IMetaFeld;

// The metadata of one data kind and assessment year.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // Keyed operations that need parameters ("MetaFeld", "MetaRegel", "MetaContainer",
    // "MetaFeldEindeutig", "SortedData", ...); any other key answers a copy of getWert.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;

    // A yes/no query that every data kind of this runtime answers with false.
    virtual bool isFlag5() const = 0;

    // The field under a path (a text beginning with "/") or a field id, or null:
    // what getWertParams("MetaFeld", {name}) answers, without a boxed parameter
    // and answer. By default it asks exactly that.
    virtual const IMetaFeld* findFeld(const std::string& name) const;

    // Whether this metadata, and so every text its fields hold, lives until the
    // process ends and never changes: a reader may then refer to a field's path
    // text beyond the read instead of copying it. By default no.
    virtual bool bleibtBisProzessende() const { return false; }
};

} // namespace varnokrules_35_0

#pragma once

#include <vector>

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

// The metadata of one generated rule.
class IMetaRegel : public IMetaEntity {
public:
    // The value of the key; the parameters are not used. Refuses unknown keys like getWert.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

} // namespace varnokrules_35_0

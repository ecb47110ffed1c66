#pragma once

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

// One mapping of the data transfer between two data kinds.
class IMetaZuordnung : public IMetaEntity {
};

} // namespace varnokrules_35_0

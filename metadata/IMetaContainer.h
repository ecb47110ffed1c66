#pragma once

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

// A form or a section of a data kind. Its keys are the container keys of MetaContainer.
class IMetaContainer : public IMetaEntity {
};

} // namespace varnokrules_35_0

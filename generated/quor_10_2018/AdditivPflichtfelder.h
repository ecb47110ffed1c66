#pragma once

#include <vector>

#include "metadata/MetaLokalePflichtInfo.h"

namespace varnokrules_35_0 {
class IMetaDataValidierung;
}

namespace quor_10_2018 {

// The additive mandatory-field rules of this rule set, which the metadata hands out under
// "AdditivPflichtfeld". This data kind has none, so the list is empty and never changes; it is
// created once (thread-safe) on the first call and every call returns the same object. The
// metadata argument is not used.
const std::vector<varnokrules_35_0::MetaLokalePflichtInfo>& getAdditivPflichtfelder(
    const varnokrules_35_0::IMetaDataValidierung* meta);

} // namespace quor_10_2018

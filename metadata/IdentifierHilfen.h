#pragma once

#include <string>
#include <vector>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IIdentifier;
class IMetaDataValidierung;

// [sub-area number, indices...] of an identifier.
std::vector<int> usbAndIndices(const IIdentifier& identifier);

// usbAndIndices without the last index (the row).
std::vector<int> usbAndGroupIndices(const IIdentifier& identifier);

// The last index of an identifier; throws std::invalid_argument when it has
// none.
int letzterIndex(const IIdentifier& identifier);

// The identifier's field text is a path ("/..."), not a field id.
bool hasAbsolutePath(const IIdentifier& identifier);

// The runtime's key of an identifier: the field's unique name in the
// metadata, the indices and the sub-area number.
RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);

}  // namespace varnokrules_35_0

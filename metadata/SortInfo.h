#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "metadata/TypesafeEnum.h"

namespace varnokrules_35_0 {

// Direction in which the instances of a group are ordered by one field.
struct SortOrder_def {
    // 0 ascending; every other value descending.
    enum Type { ASCENDING = 0, DESCENDING = 1 };
};
using SortOrder = TypesafeEnum<SortOrder_def>;

// Group path -> the fields (name, direction) by which that group's instances are sorted, in order.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

} // namespace varnokrules_35_0

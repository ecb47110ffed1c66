#pragma once

#include <set>
#include <string>
#include <vector>

namespace varnokrules_35_0 {

// One field occurrence as the caller's data name it.
class IIdentifier {
public:
    virtual ~IIdentifier() {}

    // The field path (or field id) the identifier was built with.
    virtual const std::string& getFeldId() const = 0;
    // Instance number of each enclosing group, outermost first, then the row.
    virtual const std::vector<int>& getIndizes() const = 0;
    // Sub-area number; -2 when the value has none.
    virtual int getUsb() const = 0;
    // A new heap copy; the caller owns and deletes it.
    virtual IIdentifier* clone() const = 0;
};

// Identifiers handed around by address (the caller's selection of a partial
// check, the identifiers an application condition is given); never owned.
using IIdentifierSet = std::set<const IIdentifier*>;

} // namespace varnokrules_35_0

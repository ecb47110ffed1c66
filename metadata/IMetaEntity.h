#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace varnokrules_35_0 {

// Something that the metadata describes, read through a fixed list of key texts.
// Values are type-erased; readers cast them to the exact type the key documents.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    // The key texts this entity accepts; any other key is refused.
    virtual const std::set<std::string>& getSchluessel() const = 0;

    // A text naming the entity (its last path component for containers and fields).
    virtual const std::string& getName() const = 0;

    // The value stored under the key; an empty value when the key was never given one.
    // Throws SchluesselNichtDefiniertException for a key outside getSchluessel().
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

} // namespace varnokrules_35_0

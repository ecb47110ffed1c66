#pragma once

#include <string>

namespace varnokrules_35_0 {

class IDatenIterator;
class IIdentifier;

// The data of one declaration block: field identifiers with text values.
class IDaten {
public:
    virtual ~IDaten() {}

    // The value stored under the identifier; the empty text when there is none.
    virtual std::string getWert(const IIdentifier& feld) const = 0;
    // The display name of the field, used inside messages.
    virtual std::string getFeldname(const IIdentifier& feld) const = 0;
    // A new iterator over all values; the caller deletes it.
    virtual IDatenIterator* getIterator() const = 0;
    // Puts or overwrites a value; data that cannot be changed ignore it.
    virtual void setWert(const IIdentifier& /*feld*/, const std::string& /*wert*/) {}
};

} // namespace varnokrules_35_0

#pragma once

#include <string>

namespace varnokrules_35_0 {

class IIdentifier;

// Walks the values of one declaration block; the receiver deletes it.
class IDatenIterator {
public:
    virtual ~IDatenIterator() {}

    // Whether a further value follows.
    virtual bool hasNext() = 0;
    // Moves to the next value; getIdentifier and getWert then describe it.
    virtual void next() = 0;
    // The current value's identifier; owned by the data, valid until the next step.
    virtual const IIdentifier* getIdentifier() const = 0;
    // The current value's text.
    virtual std::string getWert() const = 0;
};

} // namespace varnokrules_35_0

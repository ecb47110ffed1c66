#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPrintIdentifier.h"

#include <string>

namespace quor::plugin2::iface {

// Walks the values of one payload block for the print side. The signatures
// equal those of the rules runtime's data iterator, so one implementation
// serves both. The receiver deletes it.
class QUOR_HOST_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    // True while the iterator stands on a value.
    virtual bool hasNext() = 0;
    // Moves to the following value.
    virtual void next() = 0;
    // The current value's identifier; owned by the block.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    // A copy of the current value text.
    virtual std::string getWert() const = 0;
};

} // namespace quor::plugin2::iface

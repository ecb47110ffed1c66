#pragma once

#include <memory>

namespace varnokrules_35_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

// Wraps the caller's value iterator during the formal check and traces its steps.
class FeldWerteIteratorWrapper {
public:
    // Takes over the iterator; the logger (may be null) is not owned.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper();
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;

    // Whether the wrapped iterator stands on a value.
    bool hasNext();
    // Moves the wrapped iterator on.
    void next();
    // The current identifier; std::runtime_error when the iterator is exhausted.
    const IIdentifier* current();
    // The current value's text, as the data answer it for the current identifier.
    std::string wert() const;

private:
    bool traced() const { return traced_; }

    ILogger* logger_;
    // Whether the logger traced when the wrapper was made; a walk over one block's values is
    // traced whole or not at all, without asking the host's logger at every step.
    bool traced_;
    std::unique_ptr<IDatenIterator> iterator_;
};

} // namespace varnokrules_35_0

#pragma once

#include <map>
#include <string>

#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

class IDaten;
class ILogger;

// An application condition that a rule may ask by name. The destructor is
// declared after evaluate on purpose: callers rely on evaluate being the
// first virtual slot.
class IApplikationsBed {
public:
    // Whether the condition holds for `feld`. `relevante` are the identifiers
    // of a partial check (empty in a full check); `vorhandene` is filled by the
    // field value store with the identifiers of the present values.
    virtual bool evaluate(IDaten* daten, const IIdentifier& feld, const IIdentifierSet& relevante,
                          IIdentifierSet& vorhandene, ILogger* logger) = 0;
    virtual ~IApplikationsBed() {}
};

// The application conditions of a run by name; the conditions are not owned.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

} // namespace varnokrules_35_0

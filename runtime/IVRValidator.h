#pragma once

#include <string>

#include <boost/any.hpp>

#include "runtime/IApplikationsBed.h"
#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// The entry points of a generated validator of one data kind.
class IVRValidator {
public:
    virtual ~IVRValidator() {}

    // Full check of `daten`; findings go to `ergebnis`.
    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                          IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger* logger) = 0;
    // Partial check of the given field identifiers.
    virtual void check(IDaten* daten, const IIdentifierSet& felder,
                       const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger* logger) = 0;
    // The data kind's metadata; owned by the validator.
    virtual IMetaDatenartVZApp* getMeta() = 0;
    // A property of the generated validator by key; empty when unknown.
    virtual boost::any getProperty(const std::string& key) = 0;
};

} // namespace varnokrules_35_0

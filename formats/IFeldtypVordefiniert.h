#pragma once
#include <string>
#include <utility>

namespace varnokrules_35_0 {

class IDefdatenSteuernummer;

// Result of a value conversion: the converted value and a message; an empty
// message means success.
using KonvertierungsErgebnis = std::pair<std::string, std::string>;

// Verifier of one predefined field type ("IBAN", "Steuernummer", ...).
// One process-wide instance per type (see getFeldtypVordefiniert); verifiers
// hold no mutable state except where noted, so any thread may use them.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    // 0 when the value is valid, otherwise one of the type's error ids
    // (IFeldtypVordefiniertFehlerIds). defdaten may be null.
    virtual int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const = 0;
    // Surface form into internal form; this default answers the value unchanged.
    virtual KonvertierungsErgebnis convertToInternal(const std::string& wert,
                                                     IDefdatenSteuernummer* /*defdaten*/) const {
        return KonvertierungsErgebnis(wert, std::string());
    }
    // Internal form into surface form; this default answers the value unchanged.
    virtual KonvertierungsErgebnis convertToExternal(const std::string& wert,
                                                     IDefdatenSteuernummer* /*defdaten*/) const {
        return KonvertierungsErgebnis(wert, std::string());
    }
};

} // namespace varnokrules_35_0

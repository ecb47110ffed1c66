#pragma once
#include "formats/IFeldtypVordefiniert.h"

#include <map>
#include <set>
#include <string>

namespace varnokrules_35_0 {

class FormatPruefKontext;
class WertDarstellung;

// Answer of a predefined-type check. When entschieden is set, the format
// still has to report fehlerId under the type's error key (0: valid); when
// it is clear, ergebnis is already the final answer of the formal check.
struct VordefiniertPruefErgebnis {
    int fehlerId;
    int ergebnis;
    bool entschieden;
};

// Checks and converts the values of one predefined type for its format:
// decides when a value is not tested at all, converts tax numbers from their
// surface form before testing, and turns a valid test identification number
// into a hint. Immutable after construction.
class FeldtypVordefiniertPruefer {
public:
    // The type name is not validated here; an unknown name fails on first use.
    explicit FeldtypVordefiniertPruefer(const std::string& typName);

    // Formal test of the context's value. Verifier exceptions pass through.
    VordefiniertPruefErgebnis check(const FormatPruefKontext& kontext) const;

    // Runs the verifier on the context's value and host data: {id, 1, set}.
    VordefiniertPruefErgebnis verify(const FormatPruefKontext& kontext) const;

    // Converts a value (nachAussen set: towards the surface form); answers
    // (value, message), an empty message meaning success.
    KonvertierungsErgebnis convert(const std::string& wert, const WertDarstellung& darstellung,
                                   bool nachAussen, IDefdatenSteuernummer* defdaten) const;

    // Error key of a type name; throws std::runtime_error
    // "FeldtypName nicht unterstuetzt!" for a name without one.
    const std::string& getErrorKey(const std::string& typName) const;

    // The type name the checker was built for.
    const std::string& getTypName() const { return typName_; }

private:
    bool istSteuernummerTyp() const { return steuernummerTyp_; }
    // The type's verifier; an unknown type name asks (and fails) again at each use.
    const IFeldtypVordefiniert& verifier() const;

    std::string typName_;
    std::map<std::string, std::string> errorKeys_;
    std::set<std::string> hostTypen_;
    // Worked out once from the type name: the verifier (null for an unknown name), and
    // whether the type is a tax number's or the identification number's.
    const IFeldtypVordefiniert* verifier_ = nullptr;
    bool steuernummerTyp_ = false;
    bool idNr_ = false;
};

} // namespace varnokrules_35_0

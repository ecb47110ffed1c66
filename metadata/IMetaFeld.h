#pragma once

#include <string>
#include <vector>

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// The metadata of one field: its keys, its format and the print codes of its occurrences.
class IMetaFeld : public IMetaEntity {
public:
    // The Kennzahl printed beside the value at these indices (one per level of "MaxIndices")
    // and sub-area text; the shared empty text when there is none or the indices do not fit.
    virtual const std::string& getKennzahl(const std::vector<long>& indizes, const std::string& usb) const = 0;

    // Keyed operations with parameters ("Validierung", "WertZuordnung", "WertTransformation",
    // "MaxLaenge"/"MinLaenge" with a representation); other keys answer a copy of getWert.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;

    // The Sachbereich printed beside the value; same rules as getKennzahl.
    virtual const std::string& getSachbereich(const std::vector<long>& indizes, const std::string& usb) const = 0;

    // Converts a value between the caller's representation (null: defaults) and the internal form.
    // Throws FormalUngueltigException when the value is formally invalid.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation* darstellung,
                                bool toExternal, IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace varnokrules_35_0

#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/RtIdentifierPattern.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IMetaDataValidierung;

// A local mandatory-field rule: where the fields of a request lie within the condition fields at
// some index point, the mandatory fields are required at that same point. A value type.
class MetaLokalePflichtInfo {
public:
    // Range texts are "from-to" or empty (0, 0); a bound that is no number raises
    // boost::bad_lexical_cast, a non-empty text without "-" std::invalid_argument.
    MetaLokalePflichtInfo(const IMetaDataValidierung* meta, std::vector<RtIdentifierPattern> bedingungen,
                          std::vector<RtIdentifierPattern> pflichtfelder, const std::string& ersterBereich,
                          const std::string& zweiterBereich);

    // Adds to `ergebnis` the mandatory identifiers (sub-area `usb`) of every index point at which
    // each identifier of `anfrage` is matched by a condition identifier.
    void addPflichtfelder(const std::set<RtInternalIdentifier>& anfrage, int usb,
                          std::set<RtInternalIdentifier>& ergebnis) const;

private:
    bool zugelassen(const RtInternalIdentifier& id, std::size_t ebene) const;

    std::vector<RtIdentifierPattern> bedingungen_;
    std::vector<RtIdentifierPattern> pflichtfelder_;
    std::pair<int, int> ersterBereich_;
    std::pair<int, int> zweiterBereich_;
    std::set<int> platzhalterEbenen_;
    const IMetaDataValidierung* meta_;
};

} // namespace varnokrules_35_0

/*
 * Flattens an identifier's sub-area number and indices into one int vector and reads its last
 * index. It also tells a path from a field id and builds the runtime key through the metadata's
 * unique name.
 */
#include "metadata/IdentifierHilfen.h"

#include <stdexcept>

#include "metadata/IMetaDataValidierung.h"
#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

std::vector<int> usbAndIndices(const IIdentifier& identifier) {
    const std::vector<int>& indizes = identifier.getIndizes();
    std::vector<int> ergebnis;
    // One extra slot for the sub-area number in front; e.g. usb 3 with indices {1,2} gives
    // {3,1,2}.
    ergebnis.reserve(indizes.size() + 1);
    ergebnis.push_back(identifier.getUsb());
    ergebnis.insert(ergebnis.end(), indizes.begin(), indizes.end());
    return ergebnis;
}

std::vector<int> usbAndGroupIndices(const IIdentifier& identifier) {
    std::vector<int> ergebnis = usbAndIndices(identifier);
    // Drops the row index, so {3,1,2} becomes {3,1}; an identifier without indices keeps just
    // {usb}.
    if (ergebnis.size() > 1) {
        ergebnis.pop_back();
    }
    return ergebnis;
}

int letzterIndex(const IIdentifier& identifier) {
    const std::vector<int>& indizes = identifier.getIndizes();
    if (indizes.empty()) {
        throw std::invalid_argument("Identifier ohne Index: " + identifier.getFeldId());
    }
    return indizes.back();
}

bool hasAbsolutePath(const IIdentifier& identifier) {
    const std::string& feld = identifier.getFeldId();
    // An empty field text counts as no path.
    return !feld.empty() && feld[0] == '/';
}

// getUniqueName throws std::invalid_argument for a name that is neither a known field nor a
// container path, so the conversion fails the same way.
RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
    const std::vector<int>& indizes = identifier.getIndizes();
    return RtInternalIdentifier(meta.getUniqueName(identifier.getFeldId()), IndexVector(indizes.begin(), indizes.end()),
                                identifier.getUsb());
}

}  // namespace varnokrules_35_0

#pragma once

#include <string>
#include <vector>

#include "runtime/IndexVector.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

// An identifier with placeholder indices (-1), as the local mandatory-field
// information writes them: "path[usb][i,j,...]" or "path[i,j,...]".
class RtIdentifierPattern {
public:
    RtIdentifierPattern(std::string path, std::vector<int> indices, int usb);

    // Reads one pattern text. Throws boost::bad_lexical_cast for a part that
    // is not an integer and std::invalid_argument for a text without "[".
    static RtIdentifierPattern parse(const std::string& text);
    // Reads a ";"-separated list of pattern texts, skipping empty items.
    static std::vector<RtIdentifierPattern> parseList(const std::string& text);

    // The identifier with every placeholder below values.size() taken from
    // `values`; sub-area `usbIndex` when the pattern's is -1 and usbIndex is
    // not 0, else -2.
    RtInternalIdentifier toInternalIdentifier(const std::vector<int>& values, int usbIndex) const;

    const std::string& getPath() const { return path_; }
    const std::vector<int>& getIndices() const { return indices_; }
    int getUsb() const { return usb_; }

private:
    std::string path_;
    std::vector<int> indices_;
    int usb_;
};

} // namespace varnokrules_35_0

#pragma once

#include <string>
#include <vector>

namespace varnokrules_35_0 {

class IFormatDefinition;

// What a validation run asks the metadata of the field that a value names, found once per
// value instead of once per question. The pointers reach into the metadata (or into
// `eigeneMaxIndices`) and stay valid as long as the data kind lives.
struct FeldAuskunft {
    const std::string* uniqueName = nullptr;        // getUniqueName(name)
    const std::string* pfadName = nullptr;          // getPfadName(unique name)
    const std::vector<long>* maxIndices = nullptr;  // getMaxIndicesFeld(unique name)
    int maxUsb = -2;                                // getMaxUsb(unique name)
    IFormatDefinition* format = nullptr;            // getFormatDefinition(unique name)
    bool indexFeld = false;                         // isIndexFeld(unique name), when
    bool indexFeldBekannt = false;                  // this is set
    // The index maxima when the metadata answers them only by value.
    std::vector<long> eigeneMaxIndices;
};

} // namespace varnokrules_35_0

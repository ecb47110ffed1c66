#pragma once

#include <cstddef>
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
    // Facts the formal check and the store read for every value, derived from the above by
    // ergaenze(): the length of the path name up to its last '/' (its whole length without
    // one), the format's values are not checked (a text format without value validation),
    // the format is an enumeration.
    std::size_t gruppenLaenge = 0;
    bool ohneInhalt = false;
    bool enumeration = false;
    // The index maxima when the metadata answers them only by value.
    std::vector<long> eigeneMaxIndices;

    // Sets the derived facts from pfadName and format.
    void ergaenze();
};

} // namespace varnokrules_35_0

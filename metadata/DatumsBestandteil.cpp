/*
 * Maps the order letters 'T', 'M' and 'J' to the shared day, month and year parts.
 */
#include "metadata/DatumsBestandteil.h"

#include <stdexcept>
#include <string>

namespace varnokrules_35_0 {

const DatumsBestandteil& DatumsBestandteil::fromReihenfolgeBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'T': return kTag;
        case 'M': return kMonat;
        case 'J': return kJahr;
        // Any other letter is rejected, lowercase ones included.
        default: throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

}  // namespace varnokrules_35_0

#pragma once

#include <string>

namespace varnokrules_35_0 {

// A date as it travels through the system: the value text together with the
// format text that gives its layout ("dd.MM.yyyy", "dd.MM.", "MM", ...).
// Format letters: "d"/"dd" day, "M"/"MM" month, "yyyy" year.
struct DatumsPaar {
    std::string wert;
    std::string format;
};

}  // namespace varnokrules_35_0

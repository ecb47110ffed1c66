#pragma once
#include <string>

namespace varnokrules_35_0 {

// Check of a family-benefit office key on a text of nine digits: the ninth
// digit is the ISO/IEC 7064 MOD 11,10 check digit of the first eight.
bool famkaPruefzifferStimmt(const std::string& neunZiffern);

} // namespace varnokrules_35_0

#pragma once

#include <vector>

namespace varnokrules_35_0 {

class MainValidatorController;

// Runs the rules of one rule set that read a given field (a partial-check dispatcher).
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() {}

    // Runs every rule that reads the field with internal number `feldnummer`;
    // `indizes` are the field's index values, passed on to each rule's restrictTo.
    virtual void checkFeld(MainValidatorController& kontext, unsigned int feldnummer,
                           const std::vector<int>& indizes) = 0;
};

} // namespace varnokrules_35_0

/*
 * Routes a partial check of one field to the rule set. The error and hint dispatchers look up that
 * field's list and hand it to the rule set's runner, and the combined dispatcher calls both in
 * turn.
 */
#include "generated/quor_10_2018/TVCheck_quor_10_2018.h"

#include "generated/quor_10_2018/R_quor_10_2018.h"

namespace quor_10_2018 {

using varnokrules_35_0::MainValidatorController;

void TVCheckFehler_quor_10_2018::checkFeld(MainValidatorController& kontext, unsigned int feldnummer,
                                           const std::vector<int>& indizes) {
    if (validator_ != nullptr) {
        // A null list means no error rule reports on this number, so nothing runs.
        if (const RuleList* liste = validator_->fehlerEintrag(feldnummer)) {
            validator_->runRegeln(*liste, kontext, indizes);
        }
    }
}

void TVCheckHinweis_quor_10_2018::checkFeld(MainValidatorController& kontext, unsigned int feldnummer,
                                            const std::vector<int>& indizes) {
    if (validator_ != nullptr) {
        if (const RuleList* liste = validator_->hinweisEintrag(feldnummer)) {
            validator_->runRegeln(*liste, kontext, indizes);
        }
    }
}

void TVCheckAlle_quor_10_2018::checkFeld(MainValidatorController& kontext, unsigned int feldnummer,
                                         const std::vector<int>& indizes) {
    // Errors run before hints, and an exception from the error run skips the hint run.
    fehler_.checkFeld(kontext, feldnummer, indizes);
    hinweis_.checkFeld(kontext, feldnummer, indizes);
}

} // namespace quor_10_2018

#pragma once

#include <vector>

#include "runtime/ITeilValidierungChecker.h"

namespace quor_10_2018 {

class R_quor_10_2018;

// The partial-check dispatchers of the rule set. Each runs, for one changed field, the rules
// that report their findings on that field, in list order, every call timed and logged. The
// rules of a field are found by its internal field number in the tables that the rule set
// resolved once from the field ids. A dispatcher holds only the back pointer to the rule set
// (not owned); until it is set, nothing runs.

// Error rules of one field.
class TVCheckFehler_quor_10_2018 : public varnokrules_35_0::ITeilValidierungChecker {
public:
    // Stores the rule set whose rules are run.
    void setValidator(R_quor_10_2018* validator) { validator_ = validator; }
    // Runs the error rules reporting on field `feldnummer` with `indizes`; an unknown number runs nothing.
    void checkFeld(varnokrules_35_0::MainValidatorController& kontext, unsigned int feldnummer,
                   const std::vector<int>& indizes) override;

private:
    R_quor_10_2018* validator_ = nullptr;
};

// Hint rules of one field.
class TVCheckHinweis_quor_10_2018 : public varnokrules_35_0::ITeilValidierungChecker {
public:
    // Stores the rule set whose rules are run.
    void setValidator(R_quor_10_2018* validator) { validator_ = validator; }
    // Runs the hint rules reporting on field `feldnummer` with `indizes`; an unknown number runs nothing.
    void checkFeld(varnokrules_35_0::MainValidatorController& kontext, unsigned int feldnummer,
                   const std::vector<int>& indizes) override;

private:
    R_quor_10_2018* validator_ = nullptr;
};

// Error rules and then hint rules of one field.
class TVCheckAlle_quor_10_2018 : public varnokrules_35_0::ITeilValidierungChecker {
public:
    // The inner error dispatcher; its back pointer is set through it.
    TVCheckFehler_quor_10_2018& fehler() { return fehler_; }
    // The inner hint dispatcher; its back pointer is set through it.
    TVCheckHinweis_quor_10_2018& hinweis() { return hinweis_; }
    // The error dispatcher's run, then the hint dispatcher's, with the same arguments.
    void checkFeld(varnokrules_35_0::MainValidatorController& kontext, unsigned int feldnummer,
                   const std::vector<int>& indizes) override;

private:
    TVCheckFehler_quor_10_2018 fehler_;
    TVCheckHinweis_quor_10_2018 hinweis_;
};

// Run over every field of a partial check before the chosen dispatcher; runs nothing.
class TVCheckPreliminary_quor_10_2018 : public varnokrules_35_0::ITeilValidierungChecker {
public:
    // Stores the rule set (kept for symmetry with the other dispatchers; never used).
    void setValidator(R_quor_10_2018* validator) { validator_ = validator; }
    // Does nothing.
    void checkFeld(varnokrules_35_0::MainValidatorController&, unsigned int, const std::vector<int>&) override {}

private:
    R_quor_10_2018* validator_ = nullptr;
};

} // namespace quor_10_2018

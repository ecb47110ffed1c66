#pragma once
#include "host/print2/PrintKlassen.h"

namespace quor::print2 {

// Base of the plug-in's print conditions: the tests they share. A failed
// step is logged and makes the condition false; the print goes on.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
public:
    bool getDataSetService(FormatState* state, IntrusivePtr<DataSetServiceQuorDataImpl>& service) const;
    bool getVariables(FormatState* state, int scope, IntrusivePtr<FormatStateVariables>& variablen) const;
    bool hatKennzahl(const DataField* feld) const;
    bool hatMZI_1(const DataField* feld) const;
    bool hatUSB(const DataItemDataField* feld, FormatState* state) const;
    bool istSachbereichswechsel(FormatState* state) const;
    // "export.dokument.typ" of scope 1 is "FZD" or "KEeU".
    static bool istFZDoderKEeU(const FormatStateVariables& global);
};

// Declares a condition class that overrides evaluate only.
#define QUOR_BEDINGUNG(Name)                                                                                           \
    class Name : public Basic_Bedingung {                                                                              \
    public:                                                                                                            \
        bool evaluate(FormatState* state, void* reserviert) override;                                                  \
    };

} // namespace quor::print2

#pragma once
#include "host/print2/PrintKlassen.h"

namespace quor::est {

// The template's fixation of the income-tax print-out: plug-in name and
// version, document type, co-operating adviser, signature date and
// power-of-attorney text; then the general declaration preparation.
class EStVorbereitung : public quor::print2::FormatFixationExternalClass {
public:
    // Raises the conversion error of a period that is no number, and the
    // base fixation's PrintException.
    void evaluate(quor::print2::FormatState* state, std::list<std::string> texte,
                  quor::print2::SimplyTypedMap& parameter, quor::print2::SimplyTypedMap& variablen) override;
    void finalize(quor::print2::FormatState* state) override;
};

} // namespace quor::est

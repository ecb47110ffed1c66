#pragma once
#include "comp/quorzrv2/print/IteratorAttendants.h"

namespace quor::est {

// The income-tax attendant of the template ("MainIteratorAttendant"): prints
// religion keys as texts (an unknown key as "Schlüssel unbekannt (KEY)"), sets the travel-expense text of field 0212001 and
// the texts that mark repeated forms.
class EStGenericIteratorAttendant : public quor::print2::ErklIteratorAttendant {
public:
    void beginField(quor::print2::FormatState* state, void* reserviert,
                    const quor::print2::IntrusivePtr<quor::print2::DataField>& feld) override;
    // Raises the conversion error of an assessment period that is no number.
    void beginPrintout(quor::print2::FormatState* state, quor::print2::FormatTemplateInstanceAbstract* vordruck,
                       int vordrucknr) override;
    void getDruckwert(quor::print2::FormatState* state, const quor::print2::IntrusivePtr<quor::print2::DataField>& feld,
                      std::string& wert, std::string& kennzahlwert) override;
    // "fk0212001.text" for the current field 0212001: " (<row>. Reisekostensachverhalt)".
    void reisekostenSubstitution(quor::print2::FormatState* state);
};

} // namespace quor::est

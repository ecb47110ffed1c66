#pragma once
#include "host/iface/HostApi.h"

#include <string>
#include <vector>

namespace quor::plugin2::iface {

// Check-digit procedure of the host's tax-number service for a Land, tax
// office and district: its name and one factor and one summand per digit
// position 1..12 of the 13-digit federal form.
class QUOR_HOST_API IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;
    // Procedure name ("11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren",
    // "11er-Verfahren-NRW"); empty when the host knows none.
    virtual const std::string& getName() const = 0;
    // Factor per digit position 1..12.
    virtual const std::vector<int>& getFaktoren() const = 0;
    // Summand per digit position 1..12.
    virtual const std::vector<int>& getSummanden() const = 0;
};

} // namespace quor::plugin2::iface

#pragma once
#include <string>
#include <vector>

namespace varnokrules_35_0 {

// Check-digit procedure that the host assigns to a Land, tax office and
// district: its name and the factors and summands the procedure weighs with.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    // Procedure name, e.g. "11er-Verfahren"; compared exactly by the verifier.
    virtual const std::string& getName() const = 0;
    // Factor per digit position 1..12 (a valid procedure has exactly 12).
    virtual const std::vector<int>& getFaktoren() const = 0;
    // Summand per digit position 1..12 (only the "2er-Verfahren" reads them).
    virtual const std::vector<int>& getSummanden() const = 0;
};

} // namespace varnokrules_35_0

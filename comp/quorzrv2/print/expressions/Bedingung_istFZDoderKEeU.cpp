/*
 * Reports whether the global document type is FZD or KEeU; the parameter "negiert", compared
 * case-insensitively with "JA", inverts the answer.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_istFZDoderKEeU.h"

#include "util/CharacterText.h"

namespace quor::print2 {

bool Bedingung_istFZDoderKEeU::evaluate(FormatState* state, void*) {
    IntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, SCOPE_GLOBAL, global)) return false;
    const bool typ = istFZDoderKEeU(*global);
    std::string negiert;
    const bool umkehren = getParameter("negiert", negiert) && quor::util::toUpper(negiert) == "JA";
    // This works as an exclusive or: type true with negiert "ja" gives false, and type false with
    // it gives true.
    return typ != umkehren;
}

} // namespace quor::print2

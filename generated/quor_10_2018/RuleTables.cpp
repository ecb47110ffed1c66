#include "generated/quor_10_2018/RuleTable.h"

#include "generated/quor_10_2018/R_quor_10_2018.h"

namespace quor_10_2018 {

#include "quor_10_2018/RuleTables.inc"

} // namespace quor_10_2018

#pragma once
#include <string>
#include <typeinfo>

namespace quor::zrv2 {

// The readable class name of a run-time type, qualified with its namespaces
// ("quor::zrv2::LoopNutzdaten"); the compiler's raw name when it cannot be read.
std::string klassenname(const std::type_info& typ);

} // namespace quor::zrv2

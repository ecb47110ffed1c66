/*
 * Turns a type_info into a readable class name with the C++ ABI demangler.
 */
#include "comp/quorzrv2/Klassenname.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quor::zrv2 {

std::string klassenname(const std::type_info& typ) {
    int status = 0;
    // The demangled buffer comes from malloc, so std::free releases it; status is nonzero when
    // demangling fails.
    const std::unique_ptr<char, void (*)(void*)> lesbar(abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status),
                                                        std::free);
    return status == 0 && lesbar ? std::string(lesbar.get()) : std::string(typ.name());
}

} // namespace quor::zrv2

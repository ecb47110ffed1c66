#pragma once
#include <stdexcept>
#include <string>

namespace quor::zrv2 {

// A second private reference number for the same field value.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& text) : std::runtime_error(text) {}
};

} // namespace quor::zrv2

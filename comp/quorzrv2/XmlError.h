#pragma once
#include <stdexcept>
#include <string>

namespace quor::zrv2 {

// The caller's earlier result document could not be read.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace quor::zrv2

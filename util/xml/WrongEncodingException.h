#pragma once

#include <stdexcept>
#include <string>

namespace quor { namespace util { namespace xml {

// Raised from inside a parse when the XML declaration names another encoding
// than the caller expects.
class WrongEncodingException : public std::runtime_error {
public:
    // Keeps the German message text.
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

}}}  // namespace quor::util::xml

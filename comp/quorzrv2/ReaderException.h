#pragma once
#include <exception>
#include <string>

namespace quor::zrv2 {

// Ends the reading of a declaration with a result code and a message text.
// Whoever catches it reads both members directly.
class ReaderException : public std::exception {
public:
    ReaderException(int code, std::string message) : code(code), message(std::move(message)) {}

    // The message text.
    const char* what() const noexcept override { return message.c_str(); }

    // Result code of the failed read.
    int code;
    // Message with the position in the document.
    std::string message;
};

} // namespace quor::zrv2

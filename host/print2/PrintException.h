#pragma once
#include "host/iface/HostApi.h"

#include <exception>
#include <string>

namespace quor::print2 {

// Failure of a print class: a message, the source file that raised it and the line.
class QUOR_HOST_API PrintException : public std::exception {
public:
    PrintException(const std::string& message, const std::string& quelldatei, int zeile);
    ~PrintException() override;
    // The message followed by " (" + source file + ":" + line + ")".
    const char* what() const noexcept override;
    // The message alone.
    virtual const std::string& getMessage() const;
    // Where it was raised: source file ":" line.
    virtual std::string getExceptionStack() const;
    // Builds the text of what() from message, source file and line.
    virtual void initMessage();

    const std::string& getQuelldatei() const { return quelldatei_; }
    int getZeile() const { return zeile_; }

private:
    std::string message_;
    std::string quelldatei_;
    int zeile_;
    std::string text_;
};

// A print class met a state it cannot work with.
class QUOR_HOST_API IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
    ~IllegalStateException() override;
};

} // namespace quor::print2

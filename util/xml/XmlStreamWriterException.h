#pragma once

#include <stdexcept>
#include <string>

namespace quor { namespace util { namespace xml {

// Raised when a writer call does not fit the document written so far; the
// writer stays usable afterwards.
class XmlStreamWriterException : public std::runtime_error {
public:
    // Keeps the German message text, returned by what().
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

}}}  // namespace quor::util::xml

#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// A file path of the host (factory 2); the caller deletes it. Only the text
// is handled: nothing is looked up or created on disk.
class QUOR_HOST_API IDateipfad {
public:
    virtual ~IDateipfad() = default;
    // The object holds this path from now on.
    virtual void setPath(const std::string& path) = 0;
    // The path text.
    virtual std::string getPath() const = 0;
    // Splits the path into directory (without the closing "/"), file stem and
    // extension (without its "."); parts that are missing come out empty.
    virtual void split(std::string& verzeichnis, std::string& stamm, std::string& endung) const = 0;
    // Replaces the file part of the current path: directory, "/", stem, and
    // "." with the extension when it is not empty.
    virtual void setStammUndEndung(const std::string& stamm, const std::string& endung) = 0;
};

} // namespace quor::plugin2::iface

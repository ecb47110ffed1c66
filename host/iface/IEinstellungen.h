#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// The host's settings (factory 1). It belongs to the host; callers never delete it.
// Every read answers 0 when the value was read into the output, and another
// value (output untouched) when the value has another type. An absent key
// answers another value for an integer or boolean read (the caller keeps its
// default) and reads as the empty text for a text read.
class QUOR_HOST_API IEinstellungen {
public:
    virtual ~IEinstellungen() = default;
    // Reads an integer setting.
    virtual int getInt(const std::string& key, int* value) const = 0;
    // Reads a text setting.
    virtual int getText(const std::string& key, std::string* value) const = 0;
    // Reads a boolean setting.
    virtual int getBool(const std::string& key, bool* value) const = 0;
};

} // namespace quor::plugin2::iface

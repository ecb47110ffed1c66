#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IControlData.h"
#include "host/iface/INutzdaten.h"

#include <string>

namespace quor::plugin2::iface {

// One processing request of the host: input text, control data, payload list
// and the texts the plug-in hands back.
class QUOR_HOST_API IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;
    // The request's control data; owned by the request.
    virtual IControlData* getControlData() = 0;
    // The payload list, or null before a read; owned by the request.
    virtual INutzdaten* getNutzdaten() = 0;
    // Hands over a new payload list; the request owns it and destroys the old one.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    // The declaration text; stays unchanged and in place while the request lives.
    virtual const std::string& getInput() const = 0;
    // Marks the payload part of the input: a pointer into the input text and its length.
    virtual void setDatenteil(const char* begin, unsigned int length) = 0;
    // Hands over an output text (for example the NDS text).
    virtual void setOutput(const std::string& output) = 0;
};

} // namespace quor::plugin2::iface

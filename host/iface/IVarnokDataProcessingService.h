#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IFehlertextKatalog.h"
#include "host/iface/IPluginContext.h"
#include "host/iface/IProcessingRequest.h"
#include "host/iface/ISteuernummerService.h"

#include <string>

namespace quor::print2 {
class IPrintEngine;
}

namespace quor::plugin2::iface {

// Data-processing service of a data kind, implemented by the plug-in. Every
// operation answers a result code of the host's numbering (0 success).
class QUOR_HOST_API IVarnokDataProcessingService {
public:
    virtual ~IVarnokDataProcessingService() = default;
    // Reads the request's input as FDS into a new payload list of the request.
    virtual int readFds(IProcessingRequest* request) = 0;
    // Reads the request's input as NDS into a new payload list of the request.
    virtual int readNds(IProcessingRequest* request) = 0;
    // Writes the request's payload list as NDS text into the request's output.
    virtual int writeNds(IProcessingRequest* request) = 0;
    // Runs the processing pipeline; the result document replaces `ergebnis`
    // (which is read first) when the code is not fatal.
    virtual int process(IProcessingRequest* request, ISteuernummerService* steuernummern,
                        IFehlertextKatalog* katalog, std::string& ergebnis) = 0;
    // Prints every payload block with the host's print engine; the tax-number
    // service converts tax numbers into their printed form.
    virtual int print(IProcessingRequest* request, ISteuernummerService* printArgument,
                      quor::print2::IPrintEngine* engine) = 0;
    // The host context the service owns.
    virtual IPluginContext* getPluginContext() = 0;
    // The host context the service owns.
    virtual const IPluginContext* getPluginContext() const = 0;
};

} // namespace quor::plugin2::iface

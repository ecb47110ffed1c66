#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPrintDaten.h"
#include "host/iface/IProcessingRequest.h"

#include <string>

namespace quor::print2 {

class ObjectFactory;

// The host's print engine: fills a print template with one payload block and
// writes the PDF named by the print data.
class QUOR_HOST_API IPrintEngine {
public:
    virtual ~IPrintEngine();
    // 0 when the PDF was made; `mehrere` tells that the request holds several
    // blocks; `reserviert` is 0.
    virtual int createPdf(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* daten,
                          ObjectFactory& factory, const std::string& vorlage, bool mehrere, int reserviert) = 0;
};

} // namespace quor::print2

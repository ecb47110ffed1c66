#pragma once
#include "comp/quorzrv2/SaxReaderPool.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "host/iface/IPluginContext.h"
#include "host/iface/IProcessingRequest.h"

#include <cstdint>
#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Reads the declaration text of a request (FDS or NDS form) into one
// declaration block, hands it to the request as its payload list and marks
// the payload part of the input. Used for one read on the caller's thread.
// Every malformed document ends in a result code, never in an exception
// (apart from memory exhaustion).
class ErklaerungssteuerReader {
public:
    // `context` (not owned) gives the progress factory its context. With a
    // `pool` (not owned, may be shared) parsers are taken from it and given
    // back after a parse that ended normally; without one each read makes its own.
    explicit ErklaerungssteuerReader(quor::plugin2::iface::IPluginContext* context, SaxReaderPool* pool = nullptr);

    // Reads the FDS form; 0 or 610301006, 610301109, 610301110. Only after
    // 0 the request gets the payload list and the payload span.
    int readFds(quor::plugin2::iface::IProcessingRequest& request, const varnokrules_35_0::IMetaDatenartVZApp* meta);
    // Reads the NDS form; as readFds.
    int readNds(quor::plugin2::iface::IProcessingRequest& request, const varnokrules_35_0::IMetaDatenartVZApp* meta);
    // Parses `input` into `block`; the result code of the read.
    int readErklXmlDaten(ZRVErklDaten& block, bool nds, const std::string& input,
                         const varnokrules_35_0::IMetaDatenartVZApp* meta);

    // Start of the payload span of the last read that ended with 0.
    std::uint64_t getDatenteilBegin() const { return datenteilBegin_; }
    // End of the payload span of the last read that ended with 0.
    std::uint64_t getDatenteilEnd() const { return datenteilEnd_; }

private:
    int read(quor::plugin2::iface::IProcessingRequest& request, bool nds,
             const varnokrules_35_0::IMetaDatenartVZApp* meta);

    quor::plugin2::iface::IPluginContext* context_;
    SaxReaderPool* pool_;
    std::uint64_t datenteilBegin_ = 0;
    std::uint64_t datenteilEnd_ = 0;
};

} // namespace quor::zrv2

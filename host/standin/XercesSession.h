#pragma once
#include "host/iface/HostApi.h"

namespace quor::plugin2::standin {

// Keeps the XML parser library initialised while it lives. The host, not the
// plug-in, owns the parser's process-wide set-up; sessions may nest (the
// library counts them).
class QUOR_HOST_API XercesSession {
public:
    // Initialises the parser library; raises std::runtime_error when it cannot.
    XercesSession();
    XercesSession(const XercesSession&) = delete;
    XercesSession& operator=(const XercesSession&) = delete;
    // Releases this session's share of the initialisation.
    ~XercesSession();
};

} // namespace quor::plugin2::standin

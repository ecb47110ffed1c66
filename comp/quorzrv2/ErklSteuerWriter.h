#pragma once
#include "host/iface/IPluginContext.h"
#include "host/iface/IProcessingRequest.h"

#include <map>
#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Writes the one declaration block of a request back as an NDS document:
// payload header, declaration header "Vorsatz" and one "Vordruck" per form
// instance and sub-area. Reads the block and the metadata without changing
// them; runs on the caller's thread.
class ErklSteuerWriter {
public:
    // Group renames: container name -> output name; an empty output name
    // leaves the container's fields out.
    using Umbenennungen = std::map<std::string, std::string>;

    // Writes the NDS text into the request's output and answers 0; on
    // 610001001 (no single declaration block) or 610301001 (the declaration
    // could not be written) the output stays untouched.
    static int write(quor::plugin2::iface::IPluginContext* context, quor::plugin2::iface::IProcessingRequest& request,
                     const varnokrules_35_0::IMetaDatenartVZApp& meta, const Umbenennungen& renames);
};

} // namespace quor::zrv2

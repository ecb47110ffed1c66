#pragma once
#include "comp/quorzrv2/BasePluginService.h"
#include "host/iface/ISelectListService.h"

#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
class IVRValidator;
}

namespace quor::zrv2 {

// The select lists ("Auswahllisten") of the fields whose format is an open
// enumeration, as the document "QuorGetAuswahlListen". Reads only the
// validator's metadata; each call works on its own collection, so the host
// may call it from several threads.
class SelectListService : public BasePluginService<quor::plugin2::iface::ISelectListService> {
public:
    // The namespace of the select-list document.
    static const std::string& getNamespace();

    // Over the validator's metadata (not owned); takes over the context.
    SelectListService(varnokrules_35_0::IVRValidator& validator, quor::plugin2::iface::IPluginContext* context);

    // Appends the document for `feldId` (for every field when empty) to
    // `output`. 0 when something was written; 610001008 for an unknown field
    // or when there is no list; 610001032 when a field has no name during the
    // full listing (the lists found before it are still written).
    int getSelectList(const std::string& feldId, std::string& output) override;

private:
    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
};

} // namespace quor::zrv2

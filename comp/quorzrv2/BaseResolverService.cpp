/*
 * Serves a data kind's embedded schemas from a constant name table by linear search, and gives the
 * main schema's location only under schema-version setting 11; it deletes the host context it was
 * given.
 */
#include "comp/quorzrv2/BaseResolverService.h"

#include "comp/quorzrv2/SchemaNamespace.h"

namespace quor::zrv2 {

BaseResolverService::BaseResolverService(quor::plugin2::iface::IPluginContext* context,
                                         const SchemaEintrag* tabelle, std::size_t anzahl)
    : context_(context), tabelle_(tabelle), anzahl_(anzahl) {}

BaseResolverService::~BaseResolverService() {
    delete context_;
    context_ = nullptr;
}

bool BaseResolverService::getSchemaLocation(std::string& location) const {
    // Any other setting leaves location untouched.
    if (getSchemaVersionSetting(context_) != 11) {
        return false;
    }
    location = "./varnok11_fds_000002_extern.xsd";
    return true;
}

bool BaseResolverService::getNamespaceSchemaLocation(std::string&) const { return false; }

bool BaseResolverService::getSchema(const std::string& name, const unsigned char*& data, int& inflatedSize,
                                    int& compressedSize) const {
    // Reset first so a caller sees 0 when no name matches; data and compressedSize stay untouched
    // in that case.
    inflatedSize = 0;
    for (std::size_t i = 0; i < anzahl_; ++i) {
        if (name == tabelle_[i].name) {
            // The entry's function fills both sizes and answers the bytes.
            data = tabelle_[i].daten(inflatedSize, compressedSize);
            return true;
        }
    }
    return false;
}

std::string BaseResolverService::getSchemaVersion() const { return "NN"; }

std::string BaseResolverService::getSchemaNamespace() const { return std::string(); }

} // namespace quor::zrv2

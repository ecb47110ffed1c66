/*
 * Reads the schema version from the host settings and maps it to a namespace URI. Every failed
 * step of the lookup falls back to version 8. Only version 11 yields a real namespace, so the
 * default setting gives "Nicht unterstuetzt".
 */
#include "comp/quorzrv2/SchemaNamespace.h"

#include "host/iface/Factories.h"
#include "util/Scramble.h"

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

// Scrambled "schema.version".
const char* const kSchemaVersionVerschluesselt = "AKEPICJGBLFPICdpgaiaoimnkljg";

} // namespace

int getSchemaVersionSetting(iface::IPluginContext* context) {
    const auto factory = iface::getFactoryFunc<iface::FACTORY_EINSTELLUNGEN>();
    if (factory == nullptr) {
        return kStandardSchemaVersion;
    }
    const iface::IEinstellungen* einstellungen = factory(context);
    if (einstellungen == nullptr) {
        return kStandardSchemaVersion;
    }
    // Preset to the default; a nonzero getInt result returns the default anyway, and a zero result
    // keeps whatever getInt wrote.
    int version = kStandardSchemaVersion;
    // The setting name is unscrambled afresh on every call.
    if (einstellungen->getInt(quor::util::unscrambleText(kSchemaVersionVerschluesselt), &version) != 0) {
        return kStandardSchemaVersion;
    }
    return version;
}

std::string getSchemaNamespaceUri(iface::IPluginContext* context) {
    return schemaNamespaceForVersion(getSchemaVersionSetting(context));
}

std::string schemaNamespaceForVersion(int version) {
    if (version == 11) {
        return "http://www.varnok.de/varnokxml/schema/v11";
    }
    return "Nicht unterstuetzt";
}

} // namespace quor::zrv2

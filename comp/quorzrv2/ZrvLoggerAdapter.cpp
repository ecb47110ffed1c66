/*
 * Forwards the rules runtime's log calls through one helper that prefixes each text and drops it
 * when there is no host logger. It also answers the runtime's debug query from the host's
 * settings. The settings factory is looked up once per process and the settings object once per
 * adapter. The setting itself is read anew at each query, under a key unscrambled once.
 */
#include "comp/quorzrv2/ZrvLoggerAdapter.h"

#include "comp/quorzrv2/HostLogger.h"
#include "host/iface/Factories.h"
#include "util/Scramble.h"

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

// Scrambled "validierung.debug".
const char* const kDebugSchluesselVerschluesselt = "AKEPICNGAKELICNGBcneiebeeakdeegpld";

const char* const kPraefix = "ZRV  ";

// The settings factory, looked up once per process.
iface::FactoryOf<iface::FACTORY_EINSTELLUNGEN>::Func einstellungenFactory() {
    // A function-local static: the lookup runs on first use only, and a null answer stays null for
    // the whole process.
    static const auto factory = iface::getFactoryFunc<iface::FACTORY_EINSTELLUNGEN>();
    return factory;
}

void schreibe(int level, const std::string& text) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(level, kPraefix + text);
    }
}

} // namespace

ZrvLoggerAdapter::ZrvLoggerAdapter(iface::IPluginContext* context) : einstellungen_(nullptr) {
    // Without a factory, einstellungen_ stays null and isDebugEnabled answers false before it
    // reads any key.
    if (const auto factory = einstellungenFactory()) {
        einstellungen_ = factory(context);
    }
}

void ZrvLoggerAdapter::debug(const std::string& text) { schreibe(iface::LOG_DETAIL, text); }
void ZrvLoggerAdapter::info(const std::string& text) { schreibe(iface::LOG_DETAIL, text); }
void ZrvLoggerAdapter::trace(const std::string& text) { schreibe(iface::LOG_TRACE, text); }
void ZrvLoggerAdapter::warn(const std::string& text) { schreibe(iface::LOG_WARN, text); }
void ZrvLoggerAdapter::error(const std::string& text) { schreibe(iface::LOG_ERROR, text); }
void ZrvLoggerAdapter::fatal(const std::string& text) { schreibe(iface::LOG_ERROR, text); }

bool ZrvLoggerAdapter::isDebugEnabled() const {
    if (einstellungen_ == nullptr) {
        return false;
    }
    // The runtime may ask before every rule; unscramble the key only once.
    static const std::string schluessel = debugSchluessel();
    bool wert = false;
    // Debug is on only when getBool reports status 0 and the value read is true; any other status
    // answers false whatever wert holds.
    return einstellungen_->getBool(schluessel, &wert) == 0 && wert;
}

std::string ZrvLoggerAdapter::debugSchluessel() { return quor::util::unscrambleText(kDebugSchluesselVerschluesselt); }

} // namespace quor::zrv2

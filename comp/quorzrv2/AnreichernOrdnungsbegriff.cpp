/*
 * Builds an Ordnungsmerkmal for newly registered declarations through an injected builder. It
 * stores the result either as the header's tax number or as a field value, and also reports it to
 * the result collection.
 */
#include "comp/quorzrv2/AnreichernOrdnungsbegriff.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVIdentifier.h"

#include <stdexcept>
#include <vector>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

// Logs only when a host logger is set.
void log(int level, const char* text) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(level, text);
    }
}

} // namespace

AnreichernOrdnungsbegriff::AnreichernOrdnungsbegriff(const boost::shared_ptr<IOrdnungsbegriff>& builder,
                                                     bool alsFeldwert)
    : builder_(builder), alsFeldwert_(alsFeldwert) {
    if (!builder_) {
        throw std::invalid_argument("AnreichernOrdnungsbegriff ohne Builder");
    }
}

int AnreichernOrdnungsbegriff::run(iface::IControlData& controlData, ZRVErklDaten& erklaerung,
                                   const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    // Other registration kinds pass through untouched and without logging.
    if (erklaerung.getOrdNrArt() != "O") {
        return RC_OK;
    }
    log(iface::LOG_INFO, "Neuaufnahme einer Erklaerungssteuer");
    const std::string ordnungsmerkmal = builder_->build(controlData, erklaerung, context);
    // Checked before any write, so a wrong-length result leaves the declaration and the result
    // collection unchanged.
    if (ordnungsmerkmal.size() != LAENGE) {
        log(iface::LOG_ERROR, "Ordnungsmerkmal ist nicht 13 Zeichen lang");
        return RC_INTERNER_FEHLER;
    }
    if (alsFeldwert_) {
        erklaerung.setWert(ZRVIdentifier("/Vorsatz/Ordnungsbegriff", std::vector<int>{1, 1}), ordnungsmerkmal);
    } else {
        erklaerung.setStNr(ordnungsmerkmal);
    }
    // Reported in both storage modes.
    ergebnis.setOrdnungsbegriff(ordnungsmerkmal);
    return RC_OK;
}

} // namespace quor::zrv2

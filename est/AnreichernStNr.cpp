/*
 * Writes a declaration's converted tax number into the field fixed at construction, but only when
 * the trimmed number is non-empty and the declaration's number kind is "S"; conversion is
 * delegated to the context's tax-number service.
 */
#include "est/AnreichernStNr.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"

#include <stdexcept>

namespace quor::est {

namespace iface = quor::plugin2::iface;

AnreichernStNr::AnreichernStNr(const quor::zrv2::ZRVIdentifier& ziel) : ziel_(ziel) {}

int AnreichernStNr::run(iface::IControlData&, quor::zrv2::ZRVErklDaten& erklaerung,
                        const quor::zrv2::ProcessingContext& context, quor::zrv2::Verarbeitungsergebnis&) {
    // Trimming spaces, tabs and line ends first means a number of only whitespace counts as empty
    // and skips the step; " 123 " is passed on as "123".
    const std::string steuernummer = quor::util::trim(erklaerung.getStNr(), " \t\r\n");
    if (steuernummer.empty() || erklaerung.getOrdNrArt() != "S") {
        return quor::zrv2::RC_OK;
    }
    // A missing service throws instead of returning a code, and it is only looked at once a number
    // actually needs converting.
    if (context.getSteuernummerService() == nullptr) {
        throw std::invalid_argument("AnreichernStNr: kein Steuernummer-Service");
    }
    std::string umgesetzt;
    // A nonzero answer leaves the declaration unchanged and the step still returns OK, so a failed
    // conversion never stops the pipeline; the log line appears only when a host logger exists.
    if (context.getSteuernummerService()->convertSteuernummer(steuernummer, umgesetzt) != 0) {
        if (iface::IHostLogger* logger = quor::zrv2::getHostLogger()) {
            logger->log(iface::LOG_ERROR, "Die uebergebene Steuernummer kann nicht angereichert werden");
        }
    } else {
        erklaerung.setWert(ziel_, umgesetzt);
    }
    return quor::zrv2::RC_OK;
}

} // namespace quor::est

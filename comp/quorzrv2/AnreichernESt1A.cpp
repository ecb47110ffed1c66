#include "comp/quorzrv2/AnreichernESt1A.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

AnreichernESt1A::AnreichernESt1A(const varnokrules_35_0::IMetaDatenartVZApp& meta) : meta_(&meta) {}

int AnreichernESt1A::run(iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext&,
                         Verarbeitungsergebnis&) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(iface::LOG_DETAIL,
                    "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    }
    schreibeFeld(erklaerung, *meta_, "0100070", erklaerung.getTeleNummer());
    if (!erklaerung.getArtRueckuebermittlung().empty()) {
        schreibeFeld(erklaerung, *meta_, "0100071", erklaerung.getArtRueckuebermittlung());
    }
    if (!erklaerung.getAdresseRueckuebermittlung().empty()) {
        schreibeFeld(erklaerung, *meta_, "0100072", erklaerung.getAdresseRueckuebermittlung());
    }
    const std::string& schluessel = erklaerung.getSchluesselRueckuebermittlung();
    const char* const stueckFelder[] = {"0100073", "0100074", "0100075"};
    for (std::size_t stueck = 0; stueck < 3; ++stueck) {
        const std::size_t anfang = stueck * SCHLUESSEL_STUECK;
        if (schluessel.size() <= anfang) {
            break;
        }
        // The last field takes the whole rest of the key.
        const std::size_t laenge = stueck < 2 ? SCHLUESSEL_STUECK : std::string::npos;
        schreibeFeld(erklaerung, *meta_, stueckFelder[stueck], schluessel.substr(anfang, laenge));
    }
    if (erklaerung.getVersion() == "2") {
        const std::string& bescheid = erklaerung.getRueckuebermittlungBescheid();
        if (bescheid == "ja") {
            schreibeFeld(erklaerung, *meta_, "0100076", "1");
        } else if (bescheid == "nein") {
            schreibeFeld(erklaerung, *meta_, "0100076", "2");
        }
    }
    return RC_OK;
}

} // namespace quor::zrv2

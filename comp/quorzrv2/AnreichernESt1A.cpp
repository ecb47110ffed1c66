/*
 * Copies declaration-header data into the seven fields looked up by the constructor. The
 * tele-number is always written, and the return-delivery kind and address only when non-empty. The
 * delivery key is cut into up to three pieces, and for header version "2" the notice answer is
 * written as a code.
 */
#include "comp/quorzrv2/AnreichernESt1A.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

// Order matters: run addresses these by index, from 0 for 0100070 up to 6 for 0100076.
AnreichernESt1A::AnreichernESt1A(const varnokrules_35_0::IMetaDatenartVZApp& meta)
    : felder_{FeldZiel(meta, "0100070"), FeldZiel(meta, "0100071"), FeldZiel(meta, "0100072"),
              FeldZiel(meta, "0100073"), FeldZiel(meta, "0100074"), FeldZiel(meta, "0100075"),
              FeldZiel(meta, "0100076")} {}

int AnreichernESt1A::run(iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext&,
                         Verarbeitungsergebnis&) {
    if (iface::IHostLogger* logger = getHostLogger()) {
        logger->log(iface::LOG_DETAIL,
                    "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    }
    // Written even when empty, unlike the fields that follow.
    felder_[0].schreibe(erklaerung, erklaerung.getTeleNummer());
    if (!erklaerung.getArtRueckuebermittlung().empty()) {
        felder_[1].schreibe(erklaerung, erklaerung.getArtRueckuebermittlung());
    }
    if (!erklaerung.getAdresseRueckuebermittlung().empty()) {
        felder_[2].schreibe(erklaerung, erklaerung.getAdresseRueckuebermittlung());
    }
    const std::string& schluessel = erklaerung.getSchluesselRueckuebermittlung();
    // Example: a 2100-byte key gives pieces at 0, 999 and 1998 of lengths 999, 999 and 102; a
    // 500-byte key fills only the first field because the second start, 999, lies past its end.
    for (std::size_t stueck = 0; stueck < 3; ++stueck) {
        const std::size_t anfang = stueck * SCHLUESSEL_STUECK;
        if (schluessel.size() <= anfang) {
            break;
        }
        // The last field takes the whole rest of the key.
        const std::size_t laenge = stueck < 2 ? SCHLUESSEL_STUECK : std::string::npos;
        felder_[3 + stueck].schreibe(erklaerung, schluessel.substr(anfang, laenge));
    }
    // Only version "2" writes the seventh field: "ja" becomes "1", "nein" becomes "2", and any
    // other answer leaves it alone.
    if (erklaerung.getVersion() == "2") {
        const std::string& bescheid = erklaerung.getRueckuebermittlungBescheid();
        if (bescheid == "ja") {
            felder_[6].schreibe(erklaerung, "1");
        } else if (bescheid == "nein") {
            felder_[6].schreibe(erklaerung, "2");
        }
    }
    return RC_OK;
}

} // namespace quor::zrv2

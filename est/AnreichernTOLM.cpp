/*
 * Copies the control data's online certificate query into declaration fields named through the
 * metadata, choosing the target field by the length of the certificate id and, for 11-byte ids, by
 * the assessment year.
 */
#include "est/AnreichernTOLM.h"

#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "est/Veranlagungsjahr.h"
#include "util/Conversion.h"

namespace quor::est {

namespace iface = quor::plugin2::iface;

AnreichernTOLM::AnreichernTOLM(const varnokrules_35_0::IMetaDatenartVZApp& meta) : meta_(&meta) {}

int AnreichernTOLM::run(iface::IControlData& controlData, quor::zrv2::ZRVErklDaten& erklaerung,
                        const quor::zrv2::ProcessingContext&, quor::zrv2::Verarbeitungsergebnis&) {
    if (iface::IHostLogger* logger = quor::zrv2::getHostLogger()) {
        logger->log(iface::LOG_DETAIL, "Anreichern der für die TOLM-Prüfungen benötigten Felder");
    }
    // Without the online query nothing is written, not even the flag field.
    if (!controlData.isOnlineZertifikatsdatenabfrage()) {
        return quor::zrv2::RC_OK;
    }
    quor::zrv2::schreibeFeld(erklaerung, *meta_, "TOLM_Online_Zertifikatsdatenabfrage", "true");
    const std::string zertifikatId = controlData.getZertifikatId();
    // Ids of any length other than 11 or 13 write no id field. The year is parsed only in this
    // branch, so its conversion can fail only for an 11-byte id; year 2017 writes
    // TOLM_Zertifikat_IdNr, year 2018 writes 0100604.
    if (zertifikatId.size() == 11) {
        const int jahr = quor::util::fromString<int>(veranlagungsjahrZiffern(*meta_));
        quor::zrv2::schreibeFeld(erklaerung, *meta_, jahr < 2018 ? "TOLM_Zertifikat_IdNr" : "0100604", zertifikatId);
    } else if (zertifikatId.size() == 13) {
        quor::zrv2::schreibeFeld(erklaerung, *meta_, "TOLM_Zertifikat_StnrOrganisation", zertifikatId);
    }
    return quor::zrv2::RC_OK;
}

} // namespace quor::est

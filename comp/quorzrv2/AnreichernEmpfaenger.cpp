/*
 * Sets the request's recipient and recipient kind from the header of the first payload block,
 * translating a tax-office code into its Land's name through the tax-number service.
 */
#include "comp/quorzrv2/AnreichernEmpfaenger.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"

#include <stdexcept>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

int AnreichernEmpfaenger::run(iface::IProcessingRequest& request, const ProcessingContext& context,
                              Verarbeitungsergebnis&) {
    const auto* liste = dynamic_cast<const ZRVNutzdatenListe*>(request.getNutzdaten());
    // Return code tells the two cases apart: RC_INKONSISTENT when there is no list,
    // RC_INTERNER_FEHLER when the list holds no blocks.
    if (liste == nullptr || liste->size() == 0) {
        if (iface::IHostLogger* logger = getHostLogger()) {
            logger->log(iface::LOG_ERROR, "Es liegen keine Nutzdaten vor");
        }
        return liste == nullptr ? RC_INKONSISTENT : RC_INTERNER_FEHLER;
    }
    const ZRVDaten& daten = *liste->get(0);
    const std::string& art = daten.getEmpfaengerId();
    const std::string& empfaenger = daten.getEmpfaenger();
    iface::IControlData& controlData = *request.getControlData();
    if (art == "F") {
        if (context.getSteuernummerService() == nullptr) {
            throw std::invalid_argument("AnreichernEmpfaenger: kein Steuernummer-Service");
        }
        // The Land number is the first two characters of the recipient, so "2801" yields 28; text
        // that does not convert gives 0.
        const int land = quor::util::fromStringOrDefault<int>(quor::util::firstCharacters(empfaenger, 2), 0);
        controlData.setEmpfaenger(context.getSteuernummerService()->getLandText(land));
    } else {
        controlData.setEmpfaenger(empfaenger);
    }
    controlData.setEmpfaengerTyp("L");
    return RC_OK;
}

} // namespace quor::zrv2

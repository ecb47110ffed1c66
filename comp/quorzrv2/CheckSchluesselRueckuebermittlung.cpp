/*
 * Chooses between two checks of the return-transmission key by the byte length of the trimmed key:
 * six bytes or more go base64-decoded to the host's key checker, shorter keys to the host's
 * manufacturer register. Both host services come from factory functions that may be absent; a
 * missing key checker lets the key pass, a missing manufacturer register refuses it.
 */
#include "comp/quorzrv2/CheckSchluesselRueckuebermittlung.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "host/iface/Factories.h"
#include "util/Base64.h"
#include "util/CharacterText.h"

#include <exception>
#include <memory>
#include <string>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {

const char* const kKeinGueltigerSchluessel =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// A public key in base64 has at least this many bytes; shorter keys are
// manufacturer keys.
constexpr std::size_t kMindestlaengeOeffentlicherSchluessel = 6;

int pruefeOeffentlichenSchluessel(const std::string& schluessel, const ProcessingContext& context) {
    const auto factory = iface::getFactoryFunc<iface::FACTORY_SCHLUESSELPRUEFER>();
    // A null factory and a factory answering null both lead to the no-checker path; the unique_ptr
    // owns whatever the factory made.
    const std::unique_ptr<iface::ISchluesselPruefer> pruefer(factory ? factory(context.getPluginContext())
                                                                     : nullptr);
    if (!pruefer) {
        logZeile(3, "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des Quor-Kerns "
                    "nicht geprueft werden");
        // A long key that cannot be checked passes, logged only at level 3.
        return RC_OK;
    }
    std::string bytes;
    try {
        // A decoding failure arrives as an exception whose text is appended to the log line.
        bytes = quor::util::decodeBase64(schluessel);
    } catch (const std::exception& fehler) {
        logZeile(4, std::string("Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen "
                                "Base64-Kodierung vor: ") +
                        fehler.what());
        return RC_SCHLUESSEL_RUECKUEBERMITTLUNG;
    }
    // The checker's code is passed on unchanged, so the caller may see codes other than 610001048.
    const int code = pruefer->check(bytes);
    if (code != RC_OK) {
        logZeile(4, kKeinGueltigerSchluessel);
    }
    return code;
}

int pruefeHerstellerSchluessel(const std::string& schluessel, const iface::IControlData& controlData,
                               const ProcessingContext& context) {
    const auto factory = iface::getFactoryFunc<iface::FACTORY_HERSTELLER>();
    const std::unique_ptr<iface::IHersteller> hersteller(factory ? factory(context.getPluginContext()) : nullptr);
    if (!hersteller) {
        logZeile(2, "Das Interface 'IHersteller' wird vom vorliegenden Quor-Kern nicht angeboten");
    } else {
        hersteller->setText(schluessel);
        // The key and then the application's manufacturer id must both pass test(4) on the same
        // object; a failure of either falls through to the shared refusal below.
        if (hersteller->test(4)) {
            hersteller->setText(controlData.getHerstellerId());
            if (hersteller->test(4)) {
                return RC_OK;
            }
        }
    }
    // Reached when no register is offered as well as when either test fails.
    logZeile(4, kKeinGueltigerSchluessel);
    return RC_SCHLUESSEL_RUECKUEBERMITTLUNG;
}

} // namespace

int CheckSchluesselRueckuebermittlung::run(iface::IControlData& controlData, ZRVErklDaten& erklaerung,
                                           const ProcessingContext& context, Verarbeitungsergebnis&) {
    // Only the exact, untrimmed text "nein" skips the check.
    if (erklaerung.getRueckuebermittlungBescheid() == "nein") {
        return RC_OK;
    }
    const std::string schluessel = quor::util::trim(erklaerung.getSchluesselRueckuebermittlung(), " \t\r\n");
    if (schluessel.empty()) {
        return RC_OK;
    }
    // The length is counted in bytes of the trimmed key: "ABCDEF" goes to the key checker, "ABCDE"
    // to the manufacturer register.
    if (schluessel.size() >= kMindestlaengeOeffentlicherSchluessel) {
        return pruefeOeffentlichenSchluessel(schluessel, context);
    }
    return pruefeHerstellerSchluessel(schluessel, controlData, context);
}

} // namespace quor::zrv2

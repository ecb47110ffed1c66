/*
 * Checks the recipient of a declaration's payload header. An empty recipient, a recipient of kind
 * "L", and, for "S" declarations to a tax office, a recipient differing from the first four
 * characters of the tax number are each recorded as catalogue findings while the check goes on. A
 * tax-office recipient the service does not confirm ends the check with its own code.
 */
#include "est/CheckErklEmpfaenger.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"

#include <boost/lexical_cast.hpp>

#include <string>

namespace quor::est {

using namespace quor::zrv2;

namespace {
constexpr int kFehlerEmpfaengerFehlt = 10422;
constexpr int kFehlerFinanzamtWeichtAb = 10010;
const char* const kLeerzeichen = " \t\r\n";
} // namespace

int CheckErklEmpfaenger::run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung,
                             const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    const std::string empfaenger = quor::util::trim(erklaerung.getEmpfaenger(), kLeerzeichen);
    const std::string art = quor::util::trim(erklaerung.getEmpfaengerId(), kLeerzeichen);
    const std::string& ticket = erklaerung.getNutzdatenticket();
    int ergebnisCode = RC_OK;

    // Both findings can be added in one run; ergebnisCode only remembers that at least one
    // occurred.
    if (empfaenger.empty() || art == "L") {
        ergebnis.addKatalogFehler(ticket, kFehlerEmpfaengerFehlt, context);
        ergebnisCode = RC_FEHLER;
    }
    if (erklaerung.getOrdNrArt() == "S" && art == "F") {
        // The office is the first four characters of the trimmed number; substr on a shorter
        // number yields all of it, so "21" compared with recipient "2166" differs.
        const std::string finanzamt = quor::util::trim(erklaerung.getStNr(), kLeerzeichen).substr(0, 4);
        if (empfaenger != finanzamt) {
            ergebnis.addKatalogFehler(ticket, kFehlerFinanzamtWeichtAb, context);
            ergebnisCode = RC_FEHLER;
        }
    }
    if (art == "F") {
        const auto* service = context.getSteuernummerService();
        if (service == nullptr) {
            logZeile(4, "Interner Fehler: Es liegt kein Steuernummern-Service vor");
            return RC_INTERNER_FEHLER;
        }
        bool bekannt = false;
        try {
            // A recipient that fromString cannot convert raises bad_lexical_cast, which is treated
            // as an unknown office instead of leaving the step.
            bekannt = service->isFinanzamt(quor::util::fromString<int>(empfaenger));
        } catch (const boost::bad_lexical_cast&) {
            bekannt = false;
        }
        // Returning here replaces RC_FEHLER with RC_EMPFAENGER, though findings already added to
        // ergebnis stay.
        if (!bekannt) {
            logZeile(4, "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
            return RC_EMPFAENGER;
        }
    }
    return ergebnisCode;
}

} // namespace quor::est

/*
 * Requires that an authenticated transmission carries a value in the configured field and an
 * unauthenticated one does not. On a mismatch it records a catalogue finding against the block's
 * payload ticket.
 */
#include "comp/quorzrv2/CheckAuthentification.h"

#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"

namespace quor::zrv2 {

namespace {
constexpr int kFehlerNichtAuthentifiziert = 10441;
constexpr int kFehlerAuthentifiziertOhneWert = 10442;
} // namespace

CheckAuthentification::CheckAuthentification(const ZRVIdentifier& feld) : feld_(feld) {}

int CheckAuthentification::run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten,
                               const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    // Whitespace-only values count as empty, so "  " is an error when authenticated.
    const bool leer = quor::util::trim(daten.getWert(feld_), " \t\r\n").empty();
    if (controlData.isAuthentifiziert()) {
        if (leer) {
            ergebnis.addKatalogFehler(daten.getNutzdatenticket(), kFehlerAuthentifiziertOhneWert, context);
            return RC_FEHLER;
        }
    } else if (!leer) {
        ergebnis.addKatalogFehler(daten.getNutzdatenticket(), kFehlerNichtAuthentifiziert, context);
        return RC_FEHLER;
    }
    // Authenticated with a value, or unauthenticated without one.
    return RC_OK;
}

// Heap-allocates the step and hands ownership to the shared pointer.
boost::shared_ptr<INutzdatenProcessingStep> createCheckAuthentification(const ZRVIdentifier& feld) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckAuthentification(feld));
}

} // namespace quor::zrv2

/*
 * Collects the payload tickets of all blocks of a request in a set and stops at the first ticket
 * seen twice; pruefeNutzdatenListe supplies the list or the code for an unusable one.
 */
#include "comp/quorzrv2/CheckNutzdatenTickets.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"

#include <set>
#include <string>

namespace quor::zrv2 {

int CheckNutzdatenTickets::run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                               Verarbeitungsergebnis&) {
    ZRVNutzdatenListe* liste = nullptr;
    // The helper both sets `liste` and decides the code; `liste` is only used after it answered
    // RC_OK.
    if (const int code = pruefeNutzdatenListe(request, liste); code != RC_OK) {
        return code;
    }
    logZeile(1, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->get(i)->getNutzdatenticket();
        // insert reports false for a ticket already in the set: with tickets "A", "B", "A" the
        // third block fails and no block after it is read.
        if (!tickets.insert(ticket).second) {
            logZeile(4, "Nutzdatenticket " + ticket + " kommt mehrfach vor");
            return RC_TICKET_DOPPELT;
        }
    }
    return RC_OK;
}

boost::shared_ptr<IProcessingStep> createCheckNutzdatenTickets() {
    return boost::shared_ptr<IProcessingStep>(new CheckNutzdatenTickets());
}

} // namespace quor::zrv2

#include "comp/quorzrv2/CheckEingefuegtKennzeichen.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/IIdentifier.h"

#include <boost/any.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::zrv2 {

CheckEingefuegtKennzeichen::CheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta)
    : meta_(&meta) {}

int CheckEingefuegtKennzeichen::run(quor::plugin2::iface::IControlData&, ZRVDaten& daten, const ProcessingContext&,
                                    Verarbeitungsergebnis&) {
    const std::unique_ptr<varnokrules_35_0::IDatenIterator> iterator(daten.getIterator());
    bool gefunden = false;
    // One parameter list serves the lookups of all values.
    std::vector<boost::any> parameter(1);
    for (; iterator->hasNext(); iterator->next()) {
        const varnokrules_35_0::IIdentifier* feld = iterator->getIdentifier();
        if (feld == nullptr) {
            logZeile(4, "Daten-Iterator liefert einen ungueltigen Identifier");
            return RC_INTERNER_FEHLER;
        }
        const std::string& pfad = feld->getFeldId();
        try {
            parameter[0] = pfad;
            const auto* metaFeld =
                boost::any_cast<const varnokrules_35_0::IMetaFeld*>(meta_->getWertParams(varnokrules_35_0::MetaKey::MetaFeld, parameter));
            if (metaFeld == nullptr) {
                logZeile(3, "Unbekanntes Feld \"" + pfad +
                                "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt "
                                "aufgebaut.");
                continue;
            }
            // Read in place: the mark is looked at for every value of the block.
            const auto* kennzeichen = boost::any_cast<std::string>(
                &metaFeld->getWert(varnokrules_35_0::MetaKey::EingefuegtKennzeichen));
            if (kennzeichen == nullptr) {
                throw boost::bad_any_cast();
            }
            if (*kennzeichen == "J" || *kennzeichen == "P") {
                logZeile(4, "Nutzdaten enthalten das Feld \"" + pfad +
                                "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                gefunden = true;
            }
        } catch (const std::runtime_error& fehler) {
            logZeile(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" + pfad + "\" : " +
                            fehler.what());
            return RC_INTERNER_FEHLER;
        }
    }
    return gefunden ? RC_EINGEFUEGT : RC_OK;
}

boost::shared_ptr<INutzdatenProcessingStep>
createCheckEingefuegtKennzeichen(const varnokrules_35_0::IMetaDatenartVZApp& meta) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckEingefuegtKennzeichen(meta));
}

} // namespace quor::zrv2

/*
 * Turns each sub-area text that the declaration reader could not parse into a formal finding, and
 * offers the step's factory. Only declaration blocks carry these texts; for each entry of the map
 * from identifier to text one message is built, with the identifier's last and then first index as
 * texts, and the step fails exactly when the map was not empty.
 */
#include "comp/quorzrv2/CheckNotParsableUntersachbereiche.h"

#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "util/ByteText.h"
#include "util/Conversion.h"

namespace quor::zrv2 {

int CheckNotParsableUntersachbereiche::run(quor::plugin2::iface::IControlData&, ZRVDaten& daten,
                                           const ProcessingContext&, Verarbeitungsergebnis& ergebnis) {
    // The pipeline hands over a generic block; any kind other than ZRVErklDaten ends with the
    // internal-error code before anything is reported.
    auto* erklaerung = dynamic_cast<ZRVErklDaten*>(&daten);
    if (erklaerung == nullptr) {
        return RC_INTERNER_FEHLER;
    }
    const auto& usbs = erklaerung->getNichtParsbareUsb();
    for (const auto& [feld, usb] : usbs) {
        // The identifier holds at least two indices (ZRVIdentifier guarantees it).
        const std::vector<int>& indizes = feld.getIndizes();
        // The last index comes before the first. "%1" is replaced by field name, "@" and the
        // sub-area text, so field "Betrag" with text "x1" gives "Für das Feld '$Betrag@x1$' ...".
        Meldung meldung(erklaerung->getNutzdatenticket(), ZRVIdentifier::getFeldidentifikator(feld),
                        quor::util::toString(indizes.back()), quor::util::toString(indizes.front()), usb,
                        erklaerung->getPrivateKennnummer(feld), "formalePruefung", "keinUsbAngegeben",
                        quor::util::replaceAll("Für das Feld '$%1$' wurde kein oder ein ungültiger USB angegeben.",
                                               "%1", erklaerung->getFeldname(feld) + "@" + usb));
        ergebnis.addFehler(meldung);
    }
    // The code depends only on whether the map held any entry, not on what addFehler did with the
    // messages.
    return usbs.empty() ? RC_OK : RC_FEHLER;
}

boost::shared_ptr<INutzdatenProcessingStep> createCheckNotParsableUntersachbereiche() {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckNotParsableUntersachbereiche());
}

} // namespace quor::zrv2

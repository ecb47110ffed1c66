/*
 * Builds the header checks once, at construction, into a named composite of declaration steps. It
 * runs them only on a block that turns out to be a declaration block. The checks run in the order
 * added, so a value's presence is checked before its content, length or characters. countByType
 * counts this step together with the checks nested in it.
 */
#include "comp/quorzrv2/CheckVorsatz.h"

#include "comp/quorzrv2/CheckErklContent.h"
#include "comp/quorzrv2/CheckNotEmpty.h"
#include "comp/quorzrv2/CheckRueckuebermittlung.h"
#include "comp/quorzrv2/CheckSchluesselRueckuebermittlung.h"
#include "comp/quorzrv2/CheckSize.h"
#include "comp/quorzrv2/CheckSteuerungszeichen.h"
#include "comp/quorzrv2/ErklTextGetter.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVErklDaten.h"

#include <typeinfo>

namespace quor::zrv2 {

CheckVorsatz::CheckVorsatz(const varnokrules_35_0::IMetaDatenartVZApp&) : pruefungen_("Allgemeiner Vorsatz-Check") {
    using Step = boost::shared_ptr<IErklProcessingStep>;
    pruefungen_.add(Step(new CheckNotEmpty<ErklTextGetter>("VersionsnummerDatensatz", &ZRVErklDaten::getVersion, 10421)));
    // Checks the version text against "2" (finding 10432).
    pruefungen_.add(
        Step(new CheckErklContent<ErklTextGetter>("VersionsnummerDatensatz", &ZRVErklDaten::getVersion, "2", 10432)));
    pruefungen_.add(Step(new CheckNotEmpty<ErklTextGetter>("Copyright", &ZRVErklDaten::getCopyright, 6)));
    pruefungen_.add(Step(new CheckSize<ErklTextGetter>("Copyright", &ZRVErklDaten::getCopyright,
                                                       RELATION_KLEINER_GLEICH, 50, 10411)));
    pruefungen_.add(Step(new CheckSteuerungszeichen(&ZRVErklDaten::getCopyright, "Copyright", false)));
    pruefungen_.add(Step(new CheckRueckuebermittlung()));
    pruefungen_.add(Step(new CheckSchluesselRueckuebermittlung()));
    pruefungen_.add(Step(new CheckSteuerungszeichen(&ZRVErklDaten::getAdresseRueckuebermittlung,
                                                    "AdresseRueckuebermittlung", false)));
}

int CheckVorsatz::run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten,
                      const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    // Only a declaration block offers the header getters the checks read, so any other block ends
    // with the internal-error code before any check runs.
    auto* erklaerung = dynamic_cast<ZRVErklDaten*>(&daten);
    if (erklaerung == nullptr) {
        return RC_INTERNER_FEHLER;
    }
    return pruefungen_.run(controlData, *erklaerung, context, ergebnis);
}

int CheckVorsatz::countByType(const std::string& name) const {
    // typeid(*this) gives the dynamic type, so a subclass counts under its own name.
    return pruefungen_.countByType(name) + (klassenname(typeid(*this)) == name ? 1 : 0);
}

boost::shared_ptr<INutzdatenProcessingStep> createCheckVorsatz(const varnokrules_35_0::IMetaDatenartVZApp& meta) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckVorsatz(meta));
}

} // namespace quor::zrv2

/*
 * Assembles the income-tax processing tree once, in the constructor, and hands every run to its
 * top composite. Request-wide checks come first, then a block of steps that LoopNutzdaten runs for
 * each payload block, then the recipient step. Inside the block, header checks come before the
 * ID-number, TOLM and tax-office enrichments; the validator then runs, and the remaining
 * enrichments follow it. Groups that work on a declaration are kept in ErklProcessingSteps and
 * wrapped in ErklProcessingStepAdapter so they can sit in the block.
 */
#include "est/EStProcessingSteps.h"

#include "comp/quorzrv2/AnreichernAnlageAUS.h"
#include "comp/quorzrv2/AnreichernContent.h"
#include "comp/quorzrv2/AnreichernControlData.h"
#include "comp/quorzrv2/AnreichernESt1A.h"
#include "comp/quorzrv2/AnreichernEmpfaenger.h"
#include "comp/quorzrv2/AnreichernErklContent.h"
#include "comp/quorzrv2/AnreichernOrdnungsbegriff.h"
#include "comp/quorzrv2/AnreichernTeleNummer.h"
#include "comp/quorzrv2/CheckAuthentification.h"
#include "comp/quorzrv2/CheckEingefuegtKennzeichen.h"
#include "comp/quorzrv2/CheckNotParsableUntersachbereiche.h"
#include "comp/quorzrv2/CheckNutzdatenTickets.h"
#include "comp/quorzrv2/CheckPrintWriteAccess.h"
#include "comp/quorzrv2/CheckTestmerker.h"
#include "comp/quorzrv2/CheckVordruck.h"
#include "comp/quorzrv2/CheckVorsatz.h"
#include "comp/quorzrv2/ErklProcessingStepAdapter.h"
#include "comp/quorzrv2/ErklProcessingSteps.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/LoopNutzdaten.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/NutzdatenProcessingSteps.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "comp/quorzrv2/ZrvValidator.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "est/AnreichernStNr.h"
#include "est/AnreichernTOLM.h"
#include "est/CheckErklEmpfaenger.h"
#include "est/EStOrdnungsmerkmal.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "host/iface/IControlData.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"

#include <boost/any.hpp>
#include <boost/make_shared.hpp>

namespace quor::est {

namespace zrv2 = quor::zrv2;
namespace iface = quor::plugin2::iface;
using varnokrules_35_0::IMetaDatenartVZApp;

namespace {

// The identifier [1, 1] without sub-area of a field named by id or name.
zrv2::ZRVIdentifier ident(const std::string& feld, const IMetaDatenartVZApp& meta) {
    // The field is first turned into its path name through the metadata, and the identifier is
    // made from that name.
    return zrv2::ZRVIdentifier(zrv2::getPfadName(feld, meta));
}

// Shorthand for boost::make_shared that forwards its arguments unchanged.
template <class T, class... Args>
boost::shared_ptr<T> neu(Args&&... args) {
    return boost::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace

EStProcessingSteps::EStProcessingSteps(quor_10_2018::VRValidator_quor_10_2018& validator,
                                       const std::string& datenart, bool testmerkerPruefen)
    : schritte_(neu<zrv2::ProcessingSteps>(datenart + "-Verarbeitung")), testmerkerPruefen_(testmerkerPruefen) {
    // These three run once per request, before LoopNutzdaten reaches the blocks.
    schritte_->add(zrv2::createNoSammeldatenAllowed());
    schritte_->add(zrv2::createCheckNutzdatenTickets());
    schritte_->add(zrv2::createCheckPrintWriteAccess(&zrv2::PrintUtils::getPdfFileName));

    const IMetaDatenartVZApp& meta = *validator.getMeta();

    auto block = neu<zrv2::NutzdatenProcessingSteps>();
    block->add(zrv2::createCheckVordruck("ESt1A", 4));
    block->add(zrv2::createCheckAuthentification(ident("0100013", meta)));

    // The year itself is not used further; a year that is no number must
    // still stop the build, since the metadata is then not what the steps expect.
    const std::string jahr = quor::util::filterDigits(boost::any_cast<const std::string&>(meta.getWert("VZ")));
    quor::util::fromString<int>(jahr);

    // Decided once here; testmerkerPruefen_ is not read again when run() is called.
    if (testmerkerPruefen_) {
        block->add(zrv2::createCheckTestmerker("700000004"));
    }
    block->add(zrv2::createCheckVorsatz(meta));
    block->add(zrv2::createCheckNotParsableUntersachbereiche());

    auto vorsatzChecks = neu<zrv2::ErklProcessingSteps>("Spezielle Vorsatz-Checks für die ESt");
    vorsatzChecks->add(neu<CheckErklEmpfaenger>());
    // The adapter lets the declaration-level group sit in the payload block.
    block->add(neu<zrv2::ErklProcessingStepAdapter>(vorsatzChecks));

    block->add(neu<zrv2::CheckEingefuegtKennzeichen>(meta));

    auto idNummern = neu<zrv2::ErklProcessingSteps>("Anreicherung IdNrn und TOLM-Felder");
    // Each step pairs a declaration getter, given as a template argument, with the identifier of
    // field 0100081 or 0100082.
    idNummern->add(neu<zrv2::AnreichernErklContent<&zrv2::ZRVErklDaten::getID>>(ident("0100081", meta)));
    idNummern->add(neu<zrv2::AnreichernErklContent<&zrv2::ZRVErklDaten::getIDEhefrau>>(ident("0100082", meta)));
    idNummern->add(neu<AnreichernTOLM>(meta));
    block->add(neu<zrv2::ErklProcessingStepAdapter>(idNummern));

    block->add(neu<zrv2::AnreichernContent>(&zrv2::ZRVDaten::getEmpfaenger, ident("Bundesfinanzamtsnummer", meta)));
    // The validator sees the results of the steps added before it, but not those of the enrichment
    // group below.
    block->add(neu<zrv2::ZrvValidator>(&validator));

    auto anreicherungen = neu<zrv2::ErklProcessingSteps>("Anreicherungen für die ESt");
    anreicherungen->add(neu<zrv2::AnreichernTeleNummer>(false));
    anreicherungen->add(neu<zrv2::AnreichernESt1A>(meta));
    // AnreichernStNr is added only when the digits of VZ are exactly "2010"; a value such as "VZ
    // 2018" filters to "2018" and leaves it out.
    if (jahr == "2010") {
        anreicherungen->add(neu<AnreichernStNr>(ident("0100005", meta)));
    }
    // AnreichernAnlageAUS is added twice, with the arguments 0 and 1.
    anreicherungen->add(neu<zrv2::AnreichernAnlageAUS>(0, meta));
    anreicherungen->add(neu<zrv2::AnreichernAnlageAUS>(1, meta));
    // The builder is converted to a shared pointer of its interface. EStOrdnungsmerkmal::build
    // reads the recipient, the name fields and the tele-number as they stand when this step runs,
    // so it stays last in the group.
    anreicherungen->add(neu<zrv2::AnreichernOrdnungsbegriff>(
        boost::shared_ptr<zrv2::IOrdnungsbegriff>(neu<EStOrdnungsmerkmal>(meta)), false));
    block->add(neu<zrv2::ErklProcessingStepAdapter>(anreicherungen));

    // LoopNutzdaten runs the block for each payload block of the request.
    schritte_->add(neu<zrv2::LoopNutzdaten>(block));

    // Only the exact text "EStDueQZP" selects the control-data branch, which sets the recipient
    // type "L" and the recipient "OP"; any other data kind gets AnreichernEmpfaenger.
    if (datenart == "EStDueQZP") {
        schritte_->add(neu<zrv2::AnreichernControlData>("L", &iface::IControlData::setEmpfaengerTyp));
        schritte_->add(neu<zrv2::AnreichernControlData>("OP", &iface::IControlData::setEmpfaenger));
    } else {
        schritte_->add(neu<zrv2::AnreichernEmpfaenger>());
    }
}

int EStProcessingSteps::run(iface::IProcessingRequest& request, const zrv2::ProcessingContext& context,
                            zrv2::Verarbeitungsergebnis& ergebnis) {
    // The result code is the top composite's; this class adds nothing to it.
    return schritte_->run(request, context, ergebnis);
}

int EStProcessingSteps::countByType(const std::string& name) const { return schritte_->countByType(name); }

} // namespace quor::est

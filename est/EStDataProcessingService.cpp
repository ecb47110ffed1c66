/*
 * Implements the income-tax data-processing service. FDS and NDS reads go through a reader built
 * per call over the shared parser pool, and an FDS read may then scan the first payload block for
 * electronic-delivery groups and set the TOLM mark. Writes rename groups on the way out. process
 * runs the pipeline of the request's data kind over the findings parsed from the caller's result
 * document; pipelines are built lazily under a mutex and cached by data kind, so concurrent checks
 * share them. Printing fetches the page template, registers the print classes by name in a fresh
 * factory and hands both to the print driver.
 */
#include "est/EStDataProcessingService.h"

#include "comp/quorzrv2/ErgebnisXml.h"
#include "comp/quorzrv2/ErklSteuerWriter.h"
#include "comp/quorzrv2/ErklaerungssteuerReader.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "comp/quorzrv2/print/IteratorAttendants.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatKennzahl.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_istFZDoderKEeU.h"
#include "comp/quorzrv2/print/expressions/Bedingung_mitSendAuthVersendet.h"
#include "comp/quorzrv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "est/EStGenericIteratorAttendant.h"
#include "est/EStProcessingSteps.h"
#include "est/EStVorbereitung.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "host/iface/IControlData.h"
#include "host/iface/IProcessingRequest.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IIdentifier.h"

#include <memory>

namespace quor::est {

namespace zrv2 = quor::zrv2;
namespace iface = quor::plugin2::iface;

namespace {

// The validator's formal check rejects an identification number that the
// header carried into 0100081/0100082; the header check has judged it already.
bool istIdNummerAusVorsatz(const zrv2::Meldung& fehler) {
    // All three fields must match, so the same error id on any other field or from any other rule
    // is kept; process passes this predicate to entferneFehler.
    return fehler.FachlicheFehlerId == "ungueltigeIDNummer" && fehler.RegelName == "formalePruefung" &&
           (fehler.Feldidentifikator == "0100081" || fehler.Feldidentifikator == "0100082");
}

} // namespace

// Only pointers to the validator and the template descriptor are stored, and the template bytes
// are kept as given, so all three must outlive the service.
EStDataProcessingService::EStDataProcessingService(quor_10_2018::VRValidator_quor_10_2018& validator,
                                                   const unsigned char* vorlage, int vorlageLaenge,
                                                   const zrv2::DruckvorlageInfo& druckvorlage,
                                                   iface::IPluginContext* context, bool tolmPruefen,
                                                   bool testmerkerPruefen)
    : BasePluginService(context), validator_(&validator), vorlage_(vorlage), vorlageLaenge_(vorlageLaenge),
      druckvorlage_(&druckvorlage), tolmPruefen_(tolmPruefen), testmerkerPruefen_(testmerkerPruefen) {}

int EStDataProcessingService::readFds(iface::IProcessingRequest* request) {
    // A reader is built for each call and borrows from parser_, so concurrent reads never use the
    // same parser.
    zrv2::ErklaerungssteuerReader reader(getPluginContext(), &parser_);
    const int code = reader.readFds(*request, validator_->getMeta());
    // Dereferenced unconditionally, so the request must carry control data.
    const iface::IControlData& controlData = *request->getControlData();
    // After a failed read the request holds no new payload list; the reader's
    // code says more than the group check could.
    if (code == zrv2::RC_OK && tolmPruefen_ && controlData.isVersand1() && controlData.isAuthentifiziert()) {
        // A failing group check replaces the reader's OK; a passing one leaves the code as read.
        const int tolmCode = pruefeTolmGruppen(*request);
        if (tolmCode != zrv2::RC_OK) {
            return tolmCode;
        }
    }
    return code;
}

int EStDataProcessingService::pruefeTolmGruppen(iface::IProcessingRequest& request) {
    // Only the first payload block is examined; a missing or empty list means the read did not
    // leave the expected structure.
    zrv2::ZRVNutzdatenListe* liste = zrv2::nutzdatenListe(request);
    if (liste == nullptr || liste->size() == 0) {
        zrv2::logZeile(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return zrv2::RC_INKONSISTENT;
    }
    const std::unique_ptr<varnokrules_35_0::IDatenIterator> it(liste->get(0)->getIterator());
    bool papierBerater = false;
    bool digitalPerson = false;
    bool digitalBerater = false;
    // The flags only ever turn on, so one matching path anywhere in the block is enough for each
    // group.
    for (; it->hasNext(); it->next()) {
        const varnokrules_35_0::IIdentifier* id = it->getIdentifier();
        if (id == nullptr) {
            zrv2::logZeile(4, "Daten-Iterator liefert einen ungueltigen Identifier");
            return zrv2::RC_INTERNER_FEHLER;
        }
        const std::string& pfad = id->getFeldId();
        // Matching with the surrounding slashes keeps a group name from matching part of a longer
        // name; "/TOLM_digital_StpflPerson/" does not match inside "/TOLM_digital_StpflPersonX/".
        papierBerater = papierBerater || pfad.find("/TOLM_Papier_Steuerberater/") != std::string::npos;
        digitalPerson = digitalPerson || pfad.find("/TOLM_digital_StpflPerson/") != std::string::npos;
        digitalBerater = digitalBerater || pfad.find("/TOLM_digital_Steuerberater/") != std::string::npos;
    }
    // The mark is set only when no paper-adviser group exists and exactly one of the two digital
    // groups does; with both digital groups, or neither, it stays as it was. It is never cleared
    // here.
    if (!papierBerater && digitalPerson != digitalBerater) {
        request.getControlData()->setTolmKennzeichen(true);
    }
    return zrv2::RC_OK;
}

int EStDataProcessingService::readNds(iface::IProcessingRequest* request) {
    zrv2::ErklaerungssteuerReader reader(getPluginContext(), &parser_);
    return reader.readNds(*request, validator_->getMeta());
}

int EStDataProcessingService::writeNds(iface::IProcessingRequest* request) {
    // Pairs of group name and output name; the empty output name for "Vorsatzdat" is how the
    // header group is left out.
    const zrv2::ErklSteuerWriter::Umbenennungen umbenennungen{{"Kind", "Kinder"}, {"Vorsatzdat", ""}};
    return zrv2::ErklSteuerWriter::write(getPluginContext(), *request, *validator_->getMeta(), umbenennungen);
}

EStDataProcessingService::~EStDataProcessingService() = default;

EStProcessingSteps& EStDataProcessingService::schritte(const std::string& datenart,
                                                       std::unique_ptr<EStProcessingSteps>& eigene) {
    // A host names only the kinds it registered; any further kind is not kept.
    constexpr std::size_t kGemerkteArten = 4;
    // The lock covers lookup, build and insert, so no data kind is built twice into the map; a
    // build on one thread makes every other thread wait.
    const std::lock_guard<std::mutex> sperre(schritteSperre_);
    auto gebaut = schritte_.find(datenart);
    if (gebaut == schritte_.end()) {
        auto neu = std::make_unique<EStProcessingSteps>(*validator_, datenart, testmerkerPruefen_);
        // Once four kinds are cached, a new kind gets a pipeline owned by the caller's eigene and
        // freed when that check ends, so a fifth kind is rebuilt on every check.
        if (schritte_.size() >= kGemerkteArten) {
            eigene = std::move(neu);
            return *eigene;
        }
        gebaut = schritte_.emplace(datenart, std::move(neu)).first;
    }
    // Entries stay until the service goes: the reference outlives the lock.
    return *gebaut->second;
}

int EStDataProcessingService::process(iface::IProcessingRequest* request, iface::ISteuernummerService* steuernummern,
                                      iface::IFehlertextKatalog* katalog, std::string& ergebnis) {
    // Must live as long as the reference schritte below, which may point into it.
    std::unique_ptr<EStProcessingSteps> eigene;
    EStProcessingSteps& schritte = this->schritte(request->getControlData()->getDatenart(), eigene);
    const zrv2::ProcessingContext context(getPluginContext(), steuernummern, katalog);
    // Findings already in the caller's result document are read in first, so the pipeline's
    // findings are added after them.
    zrv2::Verarbeitungsergebnis gesammelt = zrv2::readErgebnisXml(ergebnis);
    const int code = schritte.run(*request, context, gesammelt);

    // Filtering runs for every code, but the caller sees its effect only when the document is
    // rewritten below.
    gesammelt.entferneFehler(istIdNummerAusVorsatz);
    // For any other code ergebnis keeps the caller's text unchanged.
    if (zrv2::isResultOk(code)) {
        ergebnis = zrv2::writeErgebnisXml(getPluginContext(), *request->getControlData(), gesammelt);
    }
    return code;
}

// Each string is the name under which the factory will hand out an object of that class; the
// allocators are passed to registerAllocator as freshly allocated raw pointers.
void registriereDruckklassen(quor::print2::ObjectFactory& factory) {
    namespace p2 = quor::print2;
    factory.registerAllocator("PropertyPublisherAttendant", new p2::ObjectAllocator<p2::PropertyPublisherAttendant>);
    factory.registerAllocator("EStGenericIteratorAttendant", new p2::ObjectAllocator<EStGenericIteratorAttendant>);
    factory.registerAllocator("EStVorbereitung", new p2::ObjectAllocator<EStVorbereitung>);
    factory.registerAllocator("Bedingung_nichtFuerFABestimmt", new p2::ObjectAllocator<p2::Bedingung_nichtFuerFABestimmt>);
    factory.registerAllocator("Bedingung_hatKennzahl_istSachbereichswechsel",
                              new p2::ObjectAllocator<p2::Bedingung_hatKennzahl_istSachbereichswechsel>);
    factory.registerAllocator("Bedingung_hatKennzahl_keinSachbereichswechsel",
                              new p2::ObjectAllocator<p2::Bedingung_hatKennzahl_keinSachbereichswechsel>);
    factory.registerAllocator("Bedingung_hatMZI_1", new p2::ObjectAllocator<p2::Bedingung_hatMZI_1>);
    factory.registerAllocator("Bedingung_hatMZI_1_istSachbereichswechsel",
                              new p2::ObjectAllocator<p2::Bedingung_hatMZI_1_istSachbereichswechsel>);
    factory.registerAllocator("Bedingung_hatUSB", new p2::ObjectAllocator<p2::Bedingung_hatUSB>);
    factory.registerAllocator("Bedingung_hatUSB_hatKennzahl", new p2::ObjectAllocator<p2::Bedingung_hatUSB_hatKennzahl>);
    factory.registerAllocator("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
                              new p2::ObjectAllocator<p2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>);
    factory.registerAllocator("Bedingung_mitSendAuthVersendet", new p2::ObjectAllocator<p2::Bedingung_mitSendAuthVersendet>);
    factory.registerAllocator("Bedingung_istFZDoderKEeU", new p2::ObjectAllocator<p2::Bedingung_istFZDoderKEeU>);
}

int EStDataProcessingService::print(iface::IProcessingRequest* request, iface::ISteuernummerService* printArgument,
                                    quor::print2::IPrintEngine* engine) {
    std::string vorlage;
    if (!zrv2::PrintUtils::getPageDescription(getPluginContext(), vorlage_,
                                              static_cast<unsigned long>(vorlageLaenge_), *druckvorlage_, vorlage)) {
        // No template of the described size: nothing empty or cut goes to the engine.
        return zrv2::RC_KEINE_NUTZDATEN;
    }
    // A fresh factory for each print call, so nothing registered for one print is shared with
    // another.
    quor::print2::ObjectFactory factory;
    registriereDruckklassen(factory);
    // The template text, the tax-number service and the validator are passed through; the driver's
    // code is returned unchanged.
    return zrv2::PrintUtils::printNutzdaten(getPluginContext(), request, engine, factory, printArgument, vorlage,
                                            validator_);
}

} // namespace quor::est

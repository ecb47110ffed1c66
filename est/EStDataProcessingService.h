#pragma once
#include "comp/quorzrv2/BasePluginService.h"
#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "comp/quorzrv2/SaxReaderPool.h"
#include "host/iface/IVarnokDataProcessingService.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quor_10_2018 {
class VRValidator_quor_10_2018;
}

namespace quor::print2 {
class ObjectFactory;
}

namespace quor::est {

class EStProcessingSteps;

// Registers the 13 print classes of the template by name, in the fixed order.
void registriereDruckklassen(quor::print2::ObjectFactory& factory);

// The data-processing service of both income-tax data kinds: reads a
// declaration (FDS or NDS) into the request's payload list, writes it back as
// NDS, runs the processing pipeline with its result document, and prints.
// Keeps no state between calls besides idle parsers for the next read and the
// pipeline of each data kind, built at its first check: its steps keep nothing
// of a check and depend only on the data kind, the test-marker flag and the
// validator's metadata, so one pipeline serves every later check, also on
// several threads at once. The validator is shared and only read. Destroyed before the host terminates
// the parser library, as every plug-in object is.
class EStDataProcessingService
    : public quor::zrv2::BasePluginService<quor::plugin2::iface::IVarnokDataProcessingService> {
public:
    // Over the process-wide validator (not owned) and the constant print
    // template (`vorlage` may be null with length 0); takes over the context.
    // `tolmPruefen` enables the electronic-delivery group check after an FDS
    // read, `testmerkerPruefen` the pipeline's test-marker check.
    EStDataProcessingService(quor_10_2018::VRValidator_quor_10_2018& validator, const unsigned char* vorlage,
                             int vorlageLaenge, const quor::zrv2::DruckvorlageInfo& druckvorlage,
                             quor::plugin2::iface::IPluginContext* context, bool tolmPruefen,
                             bool testmerkerPruefen);
    ~EStDataProcessingService() override;

    // The reader's code; after a read with both control-data flags "Versand1"
    // and "authentifiziert" the delivery groups may set the TOLM mark
    // (610001017 or 610001032 when that check cannot look at the values).
    int readFds(quor::plugin2::iface::IProcessingRequest* request) override;
    // The reader's code.
    int readNds(quor::plugin2::iface::IProcessingRequest* request) override;
    // The NDS writer's code; the group "Kind" is written as "Kinder", the header group not at all.
    int writeNds(quor::plugin2::iface::IProcessingRequest* request) override;
    // Runs the pipeline; for 0, 610001002 and 610001003 the result document
    // (earlier findings of `ergebnis` first) replaces `ergebnis`, otherwise it
    // stays as it was. Formal "ungueltigeIDNummer" errors on 0100081/0100082
    // are left out.
    int process(quor::plugin2::iface::IProcessingRequest* request,
                quor::plugin2::iface::ISteuernummerService* steuernummern,
                quor::plugin2::iface::IFehlertextKatalog* katalog, std::string& ergebnis) override;
    // Prints every payload block with the template (the embedded one unless the
    // host settings give one) and the 13 print classes registered by name:
    // the print driver's code; 610001001 when no template of the described
    // size can be had.
    int print(quor::plugin2::iface::IProcessingRequest* request, quor::plugin2::iface::ISteuernummerService* printArgument,
              quor::print2::IPrintEngine* engine) override;

    // The print template handed over at construction (null without one).
    const unsigned char* getVorlage() const { return vorlage_; }
    // Its length (0 without one).
    int getVorlageLaenge() const { return vorlageLaenge_; }
    // The template's descriptor.
    const quor::zrv2::DruckvorlageInfo& getDruckvorlage() const { return *druckvorlage_; }

private:
    int pruefeTolmGruppen(quor::plugin2::iface::IProcessingRequest& request);
    // The pipeline of the data kind, built at its first use and kept for the
    // first few kinds; beyond them it is built into `eigene` for this check.
    // A build that throws is not kept (the next check tries again).
    EStProcessingSteps& schritte(const std::string& datenart, std::unique_ptr<EStProcessingSteps>& eigene);

    quor_10_2018::VRValidator_quor_10_2018* validator_;
    const unsigned char* vorlage_;
    int vorlageLaenge_;
    const quor::zrv2::DruckvorlageInfo* druckvorlage_;
    bool tolmPruefen_;
    bool testmerkerPruefen_;
    // Reading is called from many threads at once; each read borrows a parser.
    quor::zrv2::SaxReaderPool parser_;
    // Built pipelines by data kind (a few at most; a host names the kinds it registered).
    std::mutex schritteSperre_;
    std::map<std::string, std::unique_ptr<EStProcessingSteps>> schritte_;
};

} // namespace quor::est

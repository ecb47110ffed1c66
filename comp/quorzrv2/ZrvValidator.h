#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "comp/quorzrv2/ZrvApplikationsbedingung.h"
#include "runtime/IApplikationsBed.h"
#include "runtime/IVRValidator.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Runs the generated validator over one payload block: a full check, or for a
// partial-check request the first-page fields of the main form "/ESt1A". The
// findings reach the result collection while the validator runs; the step
// answers 610001002 for errors, 610001003 for hints only, 0 for none and
// 610001032 when the validator failed with ValidatorException.
class ZrvValidator : public INutzdatenProcessingStep {
public:
    // The container whose first-page fields a partial check passes.
    static const char* const TEILPRUEFUNG_CONTAINER;

    // Over the process-wide validator (not owned); null raises std::invalid_argument.
    explicit ZrvValidator(varnokrules_35_0::IVRValidator* validator);

    // Checks the block; see the class comment for the codes.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

    // Offers an application condition to the rules under its name; it is
    // initialised before every run. A second condition of the same name replaces the first.
    void addApplikationsbedingung(const std::string& name, const boost::shared_ptr<ZrvApplikationsbedingung>& bedingung);

    // Appends, for the container at `pfad` and, depth-first, its sub-containers,
    // an identifier [0, 0] without sub-area for every field flagged
    // "ErsteSeiteFeld". Missing containers and fields are logged at level 4 and skipped.
    static void sammleErsteSeiteFelder(const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& pfad,
                                       std::vector<std::unique_ptr<ZRVIdentifier>>& felder);

private:
    varnokrules_35_0::ApplikationsBedingungen bedingungen_;
    std::vector<boost::shared_ptr<ZrvApplikationsbedingung>> bedingungsListe_;
    varnokrules_35_0::IVRValidator* validator_;
};

} // namespace quor::zrv2

#pragma once
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/ZRVDaten.h"
#include "host/iface/IControlData.h"
#include "runtime/IApplikationsBed.h"

namespace quor::zrv2 {

class ZrvErgebnisAdapter;

// Base of the application conditions a validator step may offer the rules by
// name. Before every run the step hands it the run's control data, block,
// context and result adapter; the evaluation is left to subclasses.
class ZrvApplikationsbedingung : public varnokrules_35_0::IApplikationsBed {
public:
    // Sets all four run objects at once (none owned; they live for one run).
    void init(quor::plugin2::iface::IControlData* controlData, ZRVDaten* daten, const ProcessingContext* context,
              ZrvErgebnisAdapter* ergebnis) {
        controlData_ = controlData;
        daten_ = daten;
        context_ = context;
        ergebnis_ = ergebnis;
    }
    // The control data of the current run; null before the first init.
    quor::plugin2::iface::IControlData* getControlData() const { return controlData_; }
    // The block of the current run; null before the first init.
    ZRVDaten* getDaten() const { return daten_; }
    // The processing context of the current run; null before the first init.
    const ProcessingContext* getContext() const { return context_; }
    // The result adapter of the current run; null before the first init.
    ZrvErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    quor::plugin2::iface::IControlData* controlData_ = nullptr;
    ZRVDaten* daten_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    ZrvErgebnisAdapter* ergebnis_ = nullptr;
};

} // namespace quor::zrv2

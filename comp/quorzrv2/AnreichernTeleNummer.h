#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

#include <functional>

namespace quor::zrv2 {

// Gives a declaration a new three-character tele-number from the random
// identifier alphabet that contains none of the host's blocked texts, and
// hands it to the block and to the result collection. A number the caller
// sent is replaced.
class AnreichernTeleNummer : public IErklProcessingStep {
public:
    // Where the seed of each run's random generator comes from.
    using SeedQuelle = std::function<int()>;

    // `alsFeldwert`: also store the number as the value of "/Vorsatz/TeleNummer" [1, 1].
    // Without a seed source every run seeds from clock, process id and processor clock.
    explicit AnreichernTeleNummer(bool alsFeldwert, SeedQuelle seedQuelle = SeedQuelle());
    // Draws and stores the number; always 0.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    bool alsFeldwert_;
    SeedQuelle seedQuelle_;
};

} // namespace quor::zrv2

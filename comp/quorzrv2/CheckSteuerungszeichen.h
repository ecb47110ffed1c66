#pragma once
#include "comp/quorzrv2/ErklTextGetter.h"
#include "comp/quorzrv2/IErklProcessingStep.h"

#include <string>

namespace quor::zrv2 {

// An untrimmed declaration-header text may hold only characters of the
// permitted character set.
class CheckSteuerungszeichen : public IErklProcessingStep {
public:
    // Reads through `getter` (not null), reports under `name`; with
    // `steuerzeichenErlaubt` tab, line feed and carriage return pass too.
    CheckSteuerungszeichen(ErklTextGetter getter, const std::string& name, bool steuerzeichenErlaubt);
    // 0 when every character passes; otherwise logs "\"<name>\" enthaelt
    // ungueltige Zeichen" at level 4, adds the full finding
    // "ZeichenNichtImZeichensatz" and answers 610001002.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    ErklTextGetter getter_;
    std::string name_;
    bool steuerzeichenErlaubt_;
};

} // namespace quor::zrv2

#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "util/CharacterText.h"

#include <string>

namespace quor::zrv2 {

// Copies a text of the declaration header into a field of the declaration,
// trimmed of " \t\r\n"; a blank or empty text leaves the field as it is.
// Getter is a member of ZRVErklDaten answering a text by value, such as
// &ZRVErklDaten::getID.
template <std::string (ZRVErklDaten::*Getter)() const>
class AnreichernErklContent : public IErklProcessingStep {
public:
    // Writes under a copy of `ziel`.
    explicit AnreichernErklContent(const ZRVIdentifier& ziel) : ziel_(ziel) {}

    // Stores the trimmed header text, replacing the field's value; always 0.
    int run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext&,
            Verarbeitungsergebnis&) override {
        const std::string wert = quor::util::trim((erklaerung.*Getter)(), " \t\r\n");
        if (!wert.empty()) {
            erklaerung.setWert(ziel_, wert);
        }
        return 0;
    }

private:
    ZRVIdentifier ziel_;
};

} // namespace quor::zrv2

#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"

#include <stdexcept>
#include <string>

namespace quor::zrv2 {

// A declaration-header text must not be empty after trimming " \t\r\n".
// `Getter` is the type of a pointer to a const member function of
// ZRVErklDaten that answers the text (ErklTextGetter).
template <class Getter>
class CheckNotEmpty : public IErklProcessingStep {
public:
    // Reads through `getter` (not null); reports under `name` and the catalogue finding `fehlerId`.
    CheckNotEmpty(const std::string& name, Getter getter, int fehlerId)
        : name_(name), getter_(getter), fehlerId_(fehlerId) {
        if (getter_ == nullptr) {
            throw std::invalid_argument("CheckNotEmpty ohne Getter");
        }
    }
    // 0 when filled; otherwise logs "\"<name>\" ist leer" at level 4, adds the
    // catalogue finding and answers 610001002.
    int run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override {
        if (!quor::util::trim((erklaerung.*getter_)(), " \t\r\n").empty()) {
            return RC_OK;
        }
        logZeile(4, "\"" + name_ + "\" ist leer");
        ergebnis.addKatalogFehler(erklaerung.getNutzdatenticket(), fehlerId_, context);
        return RC_FEHLER;
    }

private:
    std::string name_;
    Getter getter_;
    int fehlerId_;
};

} // namespace quor::zrv2

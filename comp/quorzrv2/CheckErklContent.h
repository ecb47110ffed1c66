#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/ByteText.h"
#include "util/CharacterText.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::zrv2 {

// A declaration-header text, trimmed of " \t\r\n", must equal one of the
// allowed texts. `Getter` as for CheckNotEmpty.
template <class Getter>
class CheckErklContent : public IErklProcessingStep {
public:
    // The allowed texts are `erlaubt` split at every ",", ":" and ";" (empty
    // pieces stay, so "a,,b" also allows the empty text).
    CheckErklContent(const std::string& name, Getter getter, const std::string& erlaubt, int fehlerId)
        : name_(name), getter_(getter), erlaubt_(quor::util::split(erlaubt, ",:;")), fehlerId_(fehlerId) {
        if (getter_ == nullptr) {
            throw std::invalid_argument("CheckErklContent ohne Getter");
        }
    }
    // 0 when the text is allowed (exact comparison); otherwise logs
    // "\"<name>\" ist nicht <a, b oder c>" at level 4, adds the catalogue
    // finding and answers 610001002.
    int run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override {
        const std::string wert = quor::util::trim((erklaerung.*getter_)(), " \t\r\n");
        if (std::find(erlaubt_.begin(), erlaubt_.end(), wert) != erlaubt_.end()) {
            return RC_OK;
        }
        logZeile(4, "\"" + name_ + "\" ist nicht " + quor::util::joinOder(erlaubt_));
        ergebnis.addKatalogFehler(erklaerung.getNutzdatenticket(), fehlerId_, context);
        return RC_FEHLER;
    }

private:
    std::string name_;
    Getter getter_;
    std::vector<std::string> erlaubt_;
    int fehlerId_;
};

} // namespace quor::zrv2

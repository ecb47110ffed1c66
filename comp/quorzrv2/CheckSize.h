#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/Utf8.h"

#include <stdexcept>
#include <string>

namespace quor::zrv2 {

// Relation codes of CheckSize: n is the character count, b the bound.
enum Relation : int {
    RELATION_KLEINER = 0,          // n < b
    RELATION_KLEINER_GLEICH = 1,   // n <= b
    RELATION_GLEICH = 2,           // n == b
    RELATION_GROESSER_GLEICH = 3,  // n >= b
    RELATION_GROESSER = 4,         // n > b
    RELATION_UNGLEICH = 5,         // n != b
};

// The log text of a relation code ("kleiner als oder gleich" for 1); a code
// outside 0 to 5 raises std::runtime_error "Ungueltige Relation".
const char* relationText(int relation);
// Whether n stands in the relation to b; a code outside 0 to 5 raises as relationText.
bool relationGilt(int relation, unsigned int n, unsigned int b);

// The character count (UTF-8 code points) of an untrimmed declaration-header
// text must stand in a relation to a bound. `Getter` as for CheckNotEmpty.
template <class Getter>
class CheckSize : public IErklProcessingStep {
public:
    // A relation code outside 0 to 5 raises std::runtime_error "Ungueltige
    // Relation" here already, so that no step with an unusable relation runs.
    CheckSize(const std::string& name, Getter getter, int relation, unsigned int grenze, int fehlerId)
        : name_(name), getter_(getter), relation_(relation), grenze_(grenze), fehlerId_(fehlerId) {
        if (getter_ == nullptr) {
            throw std::invalid_argument("CheckSize ohne Getter");
        }
        relationText(relation_);
    }
    // 0 when the relation holds; otherwise logs "Die Laenge von \"<name>\" ist
    // nicht <relation><bound>" at level 4, adds the catalogue finding and
    // answers 610001002.
    int run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override {
        const auto anzahl = static_cast<unsigned int>(quor::util::characterCount((erklaerung.*getter_)()));
        if (relationGilt(relation_, anzahl, grenze_)) {
            return RC_OK;
        }
        logZeile(4, "Die Laenge von \"" + name_ + "\" ist nicht " + relationText(relation_) +
                        std::to_string(grenze_));
        ergebnis.addKatalogFehler(erklaerung.getNutzdatenticket(), fehlerId_, context);
        return RC_FEHLER;
    }

private:
    std::string name_;
    Getter getter_;
    int relation_;
    unsigned int grenze_;
    int fehlerId_;
};

} // namespace quor::zrv2

/*
 * Counts warnings per kind in a map keyed by their fixed texts, and builds one summary line for
 * each kind that went past the per-kind limit, emptying the map afterwards.
 */
#include "comp/quorzrv2/Warnungsarten.h"

namespace quor::zrv2 {

bool Warnungsarten::zaehle(const char* vor, const std::string& nach) {
    // The NUL between the two texts keeps ("ab", "c") and ("a", "bc") apart as different kinds.
    Art& art = arten_[std::string(vor) + '\0' + nach];
    if (++art.anzahl <= jeArt_) {
        return true;
    }
    if (art.beschreibung.empty()) {
        art.beschreibung = vor + std::string("…") + nach;
    }
    return false;
}

std::vector<std::string> Warnungsarten::zusammenfassung() {
    std::vector<std::string> zeilen;
    for (const auto& eintrag : arten_) {
        const Art& art = eintrag.second;
        if (art.anzahl > jeArt_) {
            zeilen.push_back(std::to_string(art.anzahl - jeArt_) +
                             " weitere Warnungen dieser Art werden nicht einzeln gemeldet: " + art.beschreibung);
        }
    }
    arten_.clear();
    return zeilen;
}

} // namespace quor::zrv2

/*
 * Checks the last text against the rule of the asked kind: byte length first, then digits only,
 * then the refused list.
 */
#include "host/standin/Hersteller.h"

#include <algorithm>

namespace quor::plugin2::standin {

HerstellerRegeln::HerstellerRegeln() { regeln[4] = HerstellerRegel(); }

bool Hersteller::test(int art) {
    auto it = regeln_.regeln.find(art);
    if (it == regeln_.regeln.end()) return false;
    const HerstellerRegel& regel = it->second;
    // Under the default rule "123456" fails on length and "12a" fails on digits. An empty text
    // fails because minLaenge is 1.
    if (text_.size() < regel.minLaenge || text_.size() > regel.maxLaenge) return false;
    if (regel.nurZiffern &&
        !std::all_of(text_.begin(), text_.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return regel.gesperrt.count(text_) == 0;
}

} // namespace quor::plugin2::standin

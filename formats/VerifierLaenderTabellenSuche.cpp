/*
 * Binary searches over the sorted country tables with std::lower_bound. Both functions compare
 * entries as string_view, find the first entry not below the code and accept it only on exact
 * equality, so a table out of byte order would make lookups miss.
 */
#include "formats/VerifierLaenderTabellen.h"

#include <algorithm>
#include <string_view>

namespace varnokrules_35_0 {
namespace laendertabellen {

// string_view compares through char_traits<char>, i.e. by unsigned bytes,
// the order the tables are sorted in.
bool enthaelt(const char* const* codes, std::size_t anzahl, const std::string& code) {
    const std::string_view gesucht(code);
    const char* const* ende = codes + anzahl;
    const char* const* it = std::lower_bound(
        codes, ende, gesucht,
        [](const char* eintrag, std::string_view c) { return std::string_view(eintrag) < c; });
    return it != ende && std::string_view(*it) == gesucht;
}

const IbanLand* findeIbanLand(const std::string& code) {
    const std::string_view gesucht(code);
    const IbanLand* ende = kIbanLaender + kAnzahlIbanLaender;
    const IbanLand* it = std::lower_bound(
        kIbanLaender, ende, gesucht,
        [](const IbanLand& land, std::string_view c) { return std::string_view(land.code) < c; });
    // A code that is only a prefix of an entry lands on that entry, fails the equality test and
    // gives null.
    return (it != ende && std::string_view(it->code) == gesucht) ? it : nullptr;
}

} // namespace laendertabellen
} // namespace varnokrules_35_0

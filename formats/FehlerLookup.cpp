/*
 * Implements the default and the alternative formal-error message lookups over the shared tables.
 * The alternative lookup answers its differing texts first and otherwise falls back to the
 * default. Each lookup has one process-wide instance, a function-local static created on first
 * use.
 */
#include <stdexcept>

#include "formats/DefaultFehlerLookup.h"
#include "formats/FehlerLookupTabellen.h"
#include "formats/WexaFehlerLookup.h"

namespace varnokrules_35_0 {

namespace {

[[noreturn]] void unbekannteKombination(const std::string& key, int fehlerId) {
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + key + "' und fehlerId '" +
                             std::to_string(fehlerId) + "'\n");
}

}  // namespace

std::string DefaultFehlerLookup::getFehlertextZuSchluessel(const std::string& key, int fehlerId) const {
    if (fehlerId == 0) {
        return std::string();
    }
    // Linear scan in table order. The first row with this key and either id 0 (any id) or the
    // exact id wins, so a wildcard row placed before a specific one hides it.
    for (std::size_t i = 0; i < fehlertabellen::kAnzahlVordefiniertTexte; ++i) {
        const fehlertabellen::VordefiniertText& eintrag = fehlertabellen::kVordefiniertTexte[i];
        if (key != eintrag.key) {
            continue;
        }
        if (eintrag.id == 0 || eintrag.id == fehlerId) {
            return eintrag.text;
        }
    }
    // Reached for an unknown key, or for an id that the key's rows do not cover; this throws
    // instead of returning.
    unbekannteKombination(key, fehlerId);
}

std::string DefaultFehlerLookup::getFehlertextZuId(int fehlerId) const {
    // Ids 0 to kAnzahlFehlerIds index kStandardTexte directly: 85 still has a text, while 86 or -1
    // throws.
    if (fehlerId < 0 || fehlerId > fehlertabellen::kAnzahlFehlerIds) {
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
    }
    return fehlertabellen::kStandardTexte[fehlerId];
}

const DefaultFehlerLookup& DefaultFehlerLookup::instance() {
    static const DefaultFehlerLookup lookup;
    return lookup;
}

std::string WexaFehlerLookup::getFehlertextZuSchluessel(const std::string& key, int fehlerId) const {
    // Id 0 still goes to the default lookup, which answers the empty text.
    if (fehlerId != 0 && key == fehlertabellen::kAlternativSchluessel) {
        return fehlertabellen::kAlternativSchluesselText;
    }
    return DefaultFehlerLookup::getFehlertextZuSchluessel(key, fehlerId);
}

std::string WexaFehlerLookup::getFehlertextZuId(int fehlerId) const {
    for (std::size_t i = 0; i < fehlertabellen::kAnzahlAlternativTexte; ++i) {
        if (fehlertabellen::kAlternativTexte[i].id == fehlerId) {
            return fehlertabellen::kAlternativTexte[i].text;
        }
    }
    return DefaultFehlerLookup::getFehlertextZuId(fehlerId);
}

const WexaFehlerLookup& WexaFehlerLookup::instance() {
    static const WexaFehlerLookup lookup;
    return lookup;
}

}  // namespace varnokrules_35_0

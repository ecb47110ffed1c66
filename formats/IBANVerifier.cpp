#include "formats/IBANVerifier.h"

#include <memory>

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/PatternCache.h"
#include "formats/VerifierHilfen.h"
#include "formats/VerifierLaenderTabellen.h"

namespace varnokrules_35_0 {

namespace {

bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}" over the whole text (the first group is the country).
bool hatIbanGestalt(const std::string& wert) {
    if (wert.size() < 5 || wert.size() > 34) return false;
    if (!istBuchstabe(wert[0]) || !istBuchstabe(wert[1]) || !verifier::istZiffer(wert[2]) ||
        !verifier::istZiffer(wert[3]))
        return false;
    for (std::size_t i = 4; i < wert.size(); ++i)
        if (!istBuchstabe(wert[i]) && !verifier::istZiffer(wert[i])) return false;
    return true;
}

// The country patterns, each read once as a fixed-width pattern; null for one of another shape,
// which the pattern engine matches.
const verifier::FesteBreiteMuster* festeBreite(const laendertabellen::IbanLand& land) {
    static const std::unique_ptr<std::unique_ptr<verifier::FesteBreiteMuster>[]> muster = [] {
        std::unique_ptr<std::unique_ptr<verifier::FesteBreiteMuster>[]> alle(
            new std::unique_ptr<verifier::FesteBreiteMuster>[laendertabellen::kAnzahlIbanLaender]);
        for (std::size_t i = 0; i < laendertabellen::kAnzahlIbanLaender; ++i) {
            auto m = std::make_unique<verifier::FesteBreiteMuster>();
            if (m->lies(laendertabellen::kIbanLaender[i].muster)) alle[i] = std::move(m);
        }
        return alle;
    }();
    return muster[static_cast<std::size_t>(&land - laendertabellen::kIbanLaender)].get();
}

// ISO 7064 MOD 97-10 over the rearranged IBAN (the first four characters moved to the end, each
// letter read as its two-digit number 10..35).
bool pruefzifferStimmt(const std::string& iban) {
    std::int64_t rest = 0;
    const auto nimm = [&rest](char c) {
        if (verifier::istZiffer(c)) {
            rest = (rest * 10 + verifier::ziffer(c)) % 97;
        } else if (c >= 'A' && c <= 'Z') {
            rest = (rest * 100 + (c - 'A' + 10)) % 97;
        } else if (c >= 'a' && c <= 'z') {
            rest = (rest * 100 + (c - 'a' + 10)) % 97;
        } else {
            return false;
        }
        return true;
    };
    for (std::size_t i = 4; i < iban.size(); ++i)
        if (!nimm(iban[i])) return false;
    for (std::size_t i = 0; i < 4 && i < iban.size(); ++i)
        if (!nimm(iban[i])) return false;
    return rest == 1;
}

} // namespace

int IBANVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    if (!hatIbanGestalt(wert)) return IFeldtypVordefiniertFehlerIds::IBAN_FORMAT;
    const laendertabellen::IbanLand* land = laendertabellen::findeIbanLand(wert.substr(0, 2));
    if (land == nullptr) return IFeldtypVordefiniertFehlerIds::IBAN_LAND;
    const verifier::FesteBreiteMuster* muster = festeBreite(*land);
    // A country pattern of another shape is compiled once, on its first use.
    if (muster != nullptr ? !muster->passt(wert) : !verifier::passtGanz(PatternCache::get(land->muster, true), wert))
        return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERFORMAT;
    if (!pruefzifferStimmt(wert)) return IFeldtypVordefiniertFehlerIds::IBAN_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0

#include "formats/IBANVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/PatternCache.h"
#include "formats/VerifierHilfen.h"
#include "formats/VerifierLaenderTabellen.h"

namespace varnokrules_35_0 {

namespace {

// ISO 7064 MOD 97-10 over the rearranged IBAN, seven digits at a time so
// that every intermediate value fits easily into 64 bits.
bool pruefzifferStimmt(const std::string& iban) {
    std::string ziffern;
    ziffern.reserve(2 * iban.size());
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    for (char c : umgestellt) {
        int wert;
        if (c >= '0' && c <= '9') {
            ziffern.push_back(c);
            continue;
        } else if (c >= 'A' && c <= 'Z') {
            wert = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'z') {
            wert = c - 'a' + 10;
        } else {
            return false;
        }
        ziffern.push_back(static_cast<char>('0' + wert / 10));
        ziffern.push_back(static_cast<char>('0' + wert % 10));
    }
    std::int64_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        const std::size_t ende = std::min(ziffern.size(), pos + 7);
        for (std::size_t i = pos; i < ende; ++i) rest = rest * 10 + verifier::ziffer(ziffern[i]);
        rest %= 97;
    }
    return rest == 1;
}

} // namespace

int IBANVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", true);
    Matcher m(muster, wert);
    if (!m.matches()) return IFeldtypVordefiniertFehlerIds::IBAN_FORMAT;
    const laendertabellen::IbanLand* land = laendertabellen::findeIbanLand(m.group(1));
    if (land == nullptr) return IFeldtypVordefiniertFehlerIds::IBAN_LAND;
    // The country patterns come from a fixed table: each is compiled once, on its first use.
    if (!verifier::passtGanz(PatternCache::get(land->muster, true), wert)) return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERFORMAT;
    if (!pruefzifferStimmt(wert)) return IFeldtypVordefiniertFehlerIds::IBAN_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0

/*
 * Maps a predefined type name to a shared verifier. A fixed table pairs each name with a factory
 * function, and the lookup scans it in order. The factory of the first exact match creates that
 * verifier's single static instance on its first call and returns it on every later call.
 */
#include "formats/FeldtypVordefiniert.h"

#include "formats/BICVerifier.h"
#include "formats/BundesfinanzamtsnummerVerifier.h"
#include "formats/BundessteuernummerVerifier.h"
#include "formats/DatumMMJJVerifier.h"
#include "formats/DatumTTMMJJVerifier.h"
#include "formats/DeutscheUStIdNrVerifier.h"
#include "formats/EMailVerifier.h"
#include "formats/FAMKASchluesselNumerischVerifier.h"
#include "formats/FAMKASchluesselVerifier.h"
#include "formats/IBANVerifier.h"
#include "formats/IdNrVerifier.h"
#include "formats/LaenderkuerzelVerifier.h"
#include "formats/RegistrierungsnummerVerifier.h"
#include "formats/SteuernummerVerifier.h"
#include "formats/UStIdNrVerifier.h"
#include "formats/VerfahrenskennungVerifier.h"

#include <stdexcept>

namespace varnokrules_35_0 {

namespace {

// One lazily created instance per verifier type.
template <typename Verifier>
const IFeldtypVordefiniert& einzelstueck() {
    // C++11 initialises a function-local static only once, even under concurrent first calls. It
    // lives until program exit, so references handed out stay valid.
    static const Verifier verifier;
    return verifier;
}

// A table row holds the exact name and the factory of its instance. Holding a function instead of
// an object leaves each verifier unbuilt until its name is first asked for.
struct Eintrag {
    const char* typName;
    const IFeldtypVordefiniert& (*verifier)();
};

// The predefined types in the order in which names are compared.
const Eintrag kTypen[] = {
    {"IDNr", &einzelstueck<IdNrVerifier>},
    {"Steuernummer", &einzelstueck<SteuernummerVerifier>},
    {"Bundesfinanzamtsnummer", &einzelstueck<BundesfinanzamtsnummerVerifier>},
    {"Laenderkuerzel", &einzelstueck<LaenderkuerzelVerifier>},
    {"UStIdNr", &einzelstueck<UStIdNrVerifier>},
    {"Bundessteuernummer", &einzelstueck<BundessteuernummerVerifier>},
    {"EMail", &einzelstueck<EMailVerifier>},
    {"IBAN", &einzelstueck<IBANVerifier>},
    {"BIC", &einzelstueck<BICVerifier>},
    {"DATUM_MMJJ", &einzelstueck<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", &einzelstueck<DatumTTMMJJVerifier>},
    {"deutscheUStIdNr", &einzelstueck<DeutscheUStIdNrVerifier>},
    {"Verfahrenskennung", &einzelstueck<VerfahrenskennungVerifier>},
    {"Registrierungsnummer", &einzelstueck<RegistrierungsnummerVerifier>},
    {"FAMKASchluessel", &einzelstueck<FAMKASchluesselVerifier>},
    {"FAMKASchluesselNurNumerischerTeil", &einzelstueck<FAMKASchluesselNumerischVerifier>},
};

} // namespace

// Linear scan over the 16 names with a case-sensitive comparison, so "iban" matches no row and
// throws.
const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName) {
    for (const Eintrag& eintrag : kTypen)
        if (typName == eintrag.typName) return eintrag.verifier();
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

} // namespace varnokrules_35_0

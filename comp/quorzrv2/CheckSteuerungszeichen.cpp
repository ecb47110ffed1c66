/*
 * Checks a declaration-header text, read through a member-function pointer, for characters
 * findInvalidCharacter rejects, with the constructor's flag deciding whether control characters
 * are allowed. A failure is logged and reported as one formal finding that names the header text
 * only in its message.
 */
#include "comp/quorzrv2/CheckSteuerungszeichen.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"

#include <stdexcept>

namespace quor::zrv2 {

CheckSteuerungszeichen::CheckSteuerungszeichen(ErklTextGetter getter, const std::string& name,
                                               bool steuerzeichenErlaubt)
    : getter_(getter), name_(name), steuerzeichenErlaubt_(steuerzeichenErlaubt) {
    // Refusing a null pointer here keeps run from calling through it.
    if (getter_ == nullptr) {
        throw std::invalid_argument("CheckSteuerungszeichen ohne Getter");
    }
}

int CheckSteuerungszeichen::run(quor::plugin2::iface::IControlData&, ZRVErklDaten& erklaerung,
                                const ProcessingContext&, Verarbeitungsergebnis& ergebnis) {
    // A negative answer means no invalid character was found; any position from zero up fails the
    // check.
    if (quor::util::findInvalidCharacter((erklaerung.*getter_)(), steuerzeichenErlaubt_) < 0) {
        return RC_OK;
    }
    // One finding per text, however many invalid characters it holds.
    logZeile(4, "\"" + name_ + "\" enthaelt ungueltige Zeichen");
    // The field identifier is the fixed text "name": the header text is no field of the form.
    ergebnis.addFehler(Meldung(erklaerung.getNutzdatenticket(), "name", "", "", "", "", "formalePruefung",
                               "ZeichenNichtImZeichensatz",
                               "Das Feld '$" + name_ + "$' enthält ein oder mehrere ungültige Zeichen."));
    return RC_FEHLER;
}

} // namespace quor::zrv2

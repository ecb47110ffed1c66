/*
 * Checks the return-transmission part of a declaration header rule by rule and collects every
 * failure instead of stopping at the first. Each failure is logged and added as a catalogue
 * finding, either by laengeGeprueft or by the `melde` lambda; both set the shared `fehler` flag,
 * which alone decides the final code. Kind and key are trimmed only when their length passed, so
 * in the overlong case the later rules compare the raw text.
 */
#include "comp/quorzrv2/CheckRueckuebermittlung.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/Utf8.h"

#include <boost/lexical_cast.hpp>

#include <string>

namespace quor::zrv2 {

namespace {

const char* const kLeerzeichen = " \t\r\n";

// The text trimmed, unless it has more than `maxZeichen` characters: then the
// failure is reported and the text stays as it is.
std::string laengeGeprueft(const std::string& text, int maxZeichen, const std::string& log, int fehlerId,
                           bool& fehler, const std::string& ticket, const ProcessingContext& context,
                           Verarbeitungsergebnis& ergebnis) {
    // Characters of the untrimmed text are counted, so padding counts: nine letters and two spaces
    // make eleven and fail a limit of ten.
    if (quor::util::characterCount(text) > maxZeichen) {
        logZeile(4, log);
        ergebnis.addKatalogFehler(ticket, fehlerId, context);
        fehler = true;
        // On failure the text is returned untrimmed, so the rules after this call see the original
        // text.
        return text;
    }
    return quor::util::trim(text, kLeerzeichen);
}

// The manufacturer id as a decimal int, -1 when it is none. The non-throwing
// form of the conversion: most manufacturer ids are not numbers, and an
// exception per request costs more than the whole check.
int herstellerNummer(const std::string& text) {
    int nummer = -1;
    // The ternary answers -1 on failure, whatever the conversion left in `nummer`: "74931" gives
    // 74931, "ab12" or the empty text gives -1.
    return boost::conversion::try_lexical_convert(text, nummer) ? nummer : -1;
}

} // namespace

int CheckRueckuebermittlung::run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
                                 const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    const std::string& ticket = erklaerung.getNutzdatenticket();
    bool fehler = false;
    // Captures by reference, so every call adds to the same result and sets the same `fehler`
    // flag.
    const auto melde = [&](const std::string& log, int fehlerId) {
        logZeile(4, log);
        ergebnis.addKatalogFehler(ticket, fehlerId, context);
        fehler = true;
    };

    const std::string art =
        laengeGeprueft(erklaerung.getArtRueckuebermittlung(), 10,
                       "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen", 10412, fehler, ticket, context,
                       ergebnis);
    // Version and answer are trimmed without any length check.
    const std::string version = quor::util::trim(erklaerung.getVersion(), kLeerzeichen);
    const std::string bescheid = quor::util::trim(erklaerung.getRueckuebermittlungBescheid(), kLeerzeichen);

    // For version 2 an empty answer draws both 10151 and 10152, since empty is neither "ja" nor
    // "nein"; other versions skip both rules.
    if (version == "2" && bescheid.empty()) {
        melde("Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer", 10151);
    }
    if (version == "2" && bescheid != "ja" && bescheid != "nein") {
        melde("Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\"", 10152);
    }

    const bool privilegiert =
        herstellerNummer(controlData.getHerstellerId()) == kHerstellerIdRueckuebermittlungPK;
    // With answer "ja" the kind must be "INTERNET", with any other answer (the empty one too) it
    // must be empty: "ja" with an empty kind fails, "nein" with "INTERNET" fails.
    const bool artFalsch = (bescheid == "ja" && art != "INTERNET") || (bescheid != "ja" && !art.empty());
    // Only the privileged manufacturer may use "PK", whatever the answer.
    if (artFalsch && !(privilegiert && art == "PK")) {
        melde("Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
              "\"INTERNET\" enthalten, andernfalls muss es leer sein",
              10150);
    }

    const std::string schluessel =
        laengeGeprueft(erklaerung.getSchluesselRueckuebermittlung(), 2997,
                       "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen", 10413, fehler,
                       ticket, context, ergebnis);
    // With "ja" a key is required only for the procedure send-NoSig; with "nein" it must be empty;
    // any other answer leaves the key checked for length only.
    if (bescheid == "ja") {
        if (controlData.getVorgang() == "send-NoSig" && schluessel.empty()) {
            melde("Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist", 10153);
        }
    } else if (bescheid == "nein" && !schluessel.empty()) {
        melde("Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des Elements "
              "<Rueckuebermittlung> den Wert \"nein\" hat",
              10155);
    }

    // The address is neither trimmed nor gated by its length check: it is counted raw and tested
    // for emptiness raw, so an address of only spaces with "nein" draws 10158.
    const std::string& adresse = erklaerung.getAdresseRueckuebermittlung();
    if (quor::util::characterCount(adresse) > 290) {
        melde("Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen", 10414);
    }
    if (bescheid == "nein" && !adresse.empty()) {
        melde("Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des Elements "
              "<Rueckuebermittlung> den Wert \"nein\" hat",
              10158);
    }
    return fehler ? RC_FEHLER : RC_OK;
}

} // namespace quor::zrv2

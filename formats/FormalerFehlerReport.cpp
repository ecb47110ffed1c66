/*
 * Builds and reports formal-error messages. Texts come from the default or the alternative lookup
 * and are re-encoded when the run is not UTF-8. Their placeholders are then filled from the check
 * context, and the result goes to the sink unless reporting is switched off.
 */
#include "formats/FormalerFehlerReport.h"

#include "formats/DefaultFehlerLookup.h"
#include "formats/FormaleFehlerKeys.h"
#include "formats/FormatPruefKontext.h"
#include "formats/UniversalStringTranscoder.h"
#include "formats/WexaFehlerLookup.h"
#include "runtime/IDaten.h"
#include "runtime/IErgebnis.h"
#include "runtime/IIdentifier.h"
#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

// Returns the base type; the lookup methods are virtual, so calls through this reference reach
// WexaFehlerLookup's overrides.
const DefaultFehlerLookup& lookup(bool alternativ) {
    if (alternativ) {
        return WexaFehlerLookup::instance();
    }
    return DefaultFehlerLookup::instance();
}

std::string kodiert(const std::string& text, bool utf8) {
    // An empty text skips building a transcoder; in UTF-8 runs the table text is used as it is.
    if (utf8 || text.empty()) {
        return text;
    }
    const UniversalStringTranscoder transcoder;
    return transcoder.transcode(text);
}

void ersetzeAlle(std::string& text, const std::string& von, const std::string& nach) {
    std::size_t pos = 0;
    while ((pos = text.find(von, pos)) != std::string::npos) {
        text.replace(pos, von.size(), nach);
        // Skipping past the inserted text stops a replacement from being scanned again. For
        // example, von "a" and nach "aa" ends after one pass instead of looping.
        pos += nach.size();
    }
}

}  // namespace

std::string getFormalerFehlertext(int fehlerId, bool alternativ, bool utf8) {
    return kodiert(lookup(alternativ).getFehlertextZuId(fehlerId), utf8);
}

std::string getVordefiniertFehlertext(const std::string& key, int fehlerId, bool alternativ, bool utf8) {
    return kodiert(lookup(alternativ).getFehlertextZuSchluessel(key, fehlerId), utf8);
}

int reportFormalerFehlerText(const std::string& key, const std::string& meldungsVorlage,
                             const FormatPruefKontext& kontext) {
    std::string meldung = meldungsVorlage;
    // Only the inner "<fieldName>" is replaced, so a template's "$<fieldName>$" keeps its dollar
    // signs around the name.
    ersetzeAlle(meldung, "<fieldName>", kontext.daten.getFeldname(kontext.identifier));
    return reportFormalerFehler(kontext.ergebnis, key, kontext.identifier, meldung, kontext.nichtsMelden);
}

int reportFormalerFehler(IErgebnis& ergebnis, const std::string& key, const IIdentifier& identifier,
                         const std::string& meldung, bool nichtsMelden) {
    if (!nichtsMelden) {
        const ExternalIdentifierSet feld{RtExternalIdentifier(identifier)};
        const ExternalIdentifierSet leer;
        ergebnis.addFehler(FormaleFehlerKeys::formalePruefung, key, identifier, meldung, 1, feld, leer, leer);
    }
    // The answer depends only on the key, so a suppressed finding counts the same as a reported
    // one.
    return key == FormaleFehlerKeys::testIDNummer ? 2 : 1;
}

std::string getFehlertextMitWert(const std::string& meldungsVorlage, const FormatPruefKontext& kontext) {
    std::string meldung = meldungsVorlage;
    // The value is filled in first, so a value that itself contains "$Feld$" has that text
    // replaced by the field name too.
    ersetzeAlle(meldung, "$Feld.Wert$", kontext.wert);
    ersetzeAlle(meldung, "$Feld$", "$" + kontext.daten.getFeldname(kontext.identifier) + "$");
    return meldung;
}

}  // namespace varnokrules_35_0

#pragma once

#include <string>

namespace varnokrules_35_0 {

class FormatPruefKontext;
class IErgebnis;
class IIdentifier;

// Message of a formal error id (default or alternative wording), UTF-8 when
// utf8 is set, else ISO-8859-15. Throws the lookup's error for an unknown id.
std::string getFormalerFehlertext(int fehlerId, bool alternativ, bool utf8);

// Message of a predefined-type finding (key and verifier error id), encoded
// as getFormalerFehlertext does.
std::string getVordefiniertFehlertext(const std::string& key, int fehlerId, bool alternativ, bool utf8);

// Puts "$" + the field's display name + "$" for every "$<fieldName>$" of the
// template and reports it under key; answers as reportFormalerFehler.
int reportFormalerFehlerText(const std::string& key, const std::string& meldungsVorlage,
                             const FormatPruefKontext& kontext);

// Hands the finding to the sink under the rule "formalePruefung" (category 1,
// a set holding just the identifier, two empty sets) unless nichtsMelden is
// set. Answers 2 for "testIDNummer", else 1, whether reported or not.
int reportFormalerFehler(IErgebnis& ergebnis, const std::string& key, const IIdentifier& identifier,
                         const std::string& meldung, bool nichtsMelden);

// A field's own message: every "$Feld.Wert$" becomes the checked value, then
// every "$Feld$" becomes "$" + display name + "$".
std::string getFehlertextMitWert(const std::string& meldungsVorlage, const FormatPruefKontext& kontext);

}  // namespace varnokrules_35_0

#pragma once
#include <string>

namespace varnokrules_35_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;
class WertDarstellung;

// Everything one formal check of one value receives. Built by the caller for
// a single value and discarded afterwards; it refers to, and never owns, the
// run's objects, which must outlive it.
class FormatPruefKontext {
public:
    FormatPruefKontext(const std::string& wert, const IIdentifier& identifier, IErgebnis& ergebnis,
                       bool nichtsMelden, const WertDarstellung& darstellung,
                       IDefdatenSteuernummer* defdatenSteuernummer, ValidationLogger& logger,
                       const IDaten& daten, bool alternativeTexte, bool utf8)
        : wert(wert), identifier(identifier), ergebnis(ergebnis), nichtsMelden(nichtsMelden),
          darstellung(darstellung), defdatenSteuernummer(defdatenSteuernummer), logger(logger),
          daten(daten), alternativeTexte(alternativeTexte), utf8(utf8) {}

    // The value as received, line breaks "\r\n" already turned into "\n".
    std::string wert;
    // Identifier of the value, passed on with each finding.
    const IIdentifier& identifier;
    // Where findings go.
    IErgebnis& ergebnis;
    // When set, findings are not handed to the sink; the check result is the same.
    bool nichtsMelden;
    // The caller's representation of values.
    const WertDarstellung& darstellung;
    // Host tax-number data for predefined types; may be null.
    IDefdatenSteuernummer* defdatenSteuernummer;
    // Rule-level logger for debug texts.
    ValidationLogger& logger;
    // Source of the field's display name for messages.
    const IDaten& daten;
    // Source data kind: messages come from the alternative wording.
    bool alternativeTexte;
    // Data are UTF-8: lengths in code points, patterns in UTF-8 mode, messages stay UTF-8.
    bool utf8;
};

} // namespace varnokrules_35_0

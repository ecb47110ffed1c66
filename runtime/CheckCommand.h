#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "formats/LegalCharTester.h"
#include "metadata/FeldAuskunft.h"
#include "metadata/WertDarstellung.h"
#include "runtime/FieldValueStore.h"
#include "runtime/RtInternalIdentifier.h"
#include "runtime/ValidationLogger.h"
#include "runtime/ValidierungsModus.h"
#include "runtime/WertSchluessel.h"

namespace varnokrules_35_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;
class FeldWerteIteratorWrapper;
class MetaDataValidierungIntern;

// The state of one validation run and its formal check: the rule logger, an
// own copy of the check mode, the run's representation, the field value
// store and the legal-character test. One command serves one call of the
// generated validator on one thread; the store points into the command, so
// it is neither copied nor moved.
class CheckCommand {
public:
    // A run in `modus`; rule set, metadata and logger are kept, not owned
    // (the logger may be null). Invalid representation settings raise
    // UngueltigeDarstellungsInformationException.
    CheckCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus, IMetaDataValidierung* meta,
                 ILogger* logger);
    // An internal run of the metadata side: default mode (full check, all
    // rules) over `daten`, which the store receives at once.
    CheckCommand(IValidatorIntern* regelmenge, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand();

    // Checks every value of the store's data formally (only the relevant ones
    // when `relevante` is given, each with the sub-area number of the data),
    // reports each violation to `ergebnis` under "formalePruefung", loads the
    // valid values into the store and marks the invalid ones. Answers the
    // number of formal findings handed to the sink.
    int checkFormal(const std::set<RtInternalIdentifier>* relevante, IErgebnis& ergebnis);
    // Hands a formal error to the sink (nothing when formal errors are not
    // reported): "<fieldName>" becomes the field's display name; with
    // `mitInfo` the unfilled message is also logged at info.
    void reportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& key,
                           const std::string& meldung, int kategorie, bool mitInfo) const;

    FieldValueStore& getStore() { return store_; }
    const FieldValueStore& getStore() const { return store_; }
    ValidationLogger& getLogger() { return logger_; }
    const ValidierungsModus& getModus() const { return modus_; }
    const WertDarstellung& getDarstellung() const { return darstellung_; }
    // Formal errors reach the sink (rule kind other than hints only).
    bool isReportFormalErrors() const { return reportFormalErrors_; }
    // Values that the format check let pass as test identification numbers.
    int getTestNummernAnzahl() const { return testNummernAnzahl_; }
    // Largest sub-area maximum of the fields met in the formal check; -1 before.
    int getHoechstesUsbMaximum() const { return hoechstesUsbMaximum_; }

protected:
    // Whether the rules may run after the formal check, by check mode.
    bool weiterNachFormalerPruefung(const IErgebnis& ergebnis) const;
    // Whether `modus_` etc. are usable for the rule context (non-const views).
    ValidierungsModus& modus() { return modus_; }
    IValidatorIntern* regelmenge() const { return regelmenge_; }
    IMetaDataValidierung* meta() const { return meta_; }

private:
    // A value the formal check accepted, until it is handed to the store: its key (the data's
    // sub-area), its texts (kept by the store already), the field's description (null for a
    // group instance's value) and, where the store may record it present itself, the metadata's
    // text of the name the data gave it.
    struct AkzeptierterWert {
        WertSchluessel schluessel;
        std::uint32_t extern_;
        std::uint32_t intern;
        const FeldAuskunft* feld;
        const std::string* feldId;
    };
    // The accepted values, each key once (the first value wins): those that came in the order
    // of their keys, and the few that did not (found again by a hash of their keys).
    struct Akzeptiert {
        std::vector<int> ueberlauf;
        std::vector<AkzeptierterWert> inReihe;
        std::vector<AkzeptierterWert> ausserReihe;
        // Open table over ausserReihe: position + 1, 0 for a free place; at most half full.
        std::vector<std::uint32_t> plaetze;
        // Paths of group instances' values, kept for their keys.
        std::set<std::string, std::less<>> pfade;
        // The store's text "X" of values whose content is not checked, once it is kept.
        std::uint32_t xText = kKeinText;
        static constexpr std::uint32_t kKeinText = 0xFFFFFFFFu;

        bool kleiner(const AkzeptierterWert& a, const AkzeptierterWert& b) const
        {
            return vergleiche(a.schluessel, b.schluessel, ueberlauf) < 0;
        }
        // Null when the key is taken already; otherwise the list it belongs to (the caller
        // appends the value to it).
        std::vector<AkzeptierterWert>* platzFuer(const WertSchluessel& schluessel);
        std::size_t hash(const WertSchluessel& schluessel) const;
        // Enters ausserReihe's last value in the table (rebuilt larger when half full).
        void trageEin();
    };
    using Relevanz = std::map<std::string, std::set<RtInternalIdentifier>>;

    bool pruefeIndizes(const IIdentifier& feld, const std::string& pfadName, const std::vector<long>& maxima,
                       IErgebnis& ergebnis) const;
    bool pruefeUsb(const IIdentifier& feld, int maximum, IErgebnis& ergebnis);
    // Checks the value on which `werte` stands.
    void pruefeWert(const IIdentifier& feld, const FeldAuskunft& auskunft, const FeldWerteIteratorWrapper& werte,
                    Akzeptiert& akzeptiert, IErgebnis& ergebnis);
    // A value of the field `auskunft` describes (which must outlive the run; `gruppe` null), or of
    // the group instance `gruppe` (`auskunft` null).
    void akzeptiere(const IIdentifier& feld, const RtInternalIdentifier* gruppe, std::string extern_,
                    std::string internerText, const FeldAuskunft* auskunft, Akzeptiert& akzeptiert);
    // The same for a field whose values are not checked: recorded with the text "X".
    void akzeptiereOhneInhalt(const IIdentifier& feld, const FeldAuskunft& auskunft, Akzeptiert& akzeptiert);
    // The key of a value of the field `auskunft` describes, or of the group instance `gruppe`;
    // null when a value of that key was accepted already, else the list the value goes to.
    std::vector<AkzeptierterWert>* platzFuer(const IIdentifier& feld, const RtInternalIdentifier* gruppe,
                                             const FeldAuskunft* auskunft, Akzeptiert& akzeptiert,
                                             WertSchluessel& schluessel);
    // Registers the value of an accepted key (external identifier, sub-area index field) and
    // appends it to `liste`.
    void nimmAuf(const IIdentifier& feld, const RtInternalIdentifier* gruppe, const FeldAuskunft* auskunft,
                 const WertSchluessel& schluessel, const std::string& internerText, std::uint32_t extern_,
                 std::uint32_t intern, std::vector<AkzeptierterWert>& liste);
    // The internal identifier of a value of the field `auskunft` describes (data's sub-area).
    static RtInternalIdentifier internVon(const IIdentifier& feld, const FeldAuskunft& auskunft);
    // What the metadata says of the field with this path or id; null when it names no field.
    // The answer is kept until the next formal check starts.
    const FeldAuskunft* feldAuskunft(const std::string& name);
    // Describes the field `name` names, kept in auskuenfte_; null when it names none.
    const FeldAuskunft* beschreibe(const std::string& name);
    void markiereUngueltig(const RtInternalIdentifier& intern);
    void meldeMitId(IErgebnis& ergebnis, const IIdentifier& feld, const char* key, int fehlerId, bool mitInfo) const;
    // A formal finding that is only a hint (the run goes on as without it).
    void meldeHinweisMitId(IErgebnis& ergebnis, const IIdentifier& feld, const char* key, int fehlerId) const;
    std::string fehlertext(int fehlerId) const;
    // The legal-character test for the run's metadata (kept in eigeneZeichen_ where the
    // metadata keep none).
    const LegalCharTester* zeichenTesterFuer(const IMetaDataValidierung& meta);
    // The enclosing group instance of an identifier (field or group); none at the top.
    boost::optional<RtInternalIdentifier> gruppeUeber(const RtInternalIdentifier& id) const;

    ValidationLogger logger_;
    ValidierungsModus modus_;
    WertDarstellung darstellung_;
    IValidatorIntern* regelmenge_;
    IMetaDataValidierung* meta_;
    FieldValueStore store_;
    // The metadata's legal-character test; a metadata view other than the generated one gets
    // one of its own for the run.
    std::unique_ptr<LegalCharTester> eigeneZeichen_;
    const LegalCharTester* legalChars_;
    bool reportFormalErrors_;
    int testNummernAnzahl_;
    int hoechstesUsbMaximum_;
    IDefdatenSteuernummer* defdatenSteuernummer_;
    // The metadata's own view when it is the generated one (its fields are described with fewer
    // lookups), else null.
    const MetaDataValidierungIntern* metaIntern_;
    // The descriptions of the fields met in the current formal check. The data hand the values
    // of one field over with one name text; a description is found again by that text's
    // address in an open table (at most half full; null: a name the metadata do not know as
    // a field). Data that give each value its own text get one description per value.
    struct AuskunftPlatz {
        const std::string* name;
        const FeldAuskunft* auskunft;
    };
    std::deque<FeldAuskunft> auskuenfte_;
    std::vector<AuskunftPlatz> auskunftPlaetze_;
    std::size_t auskunftAnzahl_ = 0;
};

} // namespace varnokrules_35_0

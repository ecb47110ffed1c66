#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "metadata/FeldAuskunft.h"
#include "runtime/GroupInstanceIndex.h"
#include "runtime/IApplikationsBed.h"
#include "runtime/IIdentifier.h"
#include "runtime/IndexPrefixIndex.h"
#include "runtime/IndexRenumbering.h"
#include "runtime/IndexVector.h"
#include "runtime/PfadSchluessel.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtInternalIdentifier.h"
#include "runtime/WertSchluessel.h"

namespace varnokrules_35_0 {

class IDaten;
class IMetaDataValidierung;
class ValidierungsModus;
class WertDarstellung;

// Everything one validation run knows about the declaration it checks: the
// values that passed the formal check (keyed by internal identifier, in
// their external and internal text), which fields and group instances are
// present, the extent of the data per level, the form instances per
// sub-area, the sub-area renumbering and the keys of keyed groups. Filled by
// the run's formal check, then only read by the rules. One store belongs to
// one run on one thread.
class FieldValueStore {
public:
    // (value as given, internal value)
    using WertPaar = std::pair<std::string, std::string>;
    // sub-area -> instance numbers
    using FormInstanzen = std::map<int, std::set<int>>;
    using RelevanteFelder = std::map<std::string, std::set<RtInternalIdentifier>>;

    // The three pointers are kept, not owned.
    FieldValueStore(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                    const WertDarstellung* darstellung);
    virtual ~FieldValueStore();
    FieldValueStore(const FieldValueStore&) = delete;
    FieldValueStore& operator=(const FieldValueStore&) = delete;

    // --- Recording (the run's formal check) ---

    void setDaten(IDaten* daten) { daten_ = daten; }
    void setApplikationsBedingungen(const ApplikationsBedingungen& b) { applikationsBedingungen_ = b; }
    void setRelevanteIdentifier(const IIdentifierSet& r) { relevanteIdentifier_ = r; }
    // Keeps a copy of a present value's identifier as the data name it.
    void addExternenIdentifier(const IIdentifier& identifier);
    // Keeps an identifier that names no field of the metadata, by its text;
    // the first occurrence of a text stays.
    void addUnbekanntesFeld(const IIdentifier& identifier);
    // Stores a value (the first value of an identifier wins) and keeps the
    // extents, form instances, keys and index prefixes up to date. The
    // identifier's sub-area must already be internal.
    void addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                 const std::string& intern);
    // The same for a value of the field `feld` describes.
    void addWert(const RtInternalIdentifier& identifier, const std::string& extern_, const std::string& intern,
                 const FeldAuskunft& feld);
    // A value of the field `feld` describes that the formal check accepted: addWert with the
    // internal sub-area `usb` (the key's own is the data's), and, when `feldId` is given (the
    // field's path name or unique name, as the data named the value), the value is present
    // as if its external identifier (`feldId`, indices, the key's sub-area) had been recorded
    // with addExternenIdentifier.
    void addAkzeptiertenWert(const WertSchluessel& schluessel, const std::vector<int>& ueberlauf, int usb,
                             std::string extern_, std::string intern, const FeldAuskunft& feld,
                             const std::string* feldId);
    // The same with the texts kept already (behalteText).
    void addAkzeptiertenWert(const WertSchluessel& schluessel, const std::vector<int>& ueberlauf, int usb,
                             std::uint32_t extern_, std::uint32_t intern, const FeldAuskunft& feld,
                             const std::string* feldId);
    // addWert with the texts kept already.
    void addWert(const RtInternalIdentifier& identifier, std::uint32_t extern_, std::uint32_t intern);
    // Keeps a text for values recorded later and answers its number; the text stays where it is
    // (text(number)) as long as the store lives.
    std::uint32_t behalteText(std::string text);
    const std::string& text(std::uint32_t nummer) const { return texte_[nummer]; }
    // Room for `anzahl` more values.
    void reserviere(std::size_t anzahl) { eintraege_.reserve(eintraege_.size() + anzahl); }
    // Marks the identifier present and all its enclosing group instances.
    void addVorhanden(const RtInternalIdentifier& identifier);
    // addVorhanden, plus the external identifier and, for an index field, its record.
    void addVorhandenRelevant(const RtInternalIdentifier& identifier);
    // Registers the enclosing groups of a partial check's identifier as
    // relevant, with all its indices or the prefix of each group's depth.
    void addRelevantMitGruppen(const RtInternalIdentifier& identifier, bool alleIndizes);
    // Registers a partial check's identifier under its path.
    void addRelevant(const RtInternalIdentifier& identifier);
    // Notes that a partial check names the path for all sub-areas.
    void markiereAlleUsb(const std::string& pfad);
    // Marks a value that the formal check dropped (and its enclosing group
    // instances), so that rules treat it as not evaluable.
    void markiereUngueltig(const RtInternalIdentifier& identifier);
    // After the formal check: makes every recorded external identifier present.
    void uebernehmeExterneIdentifier();
    // After all values are stored: supplies the missing single index fields
    // of keyed groups (full check) or marks them present (partial check).
    void ergaenzeIndexfelder();
    void setTeilpruefungVorbereitet(bool b) { teilpruefungVorbereitet_ = b; }
    void setNurEinzelneUsb(bool b) { nurEinzelneUsb_ = b; }
    // The identifiers the partial check works on.
    void setTeilpruefungsIdentifier(const std::set<RtInternalIdentifier>& ids) { teilpruefungsIdentifier_ = ids; }

    // --- Reads (the rules) ---

    // Internal text of the value (the named attribute of it when the
    // identifier selects one); the same empty text object when absent.
    const std::string& getWert(const RtInternalIdentifier& identifier) const;
    // getWert for the plain identifier of the template's path (and attribute) with sub-area `usb`
    // and the `n` indices at `ind`, without building it.
    const std::string& getWert(const RtIdentifierTemplate& tmpl, int usb, const int* ind, std::size_t n) const;
    // The value as the data gave it; the empty text when absent.
    const std::string& getExternerWert(const RtInternalIdentifier& identifier) const;
    // A value exists (after resolving a semantic index).
    bool hasWert(const RtInternalIdentifier& identifier) const;
    // The identifier holds a value, or, with `auchGruppen`, is a present group instance.
    bool isVorhanden(const RtInternalIdentifier& identifier, bool auchGruppen) const;
    // hasWert(identifier) || isVorhanden(identifier, true) with one search, for an identifier
    // without a semantic index.
    bool hatWertOderIstVorhanden(const RtInternalIdentifier& identifier) const;
    // hatWertOderIstVorhanden for the plain identifier of the template's path with sub-area `usb`
    // and the `n` indices at `ind`, without building it.
    bool hatWertOderIstVorhanden(const RtIdentifierTemplate& tmpl, int usb, const int* ind, std::size_t n) const;
    // The formal check dropped this value; with `lenient` also when the
    // identifier or one of its enclosing group instances holds a dropped value.
    bool isUngueltig(const RtInternalIdentifier& identifier, bool lenient) const;
    // False when no value, present field or present group instance is stored under the
    // template's path (found by the key the template keeps): nothing of it can be present.
    // True says only that something may be.
    bool mayHold(const RtIdentifierTemplate& tmpl) const
    {
        return pfadBitGesetzt(gemerktePfade_.woerter.data(), tmpl.getPfadSchluessel());
    }
    // The formal check dropped no value.
    bool hasNoDroppedValues() const { return ungueltigeFelder_.empty() && ungueltigeGruppen_.empty(); }
    // False when the formal check dropped no value under the path (the template's): no identifier
    // of it is dropped itself. True says only that one may be.
    bool mayHoldDropped(const RtIdentifierTemplate& tmpl) const
    {
        return ungueltigePfade_.test(static_cast<std::size_t>(tmpl.getPfadSchluessel() % kPfadBits));
    }
    bool mayHoldDropped(const std::string& pfad) const { return ungueltigePfade_.test(pfadBit(pfad)); }
    // Some group instance holds a dropped value.
    bool hasDroppedGroups() const { return !ungueltigeGruppen_.empty(); }
    // The form's instances per sub-area; null when the form has none.
    const FormInstanzen* getFormInstanzen(std::string_view form) const;
    bool hasFormInstanzen(const std::string& form) const;
    // Number of the form's instances in the sub-area.
    int getInstanzAnzahl(const std::string& form, int usb) const;
    // Number of sub-areas in the data; 0 when no field with sub-areas has a value.
    int getUsbAnzahl() const;
    // Level 0: largest internal sub-area number; level k: largest index at
    // position k - 1 (rows of metadata fields excluded); 1 when none.
    int getMaxIndex(std::size_t level) const;
    // Largest row number of any field.
    int getMaxZeile() const { return maxZeile_; }
    // What the rules' controller reads at every turn, in place (each changes with the store):
    // the largest index per level from level 1 on (getMaxIndex(k) is the k-1st, 1 beyond),
    // the largest row, and the words of the held-path bits (pfadBitGesetzt answers mayHold).
    const std::vector<int>& maxIndexJeEbene() const { return maxIndexJeEbene_; }
    const int& maxZeileStelle() const { return maxZeile_; }
    const std::uint64_t* gemerktePfadWoerter() const { return gemerktePfade_.woerter.data(); }
    // A partial check names the path for all sub-areas.
    bool isAlleUsb(const std::string& pfad) const;
    // The key text of a semantic index: the referenced field's value or the text.
    std::string getSchluesselText(const SemanticIndex& semanticIndex) const;
    // The instance of the top-level group "/" + pfad whose key is `key`; -5 when unknown.
    int getInstanzFuerSchluessel(const std::string& pfad, const std::string& key) const;
    // The identifier a finding reports: path name, resolved indices, data sub-area.
    RtExternalIdentifier toExternal(const RtInternalIdentifier& identifier) const;
    // The identifier with its text-keyed level (-4) replaced by the instance
    // that its key names (-5 when unknown) and no semantic index.
    RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& identifier) const;
    // The sorted key texts of the keyed groups at an iteration point.
    std::vector<std::string> keysAt(const std::vector<std::string>& gruppen, const IndexVector& werte) const;
    // The index prefixes of all stored values (the data filter).
    const IndexPrefixIndex& getIndexPraefixe() const { return indexPraefixe_; }
    bool isUniqueIndexValue(const RtInternalIdentifier& identifier) const;
    // The application condition of that name; null when there is none.
    IApplikationsBed* getApplikationsBedingung(const std::string& name) const;
    // Inserts the address of every present external identifier.
    void collectExterneIdentifier(IIdentifierSet& ziel) const;

    IDaten* getDaten() const { return daten_; }
    const IIdentifierSet& getRelevanteIdentifier() const { return relevanteIdentifier_; }
    const ApplikationsBedingungen& getApplikationsBedingungen() const { return applikationsBedingungen_; }
    const std::set<RtInternalIdentifier>& getTeilpruefungsIdentifier() const { return teilpruefungsIdentifier_; }
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const { return unbekannteFelder_; }
    const RelevanteFelder& getRelevanteFelder() const { return relevanteFelder_; }
    const std::set<RtInternalIdentifier>& getVorhandeneGruppen() const { return vorhandeneGruppen_; }
    bool isTeilpruefungVorbereitet() const { return teilpruefungVorbereitet_; }
    bool isNurEinzelneUsb() const { return nurEinzelneUsb_; }
    bool hatUsb() const { return hatUsb_; }
    // The sub-area numbering; the run converts identifiers through it before storing.
    IndexRenumbering& getRenumbering() { return renumbering_; }
    const IndexRenumbering& getRenumbering() const { return renumbering_; }
    const IMetaDataValidierung* getMeta() const { return meta_; }
    const ValidierungsModus* getModus() const { return modus_; }
    const WertDarstellung* getDarstellung() const { return darstellung_; }

private:
    struct ZeilenMaxima {
        bool alleUsb = false;
    };

    // One stored value or present field: the key (internal sub-area), what is known of it
    // (kWert: the two texts; kFeld: a present field; kQuelle: present as the data named it,
    // `feldId` with the data's sub-area `datenUsb`).
    static constexpr std::uint32_t kWert = 1;
    static constexpr std::uint32_t kFeld = 2;
    static constexpr std::uint32_t kQuelle = 4;
    struct Eintrag {
        WertSchluessel schluessel;
        const std::string* feldId;
        int datenUsb;
        std::uint32_t extern_;
        std::uint32_t intern;
        std::uint32_t art;
    };

    const Eintrag* findEintrag(const RtInternalIdentifier& identifier) const;
    const Eintrag* findEintrag(const std::string& pfad, int usb, const int* ind, std::size_t n) const;
    // The entry of the plain identifier of the template's path; null at once when the store holds
    // nothing of that path.
    const Eintrag* findEintrag(const RtIdentifierTemplate& tmpl, int usb, const int* ind, std::size_t n) const;
    // The same with the path's key (pfadSchluessel) when the caller keeps it (null: not known).
    const Eintrag* findEintrag(const std::string& pfad, const std::uint64_t* schluessel, int usb, const int* ind,
                               std::size_t n) const;
    // The internal (or the external) text of a stored value; null when there is none.
    const std::string* findWert(const RtInternalIdentifier& identifier, bool intern) const;
    // The value `wert` (null: none) of the path, or its attribute's text when `attribut` names one.
    const std::string& attributWert(const std::string* wert, const std::string& pfad,
                                    const std::string& attribut) const;
    // Sorts the entries recorded since the last read and merges those of one key (the first
    // value of a key wins).
    void ordne() const;
    void ordneBereiche() const;
    // The key of `identifier`, its path kept by the store.
    WertSchluessel schluesselVon(const RtInternalIdentifier& identifier);
    void anhaengen(const Eintrag& eintrag);

    // One bit per hash of a path under which a value, a present field or a present group
    // instance is stored. A clear bit answers "nothing of that path" without searching the
    // tables; most reads of the rules ask for fields the declaration does not hold.
    static constexpr std::size_t kPfadBits = kPfadBitAnzahl;
    struct PfadBits {
        std::array<std::uint64_t, kPfadBits / 64> woerter{};
        bool test(std::size_t bit) const { return ((woerter[bit / 64] >> (bit % 64)) & 1U) != 0; }
        void set(std::size_t bit) { woerter[bit / 64] |= std::uint64_t{1} << (bit % 64); }
    };
    static std::size_t pfadBit(const std::string& pfad);
    void merkePfad(const std::string& pfad) { gemerktePfade_.set(pfadBit(pfad)); }
    // A present group instance's path: both bit sets.
    void merkeGruppe(const std::string& pfad)
    {
        const std::size_t bit = pfadBit(pfad);
        gemerktePfade_.set(bit);
        gruppenPfade_.set(bit);
    }
    bool vielleichtGemerkt(const std::string& pfad) const { return gemerktePfade_.test(pfadBit(pfad)); }
    // Records the enclosing group instances of a field or group (path name `pfadName`, sub-area
    // `usb`, `n` indices at `ind`) as present; `laenge`: the length of the path name up to its
    // last '/' (its whole length without one).
    void addVorfahren(const std::string& pfadName, std::size_t laenge, int usb, const int* ind, std::size_t n);
    static std::size_t gruppenLaenge(const std::string& pfadName);
    // Inserts the enclosing group instances of `identifier` into `gruppen`, stopping at the
    // first one already there.
    static void addVorfahren(const RtInternalIdentifier& identifier, const std::string& pfadName,
                             std::set<RtInternalIdentifier>& gruppen);
    void addVorhanden(const RtInternalIdentifier& identifier, const std::string& pfadName);
    // Stores a value whose path name, form sub-area maximum and kind (field or group) are known.
    void addWert(const RtInternalIdentifier& identifier, std::uint32_t extern_, std::uint32_t intern,
                 const std::string& pfadName, int maxUsb, bool feld, bool indexFeld);
    // What every stored value records besides its entry.
    void erfasseWert(int usb, const int* ind, std::size_t n, const std::string& intern, const std::string& pfadName,
                     int maxUsb, bool feld, bool indexFeld);
    // Widens the row, level and sub-area extents and the index prefixes by a value of sub-area
    // `usb` and `n` indices at `ind` (of a field when `feld`: its last index is a row); shared
    // by accepted and dropped values.
    void erfasseAusdehnung(int usb, const int* ind, std::size_t n, bool feld);

    std::map<std::string, ZeilenMaxima> zeilenMaxima_;
    const std::string leererText_;
    // Values and present fields, appended as recorded and put in order at the first read.
    mutable std::vector<Eintrag> eintraege_;
    mutable bool eintraegeGeordnet_ = true;
    // Every entry by its whole key: the path's key (pfadSchluessel, which templates keep), the
    // sub-area and the indices, mixed by punktHash; open addressing in a power of two of places,
    // each the entry's position + 1 (0: free). Built with the order.
    mutable std::vector<std::uint32_t> punkte_;
    struct PfadHash {
        std::size_t operator()(std::string_view pfad) const;
    };
    static std::uint64_t punktHash(std::uint64_t pfadSchluessel, int usb, const int* ind, std::size_t n)
    {
        std::uint64_t h = (pfadSchluessel ^ static_cast<std::uint32_t>(usb)) * 0x9E3779B97F4A7C15ULL;
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ static_cast<std::uint32_t>(ind[i])) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 32);
    }
    mutable bool bereicheAktuell_ = true;
    std::vector<int> ueberlauf_;
    // The texts of the values (one text where both are the same); never moved.
    std::deque<std::string> texte_;
    // Paths of identifiers that came without the metadata's own text, kept for the keys.
    std::set<std::string, std::less<>> pfade_;
    // External identifiers recorded one by one (not through addAkzeptiertenWert).
    std::set<RtExternalIdentifier> externeIdentifier_;
    // Every present external identifier, built when first asked for.
    mutable std::set<RtExternalIdentifier> alleExternen_;
    mutable bool alleExternenAktuell_ = false;
    // The nearest enclosing group instances addVorfahren last met (null: none yet), and the
    // place of the next; every nearest enclosing instance met, by a hash of it.
    std::array<const RtInternalIdentifier*, 4> letzteVorfahren_{};
    std::size_t naechsterVorfahr_ = 0;
    std::unordered_map<std::uint64_t, const RtInternalIdentifier*> naechsteVorfahren_;
    // The form addWert met last and its instances; the sub-area and instance recorded last.
    std::string_view letzteForm_;
    FormInstanzen* letzteFormInstanzen_ = nullptr;
    int letzteFormUsb_ = 0;
    int letzteFormInstanz_ = 0;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder_;
    int maxZeile_;
    // By form id; found by a part of a path without building its text.
    std::map<std::string, FormInstanzen, std::less<>> formInstanzen_;
    // The forms by their name for the reads: open addressing in a power of two of places (a
    // place without instances is free), each with the name's first sixteen bytes (zero-filled)
    // and its length. Built at the first read after a form gained its first instance (empty:
    // not yet).
    struct FormPlatz {
        std::uint64_t vorn;
        std::uint64_t hinten;
        std::size_t laenge;
        const std::string* name;
        const FormInstanzen* instanzen;
    };
    mutable std::vector<FormPlatz> formTabelle_;
    void baueFormTabelle() const;
    IDaten* daten_;
    ApplikationsBedingungen applikationsBedingungen_;
    IIdentifierSet relevanteIdentifier_;
    const IMetaDataValidierung* meta_;
    const ValidierungsModus* modus_;
    const WertDarstellung* darstellung_;
    std::set<RtInternalIdentifier> teilpruefungsIdentifier_;
    IndexRenumbering renumbering_;
    int maxUsb_;
    bool hatUsb_;
    GroupInstanceIndex gruppenInstanzIndex_;
    bool teilpruefungVorbereitet_;
    bool nurEinzelneUsb_;
    RelevanteFelder relevanteFelder_;
    std::set<RtInternalIdentifier> vorhandeneGruppen_;
    std::vector<int> maxIndexJeEbene_;
    IndexPrefixIndex indexPraefixe_;
    std::set<RtInternalIdentifier> ungueltigeFelder_;
    std::set<RtInternalIdentifier> ungueltigeGruppen_;
    PfadBits gemerktePfade_;
    // The same bits for present group instances alone: a clear bit spares the search of them.
    std::bitset<kPfadBits> gruppenPfade_;
    // The same bits for the paths of dropped values.
    std::bitset<kPfadBits> ungueltigePfade_;
};

} // namespace varnokrules_35_0

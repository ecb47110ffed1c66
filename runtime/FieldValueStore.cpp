/*
 * Keeps the values and presence records of one data set, keyed by path, sub-area (usb) and
 * indices, and answers the rules' reads. Writes append entries to a flat table and mark it stale;
 * the first read after a write sorts the table, merges entries of one key and rebuilds an
 * open-addressing hash table of entry positions, all under const through mutable state. Alongside,
 * each write updates the extents (largest row, index per level and usb), the instances per form
 * and usb, the present group instances and the group instance index. Invalid fields and groups,
 * relevant identifiers and external identifiers are kept in their own sets.
 */
#include "runtime/FieldValueStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <boost/any.hpp>

#include "formats/IFormatDefinition.h"
#include "metadata/IMetaDataValidierung.h"
#include "runtime/RtPfad.h"
#include "runtime/ValidierungsModus.h"

namespace varnokrules_35_0 {

namespace {

using KategorieWerte = std::map<std::string, std::map<std::string, std::string>>;

} // namespace

// maxIndexJeEbene_ starts with one level of extent 1, so getMaxIndex answers 1 for level 1 even
// before any value arrives.
FieldValueStore::FieldValueStore(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                                 const WertDarstellung* darstellung)
    : maxZeile_(0), daten_(nullptr), meta_(meta), modus_(modus), darstellung_(darstellung),
      renumbering_(meta), maxUsb_(0), hatUsb_(false), gruppenInstanzIndex_(meta),
      teilpruefungVorbereitet_(false), nurEinzelneUsb_(false), maxIndexJeEbene_(1, 1)
{
}

FieldValueStore::~FieldValueStore() = default;

void FieldValueStore::addExternenIdentifier(const IIdentifier& identifier)
{
    // Inserting marks the merged external set stale; collectExterneIdentifier rebuilds it on its
    // next call.
    externeIdentifier_.insert(RtExternalIdentifier(identifier));
    alleExternenAktuell_ = false;
}

void FieldValueStore::addUnbekanntesFeld(const IIdentifier& identifier)
{
    // The first occurrence stays: the finding of an unknown path reports the
    // index count and sub-area presence of its first occurrence.
    unbekannteFelder_.emplace(identifier.getFeldId(), RtExternalIdentifier(identifier));
}

// Paths are interned in pfade_ so that every key of one path points at the same string;
// ordneBereiche and the key compares rely on that pointer. Indices are stored through the store's
// ueberlauf_ vector, which every later daten() call on such a key must be given.
WertSchluessel FieldValueStore::schluesselVon(const RtInternalIdentifier& identifier)
{
    const std::string& pfad = identifier.getPath();
    auto gemerkt = pfade_.find(pfad);
    if (gemerkt == pfade_.end())
        gemerkt = pfade_.insert(pfad).first;
    const IndexVector& indices = identifier.getIndices();
    return WertSchluessel::aus(*gemerkt, identifier.getUsbIndex(), indices.data(), indices.size(), ueberlauf_);
}

// Returns the position of the text in texte_; entries keep these positions, and nothing here
// removes texts, so they stay valid.
std::uint32_t FieldValueStore::behalteText(std::string text)
{
    texte_.push_back(std::move(text));
    return static_cast<std::uint32_t>(texte_.size() - 1);
}

// The check uses >= 0, so an equal key also clears the flag: duplicates must go through the sort
// and merge in ordne.
void FieldValueStore::anhaengen(const Eintrag& eintrag)
{
    // Values come mostly in order: an entry behind the last one keeps the table ordered.
    if (eintraegeGeordnet_ && !eintraege_.empty() &&
        vergleiche(eintraege_.back().schluessel, eintrag.schluessel, ueberlauf_) >= 0)
        eintraegeGeordnet_ = false;
    eintraege_.push_back(eintrag);
    // Any append invalidates the hash table; the next lookup rebuilds it via ordne.
    bereicheAktuell_ = false;
    merkePfad(*eintrag.schluessel.pfad);
}

// Runs lazily from the lookups; with the table still in arrival order only the hash table is
// rebuilt.
void FieldValueStore::ordne() const
{
    if (bereicheAktuell_)
        return;
    if (eintraegeGeordnet_) {
        ordneBereiche();
        return;
    }
    const std::vector<int>& ueberlauf = ueberlauf_;
    // stable_sort keeps arrival order among equal keys, so the merge below sees the earliest entry
    // of a key first. Example: A(kFeld), A(kWert "5"), A(kWert "6") become one A with kFeld|kWert
    // and the text "5".
    std::stable_sort(eintraege_.begin(), eintraege_.end(), [&ueberlauf](const Eintrag& a, const Eintrag& b) {
        return vergleiche(a.schluessel, b.schluessel, ueberlauf) < 0;
    });
    // The entries of one key become one; the first value and the first external name stay.
    std::size_t ziel = 0;
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const Eintrag& e = eintraege_[i];
        // ziel is the write position of the compacted table; an entry whose key equals the last
        // kept one is folded into it instead of copied.
        if (ziel > 0 && vergleiche(eintraege_[ziel - 1].schluessel, e.schluessel, ueberlauf) == 0) {
            Eintrag& z = eintraege_[ziel - 1];
            if (!(z.art & kWert) && (e.art & kWert)) {
                z.extern_ = e.extern_;
                z.intern = e.intern;
            }
            if (!(z.art & kQuelle) && (e.art & kQuelle)) {
                z.feldId = e.feldId;
                z.datenUsb = e.datenUsb;
            }
            z.art |= e.art;
            continue;
        }
        eintraege_[ziel++] = e;
    }
    eintraege_.resize(ziel);
    eintraegeGeordnet_ = true;
    ordneBereiche();
}

// Table size is the smallest power of two from 16 up that is at least twice the entry count, so at
// most half the slots are full and every probe run ends at an empty slot. Example: 20 entries give
// 16, 32, then 64 slots.
void FieldValueStore::ordneBereiche() const
{
    std::size_t groesse = 16;
    while (groesse < 2 * eintraege_.size())
        groesse *= 2;
    punkte_.assign(groesse, 0);
    const std::size_t maske = groesse - 1;
    const std::string* pfad = nullptr;
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const WertSchluessel& s = eintraege_[i].schluessel;
        // Sorted entries of one path sit together; comparing the interned path pointer computes
        // the path key once per run.
        if (s.pfad != pfad) {
            pfad = s.pfad;
            k = pfadSchluessel(*pfad);
        }
        std::size_t platz = static_cast<std::size_t>(punktHash(k, s.usb, s.daten(ueberlauf_), s.anzahl)) & maske;
        // Linear probing; slots hold entry position plus one, so 0 marks an empty slot.
        while (punkte_[platz] != 0)
            platz = (platz + 1) & maske;
        punkte_[platz] = static_cast<std::uint32_t>(i + 1);
    }
    bereicheAktuell_ = true;
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                              const std::string& intern)
{
    // When both texts are equal the text is stored once and both positions name it.
    const std::uint32_t e = behalteText(extern_);
    addWert(identifier, e, extern_ == intern ? e : behalteText(intern));
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, std::uint32_t extern_, std::uint32_t intern)
{
    const std::string& pfad = identifier.getPath();
    // Looks up the path name, largest sub-area, uniqueness and index-field flag in the metadata;
    // the overload with FeldAuskunft avoids most of these lookups.
    const bool indexFeld = meta_->isIndexFeld(pfad);
    addWert(identifier, extern_, intern, meta_->getPfadName(pfad), meta_->getMaxUsb(pfad),
            meta_->hasMetaFeldEindeutig(pfad), indexFeld);
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                              const std::string& intern, const FeldAuskunft& feld)
{
    // The index-field flag is taken from the description when it carries one, else from the
    // metadata; feld is passed as true, so the last index counts as a row.
    const bool indexFeld = feld.indexFeldBekannt ? feld.indexFeld : meta_->isIndexFeld(identifier.getPath());
    const std::uint32_t e = behalteText(extern_);
    addWert(identifier, e, extern_ == intern ? e : behalteText(intern), *feld.pfadName, feld.maxUsb, true,
            indexFeld);
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, std::uint32_t extern_, std::uint32_t intern,
                              const std::string& pfadName, int maxUsb, bool feld, bool indexFeld)
{
    const IndexVector& indices = identifier.getIndices();
    // Extents, form instances and the group instance index are updated before the entry is
    // appended, with the internal text.
    erfasseWert(identifier.getUsbIndex(), indices.data(), indices.size(), texte_[intern], pfadName, maxUsb, feld,
                indexFeld);
    anhaengen(Eintrag{schluesselVon(identifier), nullptr, 0, extern_, intern, kWert});
}

void FieldValueStore::addAkzeptiertenWert(const WertSchluessel& schluessel, const std::vector<int>& ueberlauf,
                                          int usb, std::string extern_, std::string intern, const FeldAuskunft& feld,
                                          const std::string* feldId)
{
    const bool gleich = extern_ == intern;
    // gleich is taken before the moves, which leave the strings unspecified.
    const std::uint32_t e = behalteText(std::move(extern_));
    addAkzeptiertenWert(schluessel, ueberlauf, usb, e, gleich ? e : behalteText(std::move(intern)), feld, feldId);
}

void FieldValueStore::addAkzeptiertenWert(const WertSchluessel& schluessel, const std::vector<int>& ueberlauf,
                                          int usb, std::uint32_t extern_, std::uint32_t intern,
                                          const FeldAuskunft& feld, const std::string* feldId)
{
    // The incoming key's indices are read through the caller's overflow vector; the stored key is
    // rebuilt against this store's ueberlauf_ with the given internal usb, while the key's own usb
    // is kept as datenUsb for the external name.
    const int* ind = schluessel.daten(ueberlauf);
    const std::size_t n = schluessel.anzahl;
    const bool indexFeld = feld.indexFeldBekannt ? feld.indexFeld : meta_->isIndexFeld(*schluessel.pfad);
    erfasseWert(usb, ind, n, texte_[intern], *feld.pfadName, feld.maxUsb, true, indexFeld);
    Eintrag eintrag{WertSchluessel::aus(*schluessel.pfad, usb, ind, n, ueberlauf_), nullptr, 0, extern_, intern,
                    kWert};
    if (feldId != nullptr) {
        // Present as the data named it, and so are its enclosing group instances.
        eintrag.art |= kFeld | kQuelle;
        eintrag.feldId = feldId;
        eintrag.datenUsb = schluessel.usb;
        alleExternenAktuell_ = false;
        // A description made by hand may lack the length (0 also for a group at the top).
        addVorfahren(*feld.pfadName, feld.gruppenLaenge != 0 ? feld.gruppenLaenge : gruppenLaenge(*feld.pfadName),
                     usb, ind, n);
        if (indexFeld)
            gruppenInstanzIndex_.recordIndexField(
                RtInternalIdentifier(*schluessel.pfad, IndexVector(ind, ind + n), usb));
    }
    anhaengen(eintrag);
}

void FieldValueStore::erfasseWert(int usb, const int* ind, std::size_t n, const std::string& intern,
                                  const std::string& pfadName, int maxUsb, bool feld, bool indexFeld)
{
    // Every value feeds the group instance index first, then the extents.
    gruppenInstanzIndex_.recordValue(ind, n, intern, pfadName, indexFeld);
    erfasseAusdehnung(usb, ind, n, feld);
    // A maximum sub-area of -2 leaves hatUsb_ unchanged; any other value marks the store as having
    // sub-areas, which getUsbAnzahl needs.
    if (maxUsb != -2)
        hatUsb_ = true;
    // Values without indices have no form instance to record.
    if (n == 0)
        return;
    // The form id: the first component of the path name (rtpfad::formular).
    std::string_view form(pfadName);
    // Example: "/F1/G/x" loses the part up to the first slash, "F1/G/x", and is cut at the next
    // slash, giving "F1"; a name without a slash stays whole.
    const std::size_t erster = form.find('/');
    if (erster != std::string_view::npos) {
        form.remove_prefix(erster + 1);
        form = form.substr(0, form.find('/'));
    }
    // letzteForm_ views a key of formInstanzen_, whose nodes do not move, so the cached pointer
    // stays valid; the same form, usb and first index as the last value need no insert.
    if (letzteFormInstanzen_ != nullptr && form == letzteForm_) {
        if (usb == letzteFormUsb_ && ind[0] == letzteFormInstanz_)
            return;
    } else {
        auto instanzen = formInstanzen_.find(form);
        if (instanzen == formInstanzen_.end()) {
            instanzen = formInstanzen_.emplace(std::string(form), FormInstanzen()).first;
            // A new form makes the lookup table of getFormInstanzen stale; clearing it makes that
            // method rebuild it.
            formTabelle_.clear();
        }
        letzteForm_ = std::string_view(instanzen->first);
        letzteFormInstanzen_ = &instanzen->second;
    }
    (*letzteFormInstanzen_)[usb].insert(ind[0]);
    letzteFormUsb_ = usb;
    letzteFormInstanz_ = ind[0];
}

void FieldValueStore::erfasseAusdehnung(int usb, const int* ind, std::size_t n, bool feld)
{
    // Example: a field with indices {2,3,7} raises maxZeile_ to at least 7 and the first two
    // levels to at least 2 and 3; a container's indices all count as levels.
    std::size_t ebenen = n;
    if (feld && n > 0) {
        // The last index of a field is its row, apart from the instance levels.
        maxZeile_ = std::max(maxZeile_, ind[n - 1]);
        ebenen = n - 1;
    }
    if (maxIndexJeEbene_.size() < ebenen)
        maxIndexJeEbene_.resize(ebenen, 1);
    for (std::size_t k = 0; k < ebenen; ++k)
        maxIndexJeEbene_[k] = std::max(maxIndexJeEbene_[k], ind[k]);
    maxUsb_ = std::max(maxUsb_, usb);
    // The index prefixes record all n indices, row included, for the data filter of the walks.
    indexPraefixe_.record(usb, ind, n);
}

// Length of the enclosing group's path name: "/A/B/x" gives 4 ("/A/B"), "/x" gives 0, and a name
// without a slash its full length.
std::size_t FieldValueStore::gruppenLaenge(const std::string& pfadName)
{
    const std::size_t schraegstrich = pfadName.rfind('/');
    return schraegstrich == std::string::npos ? pfadName.size() : schraegstrich;
}

void FieldValueStore::addVorfahren(const std::string& pfadName, std::size_t laenge, int usb, const int* ind,
                                   std::size_t n)
{
    // The group instance drops the last index (the row of a field); with one index or none all are
    // kept.
    const std::size_t behalten = n > 1 ? n - 1 : n;
    // Length 0 means no enclosing group, so nothing is recorded.
    if (laenge == 0)
        return;
    // istEs compares the cheap parts first and the path bytes last.
    const auto istEs = [&](const RtInternalIdentifier& gruppe) {
        const std::string& pfad = gruppe.getPath();
        return pfad.size() == laenge && gruppe.getUsbIndex() == usb && gruppe.getIndices().size() == behalten &&
               std::equal(ind, ind + behalten, gruppe.getIndices().begin()) &&
               std::memcmp(pfad.data(), pfadName.data(), laenge) == 0;
    };
    // The values of one group instance mostly come close together: when the nearest enclosing
    // instance is one of those of the last few values, or met before at all, it and every
    // instance around it are recorded (nothing is ever removed).
    for (const RtInternalIdentifier* letzter : letzteVorfahren_)
        if (letzter != nullptr && istEs(*letzter))
            return;
    // The group's path, sub-area and indices.
    std::uint64_t h = PfadHash()(std::string_view(pfadName.data(), laenge)) ^ static_cast<std::uint32_t>(usb);
    // The hash folds usb and the kept indices into the path hash by multiply and xor.
    for (std::size_t i = 0; i < behalten; ++i)
        h = (h ^ static_cast<std::uint32_t>(ind[i])) * 0x100000001B3ULL;
    auto bekannt = naechsteVorfahren_.find(h);
    // The hash map keeps only one group per hash; on a collision with another group the lookup
    // falls through to the set insert below, which still finds or adds the right instance.
    if (bekannt != naechsteVorfahren_.end() && istEs(*bekannt->second)) {
        letzteVorfahren_[naechsterVorfahr_] = bekannt->second;
        naechsterVorfahr_ = (naechsterVorfahr_ + 1) % letzteVorfahren_.size();
        return;
    }
    RtInternalIdentifier naechster(pfadName.substr(0, laenge), IndexVector(ind, ind + behalten), usb);
    // The group path is recorded before the insert so the path filter of the group reads knows it.
    merkeGruppe(naechster.getPath());
    const auto eingefuegt = vorhandeneGruppen_.insert(std::move(naechster));
    const RtInternalIdentifier* gruppe = &*eingefuegt.first;
    if (bekannt == naechsteVorfahren_.end())
        naechsteVorfahren_.emplace(h, gruppe);
    letzteVorfahren_[naechsterVorfahr_] = gruppe;
    naechsterVorfahr_ = (naechsterVorfahr_ + 1) % letzteVorfahren_.size();
    // An instance already in the set has all its ancestors there too, so the ancestor walk is
    // needed only for a new one.
    if (!eingefuegt.second)
        return;
    for (boost::optional<RtInternalIdentifier> vorfahr = gruppe->parent(gruppe->getPath()); vorfahr;
         vorfahr = vorfahr->parent(vorfahr->getPath())) {
        merkeGruppe(vorfahr->getPath());
        // The walk stops at the first ancestor already present, keeping the rule that every
        // recorded group has its ancestors recorded.
        if (!vorhandeneGruppen_.insert(*vorfahr).second)
            break;
    }
}

void FieldValueStore::addVorfahren(const RtInternalIdentifier& identifier, const std::string& pfadName,
                                   std::set<RtInternalIdentifier>& gruppen)
{
    // Starts from the identifier's own enclosing group; like the walk above it stops at the first
    // ancestor already in the set.
    boost::optional<RtInternalIdentifier> vorfahr = identifier.parent(pfadName);
    while (vorfahr) {
        if (!gruppen.insert(*vorfahr).second)
            break;
        vorfahr = vorfahr->parent(vorfahr->getPath());
    }
}

void FieldValueStore::addVorhanden(const RtInternalIdentifier& identifier)
{
    addVorhanden(identifier, meta_->getPfadName(identifier.getPath()));
}

void FieldValueStore::addVorhanden(const RtInternalIdentifier& identifier, const std::string& pfadName)
{
    // A presence entry carries kFeld only; its text positions are never read, as readers require
    // kWert or kQuelle.
    anhaengen(Eintrag{schluesselVon(identifier), nullptr, 0, 0, 0, kFeld});
    const IndexVector& indices = identifier.getIndices();
    // The enclosing group instances count as present as well.
    addVorfahren(pfadName, gruppenLaenge(pfadName), identifier.getUsbIndex(), indices.data(), indices.size());
}

void FieldValueStore::addVorhandenRelevant(const RtInternalIdentifier& identifier)
{
    addVorhanden(identifier);
    // Also goes into the external set, marking the merged copy stale, and into the group instance
    // index when it is an index field.
    externeIdentifier_.insert(toExternal(identifier));
    alleExternenAktuell_ = false;
    if (meta_->isIndexFeld(identifier.getPath()))
        gruppenInstanzIndex_.recordIndexField(identifier);
}

void FieldValueStore::addRelevantMitGruppen(const RtInternalIdentifier& identifier, bool alleIndizes)
{
    const std::string pfadName = meta_->getPfadName(identifier.getPath());
    const std::size_t d = rtpfad::tiefe(pfadName);
    const IndexVector& indices = identifier.getIndices();
    // For each i with i + 2 not above the depth, the group that rtpfad::bisZumSchraegstrich gives
    // for i + 2 gets the first i + 1 indices (all of them when alleIndizes), under the
    // identifier's usb.
    for (std::size_t i = 0; i + 2 <= d; ++i) {
        std::string gruppe = rtpfad::bisZumSchraegstrich(pfadName, i + 2);
        std::size_t n = alleIndizes ? indices.size() : std::min(indices.size(), i + 1);
        relevanteFelder_[gruppe].insert(RtInternalIdentifier(
            gruppe, IndexVector(indices.begin(), indices.begin() + n), identifier.getUsbIndex()));
    }
}

void FieldValueStore::addRelevant(const RtInternalIdentifier& identifier)
{
    relevanteFelder_[identifier.getPath()].insert(identifier);
}

void FieldValueStore::markiereAlleUsb(const std::string& pfad)
{
    // Creates the path's entry when missing.
    zeilenMaxima_[pfad].alleUsb = true;
}

void FieldValueStore::markiereUngueltig(const RtInternalIdentifier& identifier)
{
    // The path bit lets readers reject most paths without a set lookup; ancestors go into
    // ungueltigeGruppen_, which isUngueltig consults when lenient.
    ungueltigeFelder_.insert(identifier);
    ungueltigePfade_.set(pfadBit(identifier.getPath()));
    addVorfahren(identifier, meta_->getPfadName(identifier.getPath()), ungueltigeGruppen_);
    // The walks narrow their rows and instances to the extents and skip
    // prefixes the data lack; a dropped value outside the extents of the
    // accepted ones would otherwise never be met, and a sum over it would
    // read as merely incomplete instead of not evaluable.
    if (meta_->hasMetaFeld(identifier.getPath())) {
        const IndexVector& indices = identifier.getIndices();
        // The last index counts as a row only for a path with a unique field.
        erfasseAusdehnung(identifier.getUsbIndex(), indices.data(), indices.size(),
                          meta_->hasMetaFeldEindeutig(identifier.getPath()));
    }
}

void FieldValueStore::uebernehmeExterneIdentifier()
{
    // The values the formal check handed over with addAkzeptiertenWert are present already.
    for (const RtExternalIdentifier& extern_ : externeIdentifier_) {
        const std::string& text = extern_.getFeldId();
        // An identifier that names nothing has been reported as unknown; it
        // cannot be present, and asking the metadata for it would throw.
        if (!meta_->hasMetaFeld(text) && !meta_->hasMetaContainer(text))
            continue;
        const std::vector<int>& ind = extern_.getIndizes();
        // The internal identifier uses the metadata's unique name and the renumbered sub-area, so
        // it matches keys made from internal identifiers.
        RtInternalIdentifier intern(meta_->getUniqueName(text), IndexVector(ind.begin(), ind.end()),
                                    extern_.getUsb());
        intern.setUsbIndex(renumbering_.toInternalUsb(intern));
        addVorhanden(intern);
        if (meta_->isIndexFeld(intern.getPath()))
            gruppenInstanzIndex_.recordIndexField(intern);
    }
}

void FieldValueStore::ergaenzeIndexfelder()
{
    // Index fields the group instance index reports as missing are supplied here.
    for (const RtInternalIdentifier& id : gruppenInstanzIndex_.fehlendeIndexfelder()) {
        // With relevant identifiers present, a missing index field is only marked present and
        // relevant, without a value.
        if (!relevanteIdentifier_.empty()) {
            addVorhandenRelevant(id);
            continue;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(id.getPath());
        // Without a format or enumeration values there is nothing to fill the field with.
        const std::vector<std::string>* werte =
            format ? boost::any_cast<std::vector<std::string>>(&format->getWert("EnumerationWerte")) : nullptr;
        if (!werte || werte->empty())
            continue; // nothing to supply it with
        // The first enumeration value becomes the internal value; the external text is its
        // conversion when a representation is set, else the same text.
        const std::string& intern = werte->front();
        std::string extern_ =
            darstellung_ ? format->convert(intern, *darstellung_, true,
                                           modus_ ? modus_->getDefdatenSteuernummer() : nullptr)
                         : intern;
        addWert(id, extern_, intern);
    }
}

std::size_t FieldValueStore::pfadBit(const std::string& pfad)
{
    // A bit shared by several paths; a set bit means only that some path with it was recorded, a
    // clear bit that none was.
    return static_cast<std::size_t>(pfadSchluessel(pfad) % kPfadBits);
}

std::size_t FieldValueStore::PfadHash::operator()(std::string_view pfad) const
{
    // The first and the last eight bytes and the length.
    const std::size_t n = pfad.size();
    std::uint64_t vorn = 0;
    std::uint64_t hinten = 0;
    if (n >= 8) {
        std::memcpy(&vorn, pfad.data(), 8);
        if (n > 8)
            std::memcpy(&hinten, pfad.data() + n - 8, 8);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            vorn |= static_cast<std::uint64_t>(static_cast<unsigned char>(pfad[i])) << (8 * i);
    }
    std::uint64_t h = (vorn * 0x9E3779B97F4A7C15ULL) ^ ((hinten + n) * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<std::size_t>(h ^ (h >> 31));
}

const FieldValueStore::Eintrag* FieldValueStore::findEintrag(const RtInternalIdentifier& identifier) const
{
    const IndexVector& indices = identifier.getIndices();
    return findEintrag(identifier.getPath(), identifier.getUsbIndex(), indices.data(), indices.size());
}

const FieldValueStore::Eintrag* FieldValueStore::findEintrag(const std::string& pfad, int usb, const int* ind,
                                                             std::size_t n) const
{
    return findEintrag(pfad, nullptr, usb, ind, n);
}

// Only this file asks for it, on the rules' reads: inline.
inline const FieldValueStore::Eintrag* FieldValueStore::findEintrag(const RtIdentifierTemplate& tmpl, int usb,
                                                                    const int* ind, std::size_t n) const
{
    if (!mayHold(tmpl))
        return nullptr;
    const std::uint64_t schluessel = tmpl.getPfadSchluessel();
    return findEintrag(tmpl.getId(), &schluessel, usb, ind, n);
}

const FieldValueStore::Eintrag* FieldValueStore::findEintrag(const std::string& pfad, const std::uint64_t* schluessel,
                                                             int usb, const int* ind, std::size_t n) const
{
    // The first read after a write sorts and indexes the table.
    if (!bereicheAktuell_)
        ordne();
    if (punkte_.empty())
        return nullptr;
    const std::size_t maske = punkte_.size() - 1;
    // With no precomputed key the path key is derived from the string, which must match what
    // ordneBereiche used.
    const std::uint64_t k = schluessel != nullptr ? *schluessel : pfadSchluessel(pfad);
    const std::vector<int>& ueberlauf = ueberlauf_;
    std::uint64_t kopf = 0;
    bool kopfBekannt = false;
    // Probing follows the same sequence as the insert; an empty slot proves the key absent, and
    // since the table is at most half full such a slot always comes.
    for (std::size_t i = static_cast<std::size_t>(punktHash(k, usb, ind, n)) & maske;; i = (i + 1) & maske) {
        const std::uint32_t platz = punkte_[i];
        if (platz == 0)
            return nullptr;
        const Eintrag& e = eintraege_[platz - 1];
        const WertSchluessel& s = e.schluessel;
        // usb, index count and indices are checked before the path, which is compared last against
        // a head value derived once per lookup.
        if (s.usb != usb || s.anzahl != n)
            continue;
        // Index by index: a few numbers, where a library compare would be a call.
        const int* a = s.daten(ueberlauf);
        std::size_t j = 0;
        while (j < n && a[j] == ind[j])
            ++j;
        if (j != n)
            continue;
        if (!kopfBekannt) {
            kopf = WertSchluessel::kopfVon(pfad);
            kopfBekannt = true;
        }
        if (s.hatPfad(pfad, kopf))
            return &e;
    }
}

const std::string* FieldValueStore::findWert(const RtInternalIdentifier& identifier, bool intern) const
{
    const Eintrag* eintrag = nullptr;
    // Plain identifiers pass the path filter first; identifiers with a semantic index are resolved
    // to a concrete index before the lookup.
    if (identifier.getSemanticIndex().isNone()) {
        if (!vielleichtGemerkt(identifier.getPath()))
            return nullptr;
        eintrag = findEintrag(identifier);
    } else {
        eintrag = findEintrag(resolveSemanticIndex(identifier));
    }
    // Presence-only entries have no value.
    if (eintrag == nullptr || !(eintrag->art & kWert))
        return nullptr;
    return &texte_[intern ? eintrag->intern : eintrag->extern_];
}

const std::string& FieldValueStore::getWert(const RtInternalIdentifier& identifier) const
{
    // Reads the internal value; an attribute turns it into that attribute's category text.
    return attributWert(findWert(identifier, true), identifier.getPath(), identifier.getAttribute());
}

const std::string& FieldValueStore::getWert(const RtIdentifierTemplate& tmpl, int usb, const int* ind,
                                           std::size_t n) const
{
    const std::string* wert = nullptr;
    const Eintrag* eintrag = findEintrag(tmpl, usb, ind, n);
    // Reads the internal text.
    if (eintrag != nullptr && (eintrag->art & kWert))
        wert = &texte_[eintrag->intern];
    return attributWert(wert, tmpl.getId(), tmpl.getAttribute());
}

// Every miss returns leererText_, a member, so the returned reference outlives the call.
const std::string& FieldValueStore::attributWert(const std::string* wert, const std::string& pfad,
                                                 const std::string& attribut) const
{
    if (!wert)
        return leererText_;
    if (attribut.empty())
        return *wert;
    const IFormatDefinition* format = meta_->getFormatDefinition(pfad);
    if (!format)
        return leererText_;
    // The format's category table maps a value to its attributes' texts; a missing table, value or
    // attribute yields the empty text.
    const KategorieWerte* kategorien =
        boost::any_cast<KategorieWerte>(&format->getWert("EnumerationCategoryValues"));
    if (!kategorien)
        return leererText_;
    auto gefunden = kategorien->find(*wert);
    if (gefunden == kategorien->end())
        return leererText_;
    auto eintrag = gefunden->second.find(attribut);
    return eintrag == gefunden->second.end() ? leererText_ : eintrag->second;
}

const std::string& FieldValueStore::getExternerWert(const RtInternalIdentifier& identifier) const
{
    const std::string* wert = findWert(identifier, false);
    return wert ? *wert : leererText_;
}

bool FieldValueStore::hasWert(const RtInternalIdentifier& identifier) const
{
    return findWert(identifier, true) != nullptr;
}

bool FieldValueStore::isVorhanden(const RtInternalIdentifier& identifier, bool auchGruppen) const
{
    // Only kFeld entries count as present; with auchGruppen a present group instance counts too.
    if (!vielleichtGemerkt(identifier.getPath()))
        return false;
    const Eintrag* eintrag = findEintrag(identifier);
    if (eintrag != nullptr && (eintrag->art & kFeld))
        return true;
    return auchGruppen && vorhandeneGruppen_.count(identifier) > 0;
}

bool FieldValueStore::hatWertOderIstVorhanden(const RtInternalIdentifier& identifier) const
{
    // Both path bit sets are checked before the lookups, one bit computed once.
    const std::size_t bit = pfadBit(identifier.getPath());
    if (!gemerktePfade_.test(bit))
        return false;
    const Eintrag* eintrag = findEintrag(identifier);
    if (eintrag != nullptr && (eintrag->art & (kWert | kFeld)))
        return true;
    return gruppenPfade_.test(bit) && vorhandeneGruppen_.count(identifier) > 0;
}

bool FieldValueStore::hatWertOderIstVorhanden(const RtIdentifierTemplate& tmpl, int usb, const int* ind,
                                              std::size_t n) const
{
    if (!mayHold(tmpl))
        return false;
    const Eintrag* eintrag = findEintrag(tmpl, usb, ind, n);
    if (eintrag != nullptr && (eintrag->art & (kWert | kFeld)))
        return true;
    // The group set is searched only when a group of a path with this bit was recorded.
    if (!gruppenPfade_.test(static_cast<std::size_t>(tmpl.getPfadSchluessel() % kPfadBits)))
        return false;
    return vorhandeneGruppen_.count(RtInternalIdentifier(tmpl.getId(), IndexVector(ind, ind + n), usb)) > 0;
}

bool FieldValueStore::isUngueltig(const RtInternalIdentifier& identifier, bool lenient) const
{
    // A strict check sees only the field itself; lenient also sees invalid groups and any invalid
    // ancestor.
    if (ungueltigeFelder_.count(identifier))
        return true;
    if (!lenient || ungueltigeGruppen_.empty())
        return false;
    if (ungueltigeGruppen_.count(identifier))
        return true;
    // Names the metadata lacks have no path name to walk from, so they count as valid.
    if (!meta_->hasMetaFeld(identifier.getPath()) && !meta_->hasMetaContainer(identifier.getPath()))
        return false;
    boost::optional<RtInternalIdentifier> vorfahr = identifier.parent(meta_->getPfadName(identifier.getPath()));
    while (vorfahr) {
        if (ungueltigeGruppen_.count(*vorfahr))
            return true;
        vorfahr = vorfahr->parent(vorfahr->getPath());
    }
    return false;
}

namespace {

// The first sixteen bytes of a form's name as two numbers, zero-filled.
void formWoerter(std::string_view name, std::uint64_t& vorn, std::uint64_t& hinten)
{
    // Bytes 8 to 15 fill hinten; names longer than 16 bytes share their words with others, so
    // getFormInstanzen compares them in full.
    vorn = 0;
    hinten = 0;
    const std::size_t n = name.size();
    if (n >= 8) {
        std::memcpy(&vorn, name.data(), 8);
        for (std::size_t i = 8; i < n && i < 16; ++i)
            hinten |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * (i - 8));
    } else {
        for (std::size_t i = 0; i < n; ++i)
            vorn |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    }
}

std::size_t formHash(std::uint64_t vorn, std::uint64_t hinten, std::size_t laenge)
{
    // Same mix as PfadHash, folded with a 32-bit shift.
    std::uint64_t h = (vorn * 0x9E3779B97F4A7C15ULL) ^ ((hinten + laenge) * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<std::size_t>(h ^ (h >> 32));
}

} // namespace

void FieldValueStore::baueFormTabelle() const
{
    std::size_t groesse = 16;
    // Sized like the value table: a power of two from 16 with at most half the slots full.
    while (groesse < 2 * formInstanzen_.size())
        groesse *= 2;
    formTabelle_.assign(groesse, FormPlatz{0, 0, 0, nullptr, nullptr});
    for (const auto& [name, instanzen] : formInstanzen_) {
        // The slot points at the map's key and instances; map nodes do not move, and a new form
        // clears this table.
        FormPlatz platz{0, 0, name.size(), &name, &instanzen};
        formWoerter(name, platz.vorn, platz.hinten);
        std::size_t i = formHash(platz.vorn, platz.hinten, platz.laenge) & (groesse - 1);
        while (formTabelle_[i].instanzen != nullptr)
            i = (i + 1) & (groesse - 1);
        formTabelle_[i] = platz;
    }
}

const FieldValueStore::FormInstanzen* FieldValueStore::getFormInstanzen(std::string_view form) const
{
    // The rules ask for forms again and again, most often for ones the declaration lacks.
    if (formTabelle_.empty())
        baueFormTabelle();
    std::uint64_t vorn;
    std::uint64_t hinten;
    formWoerter(form, vorn, hinten);
    const std::size_t maske = formTabelle_.size() - 1;
    for (std::size_t i = formHash(vorn, hinten, form.size()) & maske;; i = (i + 1) & maske) {
        const FormPlatz& platz = formTabelle_[i];
        if (platz.instanzen == nullptr)
            return nullptr;
        // Names up to 16 bytes are decided by words and length alone; longer ones need the string
        // compare.
        if (platz.vorn == vorn && platz.hinten == hinten && platz.laenge == form.size() &&
            (form.size() <= 16 || std::string_view(*platz.name) == form))
            return platz.instanzen;
    }
}

bool FieldValueStore::hasFormInstanzen(const std::string& form) const
{
    const FormInstanzen* instanzen = getFormInstanzen(form);
    // A form with an empty instance map counts as absent.
    return instanzen && !instanzen->empty();
}

int FieldValueStore::getInstanzAnzahl(const std::string& form, int usb) const
{
    const FormInstanzen* instanzen = getFormInstanzen(form);
    if (!instanzen)
        return 0;
    auto found = instanzen->find(usb);
    // The count is the number of distinct first indices recorded for the form under this sub-area.
    return found == instanzen->end() ? 0 : static_cast<int>(found->second.size());
}

int FieldValueStore::getUsbAnzahl() const
{
    // Without any sub-area the count is 0; with usb index field names it is the renumbering's
    // count, else the largest sub-area seen.
    if (!hatUsb_)
        return 0;
    if (!meta_->getUsbIndexFeldnamen().empty())
        return static_cast<int>(renumbering_.anzahl());
    return maxUsb_;
}

int FieldValueStore::getMaxIndex(std::size_t level) const
{
    // Level 0 is the sub-area; level k reads the extent of index k - 1, and levels never recorded
    // answer 1.
    if (level == 0)
        return maxUsb_;
    return level - 1 < maxIndexJeEbene_.size() ? maxIndexJeEbene_[level - 1] : 1;
}

bool FieldValueStore::isAlleUsb(const std::string& pfad) const
{
    auto found = zeilenMaxima_.find(pfad);
    return found != zeilenMaxima_.end() && found->second.alleUsb;
}

std::string FieldValueStore::getSchluesselText(const SemanticIndex& semanticIndex) const
{
    // A reference key takes the referenced field's value; a literal key is its own text.
    if (semanticIndex.isReference())
        return getWert(*semanticIndex.getReference());
    return semanticIndex.getKey();
}

int FieldValueStore::getInstanzFuerSchluessel(const std::string& pfad, const std::string& key) const
{
    // A top-level group: the path is prefixed with a slash and there are no parent indices.
    return gruppenInstanzIndex_.instanceForKey("/" + pfad, IndexVector(), key);
}

RtExternalIdentifier FieldValueStore::toExternal(const RtInternalIdentifier& identifier) const
{
    // A semantic index is resolved first so the external name carries concrete indices.
    if (!identifier.getSemanticIndex().isNone())
        return toExternal(resolveSemanticIndex(identifier));
    const IndexVector& indices = identifier.getIndices();
    return RtExternalIdentifier(meta_->getPfadName(identifier.getPath()),
                                std::vector<int>(indices.begin(), indices.end()),
                                renumbering_.toDatenUsb(identifier));
}

RtInternalIdentifier FieldValueStore::resolveSemanticIndex(const RtInternalIdentifier& identifier) const
{
    if (identifier.getSemanticIndex().isNone())
        return identifier;
    const IndexVector& indices = identifier.getIndices();
    // -4 marks the index the key resolves; only the first such position is replaced.
    auto wildcard = std::find(indices.begin(), indices.end(), -4);
    RtInternalIdentifier result(identifier);
    result.clearSemanticIndex();
    // Without such a position the identifier only loses its semantic index.
    if (wildcard == indices.end())
        return result;
    std::size_t p = static_cast<std::size_t>(wildcard - indices.begin());
    // The group is the path name prefix for position p + 2, and its parent indices are those
    // before the marked one.
    std::string gruppe = rtpfad::bisZumSchraegstrich(meta_->getPfadName(identifier.getPath()), p + 2);
    IndexVector aufgeloest(indices);
    aufgeloest[p] = gruppenInstanzIndex_.instanceForKey(
        gruppe, IndexVector(indices.begin(), wildcard), getSchluesselText(identifier.getSemanticIndex()));
    result.setIndices(aufgeloest);
    return result;
}

std::vector<std::string> FieldValueStore::keysAt(const std::vector<std::string>& gruppen,
                                                 const IndexVector& werte) const
{
    std::set<std::string> keys;
    for (const std::string& g : gruppen) {
        std::vector<long> maxima = meta_->getMaxIndicesContainer(g);
        IndexVector parent;
        // Parent indices skip werte[0]: a level whose maximum is 1 gets 1, else the matching later
        // value or 0. Example: maxima {1,5,9} with werte {u,2,3} give parent {1,3}.
        for (std::size_t j = 0; j + 1 < maxima.size(); ++j)
            parent.push_back(maxima[j] == 1 ? 1 : (j + 1 < werte.size() ? werte[j + 1] : 0));
        if (const GroupInstanceIndex::Schluessel* s = gruppenInstanzIndex_.keysAt(g, parent))
            for (const auto& eintrag : *s)
                keys.insert(eintrag.first);
    }
    // The set sorts the keys of all groups and drops duplicates.
    return std::vector<std::string>(keys.begin(), keys.end());
}

bool FieldValueStore::isUniqueIndexValue(const RtInternalIdentifier& identifier) const
{
    return gruppenInstanzIndex_.isUniqueIndexValue(identifier);
}

IApplikationsBed* FieldValueStore::getApplikationsBedingung(const std::string& name) const
{
    auto found = applikationsBedingungen_.find(name);
    return found == applikationsBedingungen_.end() ? nullptr : found->second;
}

void FieldValueStore::collectExterneIdentifier(IIdentifierSet& ziel) const
{
    if (!alleExternenAktuell_) {
        // The rebuild sorts and merges first, so each source entry is listed once with its data
        // name, indices and data usb.
        ordne();
        alleExternen_ = externeIdentifier_;
        for (const Eintrag& e : eintraege_) {
            if (!(e.art & kQuelle))
                continue;
            const int* ind = e.schluessel.daten(ueberlauf_);
            alleExternen_.emplace(*e.feldId, std::vector<int>(ind, ind + e.schluessel.anzahl), e.datenUsb);
        }
        alleExternenAktuell_ = true;
    }
    // The pointers refer to alleExternen_ and stay valid only until the next rebuild.
    for (const RtExternalIdentifier& id : alleExternen_)
        ziel.insert(&id);
}

} // namespace varnokrules_35_0

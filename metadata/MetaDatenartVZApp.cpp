/*
 * Builds a data kind's metadata either from generated record tables (header, null-terminated field
 * and rule chunks, a container table, optional precomputed index tables) or, for a source data
 * kind, from a description plus field chunks, and answers keyed queries about it. The first
 * constructor runs its steps in a fixed order: collect field records, build the container tree and
 * forms, place fields into a fixed-size block and attach them to containers, then attach rules,
 * because each step looks up what the one before it built. Path and id lookups either bind the
 * generator's index tables or fill their own with trageEin. getWert and getWertParams dispatch
 * keys to the find, sort, mandatory-field and transfer operations, and the destructor tears
 * everything down in reverse build order.
 */
#include "metadata/MetaDatenartVZApp.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "metadata/IXMLReader.h"
#include "metadata/IXMLWriter.h"
#include "metadata/MetaContainer.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaFeld.h"
#include "metadata/MetaRegel.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/QuelldatenartBeschreibung.h"
#include "metadata/Sorter.h"

namespace varnokrules_35_0 {

namespace {

// Null C strings from the generated tables become empty strings.
std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// The classic locale keeps group separators out of the digits, so 12345 always prints as "12345".
std::string dezimal(long zahl) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << zahl;
    return out.str();
}

// The text before the last "/" (empty for a one-component path such as "/ESt1A").
std::string vorLetztem(const std::string& pfad) {
    const auto slash = pfad.rfind('/');
    return slash == std::string::npos ? std::string() : pfad.substr(0, slash);
}

// The text between the leading "/" and the next "/": the form id of a path.
std::string ersteKomponente(const std::string& pfad) {
    const std::size_t start = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    const std::size_t ende = pfad.find('/', start);
    return pfad.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
}

// Requires exactly one parameter holding a std::string; the returned reference points into params
// and stays valid only as long as the caller's vector.
const std::string& einParameterText(const std::vector<boost::any>& params, const char* fehlertext) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    const std::string* t = boost::any_cast<std::string>(&params[0]);
    if (t == nullptr) {
        throw std::runtime_error(fehlertext);
    }
    return *t;
}

// Returns the mapped pointer, or nullptr when the key is absent; M's mapped type must be a
// pointer.
template <typename M>
typename M::mapped_type finde(const M& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

// When index is given, its precomputed lookup tables are bound instead of being built, and they
// must match the records in number. The key set kept at the end depends on whether the kind is a
// source kind and whether it takes part in a transfer.
MetaDatenartVZApp::MetaDatenartVZApp(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks,
                                     const GenRegelRecord* const* regelChunks,
                                     const GenContainerRecord* containerTabelle, FormatFabrik fabrik,
                                     const GenIndexRecord* index)
    : entity_(MetaKey::datenartSchluessel()) {
    quelldatenart_ = kopf->quelldatenart;
    uebernahmeFlag_ = kopf->uebernahme;
    feldnamenEindeutig_ = kopf->feldnamenEindeutig;
    // Only the year comes from the header; month and day are January 1.
    ergaenzungsDatum_ = boost::gregorian::date(static_cast<unsigned short>(kopf->vzFuerDatumsErgaenzung), 1, 1);

    // The name is application, data kind, then either the year (when vzBasiert is set) or the
    // application version, then the rule version, joined by "_".
    name_ = text(kopf->anwendung) + "_" + text(kopf->datenart) + "_" +
            (kopf->vzBasiert ? dezimal(kopf->vz) : text(kopf->appVersion)) + "_" + text(kopf->vrVersion);

    sammleFeldRecords(feldChunks);
    // This check needs the collected field records, so it runs after sammleFeldRecords; a
    // container count mismatch is checked in baueContainer.
    if (index != nullptr && (index->anzahlFelder != static_cast<int>(feldRecords_.size()) ||
                             index->feldContainer == nullptr)) {
        throw std::invalid_argument("Die Suchtabellen passen nicht zu den Feldern der Datenart");
    }
    baueContainer(containerTabelle, index);
    entity_.setWert(MetaKey::EncodingUTF8, kopf->encodingUtf8);
    baueFelder(kopf, fabrik, index);

    // Needs the fields, so it runs after baueFelder. Only the last path component of each form's
    // USB index field is kept, and a path that finds no field stores a null field pointer.
    for (MetaContainer* form : vordruckeIntern_) {
        const std::string usbFeld = form->getUsbIndexFeldName();
        if (!usbFeld.empty()) {
            usbIndexFeldnamen_.push_back(usbFeld.substr(usbFeld.rfind('/') + 1));
            form->setWert(MetaKey::USBIndexFeld, feldAn(feldNachPfad(usbFeld)));
        }
    }

    // Rules are attached to containers looked up by path, so the container tree must exist first.
    baueRegeln(regelChunks);

    // The header's condition list is a null-terminated array of C strings, and a null list means
    // none.
    for (const char* const* b = kopf->applikationsBedingungen; b != nullptr && *b != nullptr; ++b) {
        applikationsBedingungen_.insert(*b);
    }
    SortInfo sortInfo;
    // Entries end at a null key and their field lists at a null field name; sortOrder 0 is
    // ascending, any other value descending.
    for (const GenSortInfoRecord* e = kopf->sortInfo; e != nullptr && e->key != nullptr; ++e) {
        auto& felder = sortInfo[e->key];
        for (const GenSortFeldRecord* p = e->felder; p != nullptr && p->feldName != nullptr; ++p) {
            felder.emplace_back(p->feldName, SortOrder(p->sortOrder == 0 ? SortOrder_def::ASCENDING
                                                                         : SortOrder_def::DESCENDING));
        }
    }

    // Runs after all fields and rules are attached to their containers.
    for (const auto& c : containerBesitz_) {
        c->publishLists();
    }

    entity_.setWert(MetaKey::Datenart, text(kopf->datenart));
    entity_.setWert(MetaKey::LangName, text(kopf->langName));
    if (kopf->vz != 0) {
        entity_.setWert(MetaKey::VZ, dezimal(kopf->vz));
    }
    if (kopf->appVersion != nullptr && *kopf->appVersion != '\0') {
        entity_.setWert(MetaKey::AppVersion, text(kopf->appVersion));
    }
    entity_.setWert(MetaKey::VZbasiert, kopf->vzBasiert);
    entity_.setWert(MetaKey::VZFuerDatumsErgaenzung, ergaenzungsDatum_);
    entity_.setWert(MetaKey::Anwendung, text(kopf->anwendung));
    entity_.setWert(MetaKey::Version, text(kopf->version));
    entity_.setWert(MetaKey::BranchUrsprung, text(kopf->branchUrsprung));
    entity_.setWert(MetaKey::VRVersion, text(kopf->vrVersion));
    entity_.setWert(MetaKey::Dezimaltrenner, kopf->dezimaltrenner);
    entity_.setWert(MetaKey::ContainerListe, vordrucke_);
    entity_.setWert(MetaKey::ApplikationsBedingungen, applikationsBedingungen_);
    entity_.setWert(MetaKey::IndexFields, indexFelder_);
    entity_.setWert(MetaKey::SortInfo, sortInfo);
    if (kopf->maxAnzahlUsb != -1) {
        entity_.setWert(MetaKey::MaxAnzahlUSB, static_cast<long>(kopf->maxAnzahlUsb));
    }
    entity_.setWert(MetaKey::VRServletname, text(kopf->vrServletname));
    entity_.setWert(MetaKey::VRHostname, text(kopf->vrHostname));
    entity_.setWert(MetaKey::Feldnamen_Eindeutig, kopf->feldnamenEindeutig);
    entity_.setWert(MetaKey::Teilgenerierung, kopf->teilgenerierung);
    entity_.setWert(MetaKey::MitOberflaeche, kopf->mitOberflaeche);
    entity_.setWert(MetaKey::Jahressteuer, kopf->jahressteuer);
    entity_.setWert(MetaKey::XMLReader, static_cast<const IXMLReader*>(nullptr));
    entity_.setWert(MetaKey::XMLWriter, static_cast<const IXMLWriter*>(nullptr));

    // The validation keeps pointers to usbIndexFeldnamen_ and ergaenzungsDatum_, which is why the
    // destructor resets it first.
    validierung_.reset(new MetaDataValidierungIntern(this, kopf->dezimaltrenner, &usbIndexFeldnamen_, kopf->vz,
                                                     &ergaenzungsDatum_, quelldatenart_));

    // A kind that is not a source kind loses the two source-only mapping keys; if it also has no
    // transfer flag, it loses the three transfer keys as well.
    unterstuetzteSchluessel_ = MetaKey::datenartSchluessel().alle();
    if (!quelldatenart_) {
        unterstuetzteSchluessel_.erase(MetaKey::ZuordnungReferenzierteQuellfelder);
        unterstuetzteSchluessel_.erase(MetaKey::ZuordnungBenoetigteZielFelder);
        if (!uebernahmeFlag_) {
            unterstuetzteSchluessel_.erase(MetaKey::QuellDatenarten);
            unterstuetzteSchluessel_.erase(MetaKey::ZielDatenart);
            unterstuetzteSchluessel_.erase(MetaKey::ZuordnungEinfuelldaten);
        }
    }
}

// Builds a source data kind: fields only, without containers or rules, with its own id and path
// tables. Fields are made without maximum indices (the false passed to neu).
MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung,
                                     const IMetaDatenartVZApp* zielMetadaten, const IUebernahmeDefinition* uebernahme,
                                     const GenFeldRecord* const* feldChunks, FormatFabrik fabrik)
    : entity_(MetaKey::datenartSchluessel()), uebernahme_(uebernahme) {
    quelldatenart_ = true;
    uebernahmeFlag_ = false;
    ergaenzungsDatum_ = boost::gregorian::date(2000, 1, 1);
    entity_.setWert(MetaKey::EncodingUTF8, beschreibung.isUtf8());
    sammleFeldRecords(feldChunks);
    // The block is sized once; neu throws if more fields arrive than were reserved.
    felder_.reserviere(feldRecords_.size());
    felderNachPfad_.bereite(feldRecords_.size());
    felderNachId_.bereite(feldRecords_.size());
    for (std::size_t p = 0; p < feldRecords_.size(); ++p) {
        const GenFeldRecord* r = feldRecords_[p];
        felder_.neu(this, r, fabrik, false);
        const int position = static_cast<int>(p);
        felderNachId_.trageEin(r->uniqueName != nullptr ? r->uniqueName : "", position,
                               [this](int q) { return idText(feldRecords_[q]); });
        felderNachPfad_.trageEin(r->pfadName, position, [this](int q) { return feldRecords_[q]->pfadName; });
    }
    entity_.setWert(MetaKey::Datenart, beschreibung.getName());
    entity_.setWert(MetaKey::LangName, beschreibung.getLangName());
    if (beschreibung.getVZ() != 0) {
        entity_.setWert(MetaKey::VZ, dezimal(beschreibung.getVZ()));
    }
    entity_.setWert(MetaKey::AppVersion, beschreibung.getAppVersion());
    entity_.setWert(MetaKey::VZbasiert, beschreibung.isVZbasiert());
    entity_.setWert(MetaKey::Version, beschreibung.getVersion());
    entity_.setWert(MetaKey::BranchUrsprung, beschreibung.getBranchUrsprung());
    entity_.setWert(MetaKey::Dezimaltrenner, beschreibung.getDezimaltrenner());
    entity_.setWert(MetaKey::ZuordnungReferenzierteQuellfelder, beschreibung.getReferenzierteFelder());
    // Application and rule-server values are copied from the target kind only when one is given;
    // ZielDatenart is set even when it is null.
    if (zielMetadaten != nullptr) {
        for (const std::string* key : {&MetaKey::Anwendung, &MetaKey::VRVersion, &MetaKey::VRHostname,
                                       &MetaKey::VRServletname}) {
            entity_.setWert(*key, zielMetadaten->getWert(*key));
        }
    }
    entity_.setWert(MetaKey::ZielDatenart, zielMetadaten);
    for (const std::string* key : {&MetaKey::Feldnamen_Eindeutig, &MetaKey::MitOberflaeche,
                                   &MetaKey::Teilgenerierung, &MetaKey::Jahressteuer}) {
        entity_.setWert(*key, false);
    }
    entity_.setWert(MetaKey::XMLReader, static_cast<const IXMLReader*>(nullptr));
    entity_.setWert(MetaKey::XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    validierung_.reset(new MetaDataValidierungIntern(this, beschreibung.getDezimaltrenner(), &usbIndexFeldnamen_,
                                                     beschreibung.getVZ(), &ergaenzungsDatum_, true));
    unterstuetzteSchluessel_ = MetaKey::datenartSchluessel().alle();
}

// Chunks form a null-terminated array, and each chunk ends at a record with a null path.
// nummernSindPositionen_ is cleared as soon as one internal number differs from its position. For
// numbers 0, 1, 5, the third one differs, so a map {0→0, 1→1, 5→2} is built and findFeldByNummer
// uses it instead of indexing directly.
void MetaDatenartVZApp::sammleFeldRecords(const GenFeldRecord* const* feldChunks) {
    for (const GenFeldRecord* const* chunk = feldChunks; chunk != nullptr && *chunk != nullptr; ++chunk) {
        for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            if (r->interneNummer != static_cast<int>(feldRecords_.size())) {
                nummernSindPositionen_ = false;
            }
            feldRecords_.push_back(r);
        }
    }
    if (!nummernSindPositionen_) {
        for (std::size_t p = 0; p < feldRecords_.size(); ++p) {
            positionNachNummer_[feldRecords_[p]->interneNummer] = static_cast<int>(p);
        }
    }
}

// Without index tables, a top-level container (one path component) becomes a form registered under
// that component, and every other container is attached to the container at its parent path.
// Afterwards each container is mapped to the form under its first component. A form id that no
// top-level container defines throws invalid_argument.
void MetaDatenartVZApp::baueContainer(const GenContainerRecord* tabelle, const GenIndexRecord* index) {
    for (const GenContainerRecord* r = tabelle; r != nullptr && r->pfadName != nullptr; ++r) {
        containerRecords_.push_back(r);
    }
    const std::size_t anzahl = containerRecords_.size();
    if (index != nullptr && index->anzahlContainer != static_cast<int>(anzahl)) {
        throw std::invalid_argument("Die Suchtabellen passen nicht zu den Containern der Datenart");
    }
    containerBesitz_.reserve(anzahl);
    if (index != nullptr) {
        containerNachPfad_.binde(index->containerNachPfad, index->containerSlots);
        // The bound tables belong to the generated index; only the tables built in the else branch
        // are owned here.
        containerVordruck_ = index->containerVordruck;
    } else {
        containerNachPfad_.bereite(anzahl);
        eigeneContainerVordruck_.assign(anzahl, -1);
    }
    const auto pfadText = [this](int q) { return containerRecords_[q]->pfadName; };
    for (std::size_t i = 0; i < anzahl; ++i) {
        const GenContainerRecord* r = containerRecords_[i];
        containerBesitz_.emplace_back(new MetaContainer(r));
        MetaContainer* neu = containerBesitz_.back().get();
        int eltern = -1;
        if (index != nullptr) {
            eltern = index->containerEltern[i];
        } else {
            // Without the generator's tables a container's parent must come before it, as the
            // ordered walk of the tables expects.
            containerNachPfad_.trageEin(r->pfadName, static_cast<int>(i), pfadText);
            const std::string pfad(r->pfadName);
            const std::string elternPfad = vorLetztem(pfad);
            if (!elternPfad.empty()) {
                eltern = containerNachPfad_.finde(elternPfad, pfadText);
                if (eltern < 0) {
                    throw std::invalid_argument("Container <" + elternPfad + "> in Regelmenge nicht definiert");
                }
            } else {
                vordruckeNachId_[ersteKomponente(pfad)] = static_cast<int>(i);
            }
        }
        // A child's maximum indices are derived from its parent, while a form starts from none.
        if (eltern >= 0) {
            MetaContainer* parent = containerBesitz_[static_cast<std::size_t>(eltern)].get();
            parent->addContainer(neu);
            neu->setMaxIndices(parent, r->maxAnzahl);
        } else {
            vordrucke_.push_back(neu);
            vordruckeIntern_.push_back(neu);
            neu->setUsbIndexFeldName(text(r->usbIndexFeld));
            neu->setMaxIndices(nullptr, r->maxAnzahl);
        }
        // One container with a non-empty index-field list is enough to set the flag for the whole
        // kind.
        if (r->indexFelder != nullptr && *r->indexFelder != '\0') {
            indexFelder_ = true;
        }
    }
    if (index == nullptr) {
        // The form of every container: the form under the first component of its path.
        for (std::size_t i = 0; i < anzahl; ++i) {
            const std::string id = ersteKomponente(containerRecords_[i]->pfadName);
            const auto form = vordruckeNachId_.find(id);
            if (form == vordruckeNachId_.end()) {
                throw std::invalid_argument("Container </" + id + "> in Regelmenge nicht definiert");
            }
            eigeneContainerVordruck_[i] = form->second;
        }
        // From here on containerVordruck_ points into the owned vector, which must not be resized
        // afterwards.
        containerVordruck_ = eigeneContainerVordruck_.data();
    }
}

// Creates each field in the block, attaches it to its parent container and collects mandatory
// fields. Without index tables, it also fills the id and path tables and checks that the field's
// form and container exist. When field names must be unique and some path was entered twice,
// eindeutigePosition_ maps every position to the position its path finally resolves to.
void MetaDatenartVZApp::baueFelder(const GenHeaderRecord* kopf, FormatFabrik fabrik, const GenIndexRecord* index) {
    const std::size_t anzahl = feldRecords_.size();
    felder_.reserviere(anzahl);
    const auto pfadText = [this](int q) { return feldRecords_[q]->pfadName; };
    const auto idTextAn = [this](int q) { return idText(feldRecords_[q]); };
    if (index != nullptr) {
        felderNachPfad_.binde(index->felderNachPfad, index->feldSlots);
        felderNachId_.binde(index->felderNachId, index->feldSlots);
        feldContainer_ = index->feldContainer;
    } else {
        felderNachPfad_.bereite(anzahl);
        felderNachId_.bereite(anzahl);
        eigeneFeldContainer_.assign(anzahl, -1);
    }
    bool pfadDoppelt = false;
    // Per form: fields with a mandatory or form-mandatory list, and whether it has fields at all.
    std::vector<std::vector<int>> pflichtKandidaten(containerRecords_.size());
    std::vector<bool> mitFeldern(containerRecords_.size(), false);
    for (std::size_t p = 0; p < anzahl; ++p) {
        const GenFeldRecord* r = feldRecords_[p];
        const int position = static_cast<int>(p);
        int eltern;
        if (index != nullptr) {
            eltern = index->feldContainer[p];
        } else {
            const std::string pfad(r->pfadName);
            formPosition(pfad);  // the form must exist before the field's container is looked at
            const std::string elternPfad = vorLetztem(pfad);
            eltern = containerNachPfad_.finde(elternPfad, [this](int q) { return containerRecords_[q]->pfadName; });
            if (eltern < 0) {
                throw std::invalid_argument("Container <" + elternPfad + "> in Regelmenge nicht definiert");
            }
            eigeneFeldContainer_[p] = eltern;
            felderNachId_.trageEin(idTextAn(position), position, idTextAn);
            // The insertion comes before the "||" so it runs for every field even after a
            // duplicate has been seen.
            pfadDoppelt = felderNachPfad_.trageEin(r->pfadName, position, pfadText) || pfadDoppelt;
        }
        MetaFeld& feld = felder_.neu(this, r, fabrik, true);
        containerBesitz_[static_cast<std::size_t>(eltern)]->addFeld(&feld, r->pfadName);
        if (r->globalPflicht) {
            globalePflichtfelder_.push_back(&feld);
        }
        // pflichtKandidaten and mitFeldern are indexed by the container position of the field's
        // form.
        const int form = containerVordruck_[eltern];
        mitFeldern[static_cast<std::size_t>(form)] = true;
        if ((r->anzahlPflicht > 0 && r->pflicht != nullptr) ||
            (r->anzahlVordruckPflicht > 0 && r->vordruckPflicht != nullptr)) {
            pflichtKandidaten[static_cast<std::size_t>(form)].push_back(position);
        }
    }
    if (index == nullptr) {
        feldContainer_ = eigeneFeldContainer_.data();
        if (kopf->feldnamenEindeutig && pfadDoppelt) {
            // The unique name of a field yields the field that its path finally holds.
            eindeutigePosition_.resize(anzahl);
            for (std::size_t p = 0; p < anzahl; ++p) {
                eindeutigePosition_[p] = felderNachPfad_.finde(feldRecords_[p]->pfadName, pfadText);
            }
        }
    }
    bauePflichtlisten(pflichtKandidaten, mitFeldern);
}

// Forms are visited in id order through a std::map, and each form's candidates in field order.
// Fields with a mandatory list are appended to the global list after those marked globalPflicht in
// baueFelder. Every form with fields gets an entry in vordruckPflichtfelder_, even if it ends up
// empty.
void MetaDatenartVZApp::bauePflichtlisten(const std::vector<std::vector<int>>& kandidaten,
                                          const std::vector<bool>& mitFeldern) {
    // Forms in the order of their ids, as the mandatory-field lists are read.
    std::map<std::string, int> vordruckeNachId;
    for (std::size_t c = 0; c < containerRecords_.size(); ++c) {
        if (mitFeldern[c]) {
            vordruckeNachId.emplace(ersteKomponente(containerRecords_[c]->pfadName), static_cast<int>(c));
        }
    }
    for (const auto& vordruck : vordruckeNachId) {
        std::vector<const IMetaFeld*>& vordruckPflicht = vordruckPflichtfelder_[vordruck.first];
        for (int p : kandidaten[static_cast<std::size_t>(vordruck.second)]) {
            const GenFeldRecord* r = feldRecords_[static_cast<std::size_t>(p)];
            if (r->anzahlPflicht > 0 && r->pflicht != nullptr) {
                globalePflichtfelder_.push_back(feldAn(p));
            }
            if (r->anzahlVordruckPflicht > 0 && r->vordruckPflicht != nullptr) {
                vordruckPflicht.push_back(feldAn(p));
            }
        }
    }
}

// container() throws when a rule's parent container is missing. A later rule with the same name or
// path replaces the earlier one in the maps, while every rule still stays owned and attached.
void MetaDatenartVZApp::baueRegeln(const GenRegelRecord* const* regelChunks) {
    for (const GenRegelRecord* const* chunk = regelChunks; chunk != nullptr && *chunk != nullptr; ++chunk) {
        for (const GenRegelRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            const std::string pfad(r->pfadName);
            MetaContainer* eltern = container(vorLetztem(pfad));
            regelnBesitz_.emplace_back(new MetaRegel(this, r));
            MetaRegel* regel = regelnBesitz_.back().get();
            regelnNachName_[text(r->name)] = regel;
            regelnNachPfad_[pfad] = regel;
            eltern->addRegel(regel);
        }
    }
}

MetaContainer* MetaDatenartVZApp::container(const std::string& pfad) const {
    const int c = containerNachPfad(pfad);
    if (c < 0) {
        // The generator guarantees every parent; a table without it is unusable, not half-built.
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return containerBesitz_[static_cast<std::size_t>(c)].get();
}

// Throws when the first path component names no form registered by baueContainer.
int MetaDatenartVZApp::formPosition(const std::string& pfad) const {
    const std::string id = ersteKomponente(pfad);
    const auto form = vordruckeNachId_.find(id);
    if (form == vordruckeNachId_.end()) {
        throw std::invalid_argument("Container </" + id + "> in Regelmenge nicht definiert");
    }
    return form->second;
}

const char* MetaDatenartVZApp::idText(const GenFeldRecord* r) { return r->uniqueName != nullptr ? r->uniqueName : ""; }

// Any negative position, as returned by failed lookups, maps to a null field.
const IMetaFeld* MetaDatenartVZApp::feldAn(int position) const {
    return position < 0 ? nullptr : &felder_[static_cast<std::size_t>(position)];
}

int MetaDatenartVZApp::feldNachId(const std::string& id) const {
    return felderNachId_.finde(id, [this](int q) { return idText(feldRecords_[q]); });
}

int MetaDatenartVZApp::feldNachPfad(const std::string& pfad) const {
    return felderNachPfad_.finde(pfad, [this](int q) { return feldRecords_[q]->pfadName; });
}

int MetaDatenartVZApp::containerNachPfad(const std::string& pfad) const {
    return containerNachPfad_.finde(pfad, [this](int q) { return containerRecords_[q]->pfadName; });
}

// A record value of -1 becomes -2, the value used elsewhere for "no USB limit".
int MetaDatenartVZApp::usbDerForm(int form) const {
    const int maxUsb = containerRecords_[static_cast<std::size_t>(form)]->maxUsb;
    return maxUsb != -1 ? maxUsb : -2;
}

// Destroys and frees any earlier contents first, then allocates raw storage for exactly anzahl
// fields; nothing is constructed until neu.
void MetaDatenartVZApp::FeldBlock::reserviere(std::size_t anzahl) {
    leere();
    felder_ = std::allocator<MetaFeld>().allocate(anzahl);
    platz_ = anzahl;
}

MetaFeld& MetaDatenartVZApp::FeldBlock::neu(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record,
                                            FormatFabrik fabrik, bool maxIndices) {
    if (anzahl_ == platz_) {
        throw std::logic_error("Feldblock ist voll");
    }
    // Placement new constructs in the next free slot, so addresses of earlier fields never move
    // and the pointers handed to containers stay valid.
    MetaFeld* feld = new (&felder_[anzahl_]) MetaFeld(datenart, record, fabrik, maxIndices, MetaFeld::BeiBedarf{});
    ++anzahl_;
    return *feld;
}

// Destroys constructed fields in reverse order and then frees the storage; calling it again on an
// empty block does nothing.
void MetaDatenartVZApp::FeldBlock::leere() {
    while (anzahl_ > 0) {
        felder_[--anzahl_].~MetaFeld();
    }
    if (felder_ != nullptr) {
        std::allocator<MetaFeld>().deallocate(felder_, platz_);
    }
    felder_ = nullptr;
    platz_ = 0;
}

MetaFeld& MetaDatenartVZApp::FeldBlock::operator[](std::size_t i) const { return felder_[i]; }

// Maps a field pointer back to its slot only if it lies inside the constructed range, so a field
// from another kind yields -1.
int MetaDatenartVZApp::FeldBlock::position(const IMetaFeld* feld) const {
    const auto* f = static_cast<const void*>(feld);
    if (anzahl_ == 0 || f < static_cast<const void*>(felder_) || f >= static_cast<const void*>(felder_ + anzahl_)) {
        return -1;
    }
    return static_cast<int>(static_cast<const MetaFeld*>(feld) - felder_);
}

// Reader and writer stored in the entity are owned here. The rest is torn down in reverse build
// order: validation, rules, fields, containers.
MetaDatenartVZApp::~MetaDatenartVZApp() {
    if (const auto* r = boost::any_cast<const IXMLReader*>(&entity_.getWert(MetaKey::XMLReader))) {
        delete *r;
    }
    if (const auto* w = boost::any_cast<const IXMLWriter*>(&entity_.getWert(MetaKey::XMLWriter))) {
        delete *w;
    }
    validierung_.reset();
    regelnBesitz_.clear();
    felder_.leere();
    containerBesitz_.clear();
}

const std::set<std::string>& MetaDatenartVZApp::getSchluessel() const { return unterstuetzteSchluessel_; }

const std::string& MetaDatenartVZApp::getName() const { return name_; }

bool MetaDatenartVZApp::isFlag5() const { return false; }

// Keys that need a parameter are refused with a hint to use getWertParams. The
// referenced-source-fields key is allowed only on source metadata with a transfer definition.
const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    static const char* const mitParameter[][2] = {
        {"MetaContainer", "KEY_MetaContainer"}, {"MetaRegel", "KEY_MetaRegel"}, {"MetaFeld", "KEY_MetaFeld"},
        {"MetaFeldEindeutig", "KEY_MetaFeldUnique"}, {"SortedData", "KEY_SortedData"}};
    for (const auto& p : mitParameter) {
        if (key == p[0]) {
            throw std::runtime_error(std::string("Fuer den Schluessel '") + p[1] +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
    if (key == MetaKey::ZuordnungReferenzierteQuellfelder) {
        checkQuelldatenart(key);
    }
    return entity_.getWert(key);
}

// Parameterised keys go to their handlers. The two mapping keys first require source metadata, and
// any other key falls back to getWert, which ignores params.
boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == MetaKey::MetaFeld) {
        return findFeld(einParameterText(params, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."));
    }
    if (key == MetaKey::MetaRegel) {
        return findRegel(einParameterText(params, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."));
    }
    if (key == MetaKey::MetaContainer) {
        return findContainer(
            einParameterText(params, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."));
    }
    if (key == MetaKey::MetaFeldEindeutig) {
        return findFeldEindeutig(
            einParameterText(params, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."));
    }
    if (key == MetaKey::SortedData) {
        return sortiereDaten(params);
    }
    if (key == MetaKey::PflichtFelder) {
        return pflichtFelder(params);
    }
    if (key == MetaKey::ZuordnungEinfuelldaten) {
        checkQuelldatenart(key);
        return einfuelldaten(params);
    }
    if (key == MetaKey::ZuordnungBenoetigteZielFelder) {
        checkQuelldatenart(key);
        return benoetigteZielFelder(params);
    }
    if (key == MetaKey::EinfuelldatenAusVorjahr) {
        return einfuelldatenAusDaten(params, true);
    }
    if (key == MetaKey::DatenuebernahmeInnerhalbVonVZ) {
        return einfuelldatenAusDaten(params, false);
    }
    return getWert(key);
}

// Needs data and a result and accepts an optional logger as a third parameter; the sorted data is
// returned as const IDaten*.
boost::any MetaDatenartVZApp::sortiereDaten(const std::vector<boost::any>& params) const {
    if (params.size() < 2) {
        throw std::runtime_error("To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
                                 "Additionally an optional Logger can be specified.");
    }
    IDaten* const* daten = boost::any_cast<IDaten*>(&params[0]);
    if (daten == nullptr) {
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    }
    IErgebnis* const* ergebnis = boost::any_cast<IErgebnis*>(&params[1]);
    if (ergebnis == nullptr) {
        throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
    }
    ILogger* logger = nullptr;
    if (params.size() > 2) {
        ILogger* const* l = boost::any_cast<ILogger*>(&params[2]);
        if (l == nullptr) {
            throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
        }
        logger = *l;
    }
    StandardSorter sorter(validierung_.get());
    return static_cast<const IDaten*>(sorter.sort(*daten, *ergebnis, logger));
}

void MetaDatenartVZApp::setAdditivPflichtfeld(const std::vector<MetaLokalePflichtInfo>& regeln) {
    entity_.setWert(MetaKey::AdditivPflichtfeld, regeln);
}

// Takes ownership of the reader and deletes the previous one unless it is the same pointer, so
// setting the same reader twice leaves it alive.
void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    const auto* alt = boost::any_cast<const IXMLReader*>(&entity_.getWert(MetaKey::XMLReader));
    if (alt != nullptr && *alt != reader) {
        delete *alt;
    }
    entity_.setWert(MetaKey::XMLReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    const auto* alt = boost::any_cast<const IXMLWriter*>(&entity_.getWert(MetaKey::XMLWriter));
    if (alt != nullptr && *alt != writer) {
        delete *alt;
    }
    entity_.setWert(MetaKey::XMLWriter, writer);
}

const IMetaFeld* MetaDatenartVZApp::findFeldByNummer(int nummer) const {
    if (nummernSindPositionen_) {
        return nummer >= 0 && static_cast<std::size_t>(nummer) < felder_.size() ? feldAn(nummer) : nullptr;
    }
    const auto it = positionNachNummer_.find(nummer);
    return it == positionNachNummer_.end() ? nullptr : feldAn(it->second);
}

// A leading "/" marks a path; anything else, including the empty string, is looked up as an id.
const IMetaFeld* MetaDatenartVZApp::findFeld(const std::string& name) const {
    return feldAn(!name.empty() && name[0] == '/' ? feldNachPfad(name) : feldNachId(name));
}

// When unique names are enforced and duplicates were found, the id's position is redirected to the
// field its path finally resolves to.
const IMetaFeld* MetaDatenartVZApp::findFeldEindeutig(const std::string& uniqueName) const {
    const int p = feldNachId(uniqueName);
    if (p >= 0 && feldnamenEindeutig_ && !eindeutigePosition_.empty()) {
        return feldAn(eindeutigePosition_[static_cast<std::size_t>(p)]);
    }
    return feldAn(p);
}

const IMetaContainer* MetaDatenartVZApp::findContainer(const std::string& pfad) const {
    const int c = containerNachPfad(pfad);
    return c < 0 ? nullptr : containerBesitz_[static_cast<std::size_t>(c)].get();
}

// Paths are tried before names, so a name that equals some rule's path yields that rule.
const IMetaRegel* MetaDatenartVZApp::findRegel(const std::string& name) const {
    const IMetaRegel* r = finde(regelnNachPfad_, name);
    return r != nullptr ? r : finde(regelnNachName_, name);
}

IFormatDefinition* MetaDatenartVZApp::findFormat(const std::string& feldId) const {
    const int p = feldNachId(feldId);
    return p < 0 ? nullptr : felder_[static_cast<std::size_t>(p)].getFormatDefinition();
}

// Without a field-to-container table the answer is -2. Otherwise the name is tried as a field id,
// then as a container path, each giving the USB limit of its form.
int MetaDatenartVZApp::maxUsb(const std::string& name) const {
    if (feldContainer_ == nullptr) {
        return -2;
    }
    const int p = feldNachId(name);
    if (p >= 0) {
        return usbDerForm(containerVordruck_[feldContainer_[p]]);
    }
    const int c = containerNachPfad(name);
    return c >= 0 ? usbDerForm(containerVordruck_[c]) : -2;
}

MetaDatenartVZApp::FeldDaten MetaDatenartVZApp::feldDaten(const std::string& uniqueName) const {
    const int p = feldNachId(uniqueName);
    if (p < 0) {
        FeldDaten daten;
        daten.maxUsb = maxUsb(uniqueName);
        return daten;
    }
    return feldDatenAn(p);
}

// Sets uniqueName to point at the string held in the field's value, or to null when no field is
// found. A field without a string unique name throws bad_any_cast. If the name is an id equal to
// its own unique name, the position is reused instead of being looked up again.
MetaDatenartVZApp::FeldDaten MetaDatenartVZApp::feldDatenNachName(const std::string& name,
                                                                  const std::string*& uniqueName) const {
    const bool pfad = !name.empty() && name[0] == '/';
    const int p = pfad ? feldNachPfad(name) : feldNachId(name);
    uniqueName = nullptr;
    if (p < 0) {
        return FeldDaten();
    }
    const auto* eindeutig =
        boost::any_cast<std::string>(&felder_[static_cast<std::size_t>(p)].getWert(MetaKey::UniqueName));
    if (eindeutig == nullptr) {
        throw boost::bad_any_cast();
    }
    uniqueName = eindeutig;
    // An id that is its own unique name is found at the same place again.
    return !pfad && *eindeutig == name ? feldDatenAn(p) : feldDaten(*eindeutig);
}

// Paths give positions 0..n-1 and ids n..2n-1, so the two kinds of name never share a number; with
// 10 fields, id position 3 gives 13.
int MetaDatenartVZApp::feldPlatz(const std::string& name) const {
    if (!name.empty() && name[0] == '/') {
        return feldNachPfad(name);
    }
    const int p = feldNachId(name);
    return p < 0 ? -1 : p + static_cast<int>(feldRecords_.size());
}

MetaDatenartVZApp::FeldDaten MetaDatenartVZApp::feldDatenAn(int p) const {
    FeldDaten daten;
    const auto position = static_cast<std::size_t>(p);
    daten.eindeutig = feldnamenEindeutig_ && !eindeutigePosition_.empty() ? feldAn(eindeutigePosition_[position])
                                                                           : feldAn(p);
    daten.maxUsb = feldContainer_ == nullptr ? -2 : usbDerForm(containerVordruck_[feldContainer_[p]]);
    daten.format = felder_[position].getFormatDefinition();
    return daten;
}

int MetaDatenartVZApp::maxZeile(const std::string& feldId) const {
    if (feldContainer_ == nullptr) {
        return 0;
    }
    const int p = feldNachId(feldId);
    return p >= 0 ? feldRecords_[static_cast<std::size_t>(p)]->maxZeile : 0;
}

// A field outside this kind's block gives kKeineNummer.
int MetaDatenartVZApp::interneNummer(const IMetaFeld* feld) const {
    const int p = felder_.position(feld);
    return p < 0 ? kKeineNummer : feldRecords_[static_cast<std::size_t>(p)]->interneNummer;
}

// Returns -1 when the field or its container's index list is unknown, 1 when the field is in that
// list, 0 otherwise.
int MetaDatenartVZApp::istIndexfeld(const IMetaFeld* feld) const {
    const int p = felder_.position(feld);
    if (p < 0 || feldContainer_ == nullptr) {
        return -1;
    }
    const auto* liste = boost::any_cast<const std::vector<const IMetaFeld*>*>(
        &containerBesitz_[static_cast<std::size_t>(feldContainer_[p])]->getWert(MetaKey::IndexFields));
    if (liste == nullptr || *liste == nullptr) {
        return -1;
    }
    return std::find((*liste)->begin(), (*liste)->end(), feld) != (*liste)->end() ? 1 : 0;
}

// Mappings are stored under "path;text" and returned as a copy, or as an empty map when no such
// key exists.
std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(const std::string& pfad,
                                                                       const std::string& text) const {
    const auto it = wertZuordnungen_.find(pfad + ";" + text);
    return it == wertZuordnungen_.end() ? std::map<std::string, std::string>() : it->second;
}

void MetaDatenartVZApp::checkQuelldatenart(const std::string& key) const {
    if (!quelldatenart_ || uebernahme_ == nullptr) {
        throw std::runtime_error("Der Schluessel '" + key +
                                 "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten "
                                 "aufgerufen werden.");
    }
}

MetaDataValidierungIntern* MetaDatenartVZApp::getMetaDataValidierung() const { return validierung_.get(); }

const std::vector<const IMetaFeld*>& MetaDatenartVZApp::getGlobalePflichtfelder() const {
    return globalePflichtfelder_;
}

const std::map<std::string, std::vector<const IMetaFeld*>>& MetaDatenartVZApp::getVordruckPflichtfelder() const {
    return vordruckPflichtfelder_;
}

} // namespace varnokrules_35_0

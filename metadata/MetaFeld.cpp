/*
 * Turns one generated field record into a key/value entity and answers reads of field keys, format
 * keys and values derived from them. The eager constructor fills the entity at once. The lazy one
 * leaves it to baue, which sichere runs before a read needs it; fuelleEntity makes the format
 * through the factory and copies the record into the entity. setzeMaxIndices then adds the
 * per-level index maxima and the Sachbereich/Kennzahl map. getWert routes each key to one of four
 * sources: pointers kept aside, once-computed derived values, the entity, or the format for the
 * keys istFormatSchluessel lists. getKennzahl and getSachbereich check indices against MaxIndices,
 * fold in the index field and repeated levels, and look the key up in that map.
 */
#include "metadata/MetaFeld.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "formats/IFormatDefinition.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"

namespace varnokrules_35_0 {

namespace {

// A function-local static, so text accessors can return a const reference that stays valid for the
// whole run when a value is missing or is not a string.
const std::string& leererText() {
    static const std::string leer;
    return leer;
}

// A null array gives an empty list whatever the count, and a count of zero or less gives an empty
// list too.
std::vector<unsigned long> liste(int anzahl, const int* werte) {
    std::vector<unsigned long> ergebnis;
    if (werte != nullptr) {
        for (int i = 0; i < anzahl; ++i) {
            ergebnis.push_back(static_cast<unsigned long>(werte[i]));
        }
    }
    return ergebnis;
}

// Null becomes an empty string, because constructing std::string from a null pointer is undefined.
std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// Turns a form-instance list into one flag: 0 stands for all instances, so {0} or {2,0} give true
// and {2,3} gives false.
bool enthaeltNull(const std::vector<unsigned long>& l) { return std::find(l.begin(), l.end(), 0UL) != l.end(); }

// Keys whose values the format answers; they bypass the field's own key list.
bool istFormatSchluessel(const std::string& key) {
    // Built once on first call, and C++ makes that initialisation thread-safe; lookup compares key
    // text, not key object addresses.
    static const std::unordered_set<std::string> schluessel = {
        MetaKey::MinLaenge, MetaKey::MaxLaenge, MetaKey::Feldtyp, MetaKey::Muster, MetaKey::Fehlertext,
        MetaKey::Zeilenumbruch, MetaKey::Nachkommastellen, MetaKey::MaxNachkommastellen, MetaKey::Vorzeichen,
        MetaKey::Vorkommastellen, MetaKey::NullErlaubt, MetaKey::FuehrendeNullen, MetaKey::Format,
        MetaKey::Zusatzpruefung, MetaKey::WertWahr, MetaKey::WertFalsch, MetaKey::EnumerationWerte,
        MetaKey::EnumerationOberflaechenwerte, MetaKey::TeilBekanntArt, MetaKey::EnumerationCategoryValues,
        MetaKey::NoValueValidation, MetaKey::SValue};
    return schluessel.count(key) != 0;
}

} // namespace

// The eager form fills the entity before the object can be shared and then marks it built, so
// sichere never calls baue and bauFlag_ stays unused. MaxIndices and SbKz come only from a later
// setMaxIndices.
MetaFeld::MetaFeld(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record, FormatFabrik fabrik)
    : datenart_(datenart),
      record_(record),
      fabrik_(fabrik),
      maxIndicesAusDatenart_(false),
      entity_(MetaKey::feldSchluessel()) {
    fuelleEntity();
    // The release store pairs with the acquire load in sichere: a reader that sees true also sees
    // the filled entity, format and kept-aside pointers.
    gebaut_.store(true, std::memory_order_release);
}

// The lazy form stores only the pointers; the empty BeiBedarf tag just selects this overload.
MetaFeld::MetaFeld(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record, FormatFabrik fabrik,
                   bool maxIndicesAusDatenart, BeiBedarf)
    : datenart_(datenart),
      record_(record),
      fabrik_(fabrik),
      maxIndicesAusDatenart_(maxIndicesAusDatenart),
      entity_(MetaKey::feldSchluessel()) {}

void MetaFeld::baue() const {
    // call_once makes concurrent first readers build exactly once while the others wait. gebaut_
    // is set last, so the fast path skips only after every write, including MaxIndices.
    std::call_once(bauFlag_, [this] {
        fuelleEntity();
        // Doing this inside the same once lets a lazily built field look like an eager field on
        // which setMaxIndices has already been called.
        if (maxIndicesAusDatenart_) {
            setzeMaxIndices(datenart_);
        }
        gebaut_.store(true, std::memory_order_release);
    });
}

// Needs a non-null record_ and datenart_. A null factory or a null result leaves the field without
// format, so format-key reads then give MetaEntity::leererWert and checks pass trivially.
void MetaFeld::fuelleEntity() const {
    const GenFeldRecord* record = record_;
    format_.reset(fabrik_ != nullptr ? fabrik_(record->formatArt, record->formatParameter) : nullptr);
    const std::string pfad = text(record->pfadName);
    // Name is the part after the last slash: "/F/A/Betrag" gives "Betrag", and a path with no
    // slash is its own name.
    const auto slash = pfad.rfind('/');
    entity_.setWert(MetaKey::Name, slash == std::string::npos ? pfad : pfad.substr(slash + 1));
    entity_.setWert(MetaKey::UniqueName, text(record->uniqueName));
    entity_.setWert(MetaKey::PfadName, pfad);
    entity_.setWert(MetaKey::MaxZeile, static_cast<long>(record->maxZeile));
    entity_.setWert(MetaKey::Pflichtfeld, liste(record->anzahlPflicht, record->pflicht));
    entity_.setWert(MetaKey::VordruckPflichtfeld, liste(record->anzahlVordruckPflicht, record->vordruckPflicht));
    entity_.setWert(MetaKey::Validierung, record->interneNummer);
    entity_.setWert(MetaKey::FormatKennzeichen, text(record->formatKennzeichen));
    entity_.setWert(MetaKey::EingefuegtKennzeichen, text(record->eingefuegtKennzeichen));
    entity_.setWert(MetaKey::Sonderdruck, text(record->sonderdruck));
    entity_.setWert(MetaKey::ErsteSeiteFeld, record->ersteSeiteFeld);
    entity_.setWert(MetaKey::VordruckZeilennummer, text(record->vordruckZeilennummer));
    entity_.setWert(MetaKey::DruckText, text(record->druckText));
    entity_.setWert(MetaKey::OberflaechenText, text(record->oberflaechenText));
    entity_.setWert(MetaKey::GlobalesFeld, record->globalesFeld);
    entity_.setWert(MetaKey::TransientField, record->transientField);
    entity_.setWert(MetaKey::ExplicitlyMandatory, record->explicitlyMandatory);
    // Copies the data kind's value as it is, so the entity holds whatever type the data kind
    // stores.
    entity_.setWert(MetaKey::EncodingUTF8, datenart_->getWert(MetaKey::EncodingUTF8));
    entity_.setWert(MetaKey::IndexFieldRequired4SbKzQuery, text(record->indexFieldRequired4SbKzQuery));
    // The key is written only when the record has the array; sbKzText skips the repetition step
    // when no vector<long> is found.
    if (record->sbKzRepetition != nullptr) {
        std::vector<long> ebenen;
        for (int i = 0; i < record->anzahlSbKzRepetition; ++i) {
            ebenen.push_back(record->sbKzRepetition[i]);
        }
        entity_.setWert(MetaKey::SbKzRepetition1, ebenen);
    }
    // Taken after the last write of these keys; the entity must not rewrite them afterwards, or
    // the pointers read by getWert would be stale.
    pfadNameWert_ = entity_.findeWert(MetaKey::PfadName);
    uniqueNameWert_ = entity_.findeWert(MetaKey::UniqueName);
    eingefuegtWert_ = entity_.findeWert(MetaKey::EingefuegtKennzeichen);
}

MetaFeld::~MetaFeld() = default;

const std::set<std::string>& MetaFeld::getSchluessel() const { return entity_.getSchluessel(); }

const std::string& MetaFeld::getName() const {
    sichere();
    return textWert(MetaKey::Name);
}

// A missing or non-string value gives the shared empty string instead of throwing.
const std::string& MetaFeld::textWert(const std::string& key) const {
    const std::string* t = boost::any_cast<std::string>(&entity_.getWert(key));
    return t != nullptr ? *t : leererText();
}

bool MetaFeld::istUtf8() const {
    // Reads the data kind rather than the entity copy; false unless it holds a bool true.
    const bool* b = boost::any_cast<bool>(&datenart_->getWert(MetaKey::EncodingUTF8));
    return b != nullptr && *b;
}

// Empty without a format or when Feldtyp is not text, so comparisons with "Enumeration" or
// "String" then fail.
const std::string& MetaFeld::feldtyp() const {
    if (!format_) {
        return leererText();
    }
    const std::string* t = boost::any_cast<std::string>(&format_->getWert(MetaKey::Feldtyp));
    return t != nullptr ? *t : leererText();
}

const std::vector<unsigned long>& MetaFeld::getPflichtfeldListe() const {
    sichere();
    // The dereference is unchecked and relies on fuelleEntity always storing a vector<unsigned
    // long> under this key.
    return *boost::any_cast<std::vector<unsigned long>>(&entity_.getWert(MetaKey::Pflichtfeld));
}

const std::vector<unsigned long>& MetaFeld::getVordruckPflichtfeldListe() const {
    sichere();
    return *boost::any_cast<std::vector<unsigned long>>(&entity_.getWert(MetaKey::VordruckPflichtfeld));
}

// Order matters: identity checks on the key objects come first, then derived keys compared by
// text, then entity keys, and format keys last.
const boost::any& MetaFeld::getWert(const std::string& key) const {
    sichere();
    // The path, unique name and index maxima are read for nearly every value a run checks,
    // always through the key objects themselves: answer them from the values kept aside.
    if (&key == &MetaKey::PfadName && pfadNameWert_ != nullptr) {
        return *pfadNameWert_;
    }
    if (&key == &MetaKey::UniqueName && uniqueNameWert_ != nullptr) {
        return *uniqueNameWert_;
    }
    // Until setzeMaxIndices has run, this pointer is null and the key falls through to the entity.
    if (&key == &MetaKey::MaxIndices && maxIndicesWert_ != nullptr) {
        return *maxIndicesWert_;
    }
    if (&key == &MetaKey::EingefuegtKennzeichen && eingefuegtWert_ != nullptr) {
        return *eingefuegtWert_;
    }
    // The field answers DezimalTrenner with the data kind's Dezimaltrenner value.
    if (key == MetaKey::DezimalTrenner) {
        return datenart_->getWert(MetaKey::Dezimaltrenner);
    }
    if (key == MetaKey::Name) {
        // The name is copied once into an any member, so a reference into the field can be
        // returned; getName's own sichere is then a no-op.
        std::call_once(nameFlag_, [this] { name_ = getName(); });
        return name_;
    }
    if (key == MetaKey::Pflichtfeld) {
        // Read through getWert, Pflichtfeld is a bool (true when the list contains 0), not the
        // list; getPflichtfeldListe returns the list itself.
        std::call_once(pflichtFlag_, [this] { pflicht_ = enthaeltNull(getPflichtfeldListe()); });
        return pflicht_;
    }
    if (key == MetaKey::VordruckPflichtfeld) {
        std::call_once(vordruckPflichtFlag_,
                       [this] { vordruckPflicht_ = enthaeltNull(getVordruckPflichtfeldListe()); });
        return vordruckPflicht_;
    }
    if (key == MetaKey::IndexFieldRequired4SbKzQuery) {
        // Resolves the index field by asking the data kind for the MetaFeld key with the stored
        // path text, once; an empty text is passed on as an empty string.
        std::call_once(indexFeldFlag_, [this] {
            indexFeld_ = datenart_->getWertParams(
                MetaKey::MetaFeld, {boost::any(textWert(MetaKey::IndexFieldRequired4SbKzQuery))});
        });
        return indexFeld_;
    }
    // Every key that is not a format key, including unknown ones, is left to the entity to answer
    // or reject.
    if (!istFormatSchluessel(key)) {
        return entity_.getWert(key);
    }
    // Only enumerations report categories; any other type gets an empty map rather than the
    // format's value.
    if (key == MetaKey::EnumerationCategoryValues) {
        std::call_once(kategorienFlag_, [this] {
            EnumerationKategorien kategorien;
            // feldtyp returns "Enumeration" only when a format exists, so format_ is non-null on
            // the next line.
            if (feldtyp() == "Enumeration") {
                if (const auto* k = boost::any_cast<EnumerationKategorien>(
                        &format_->getWert(MetaKey::EnumerationCategoryValues))) {
                    kategorien = *k;
                }
            }
            kategorien_ = kategorien;
        });
        return kategorien_;
    }
    // Lengths depend on the field type and are derived in laengenWert.
    if (key == MetaKey::MinLaenge || key == MetaKey::MaxLaenge) {
        return laengenWert(key);
    }
    // Remaining format keys come straight from the format, or the shared empty value without one.
    return format_ ? format_->getWert(key) : MetaEntity::leererWert();
}

const boost::any& MetaFeld::laengenWert(const std::string& key) const {
    const bool max = key == MetaKey::MaxLaenge;
    const std::string& typ = feldtyp();
    if (typ == "Enumeration") {
        // One once-flag serves both keys, because a single pass fills both the minimum and the
        // maximum.
        std::call_once(enumLaengenFlag_, [this] {
            const auto* werte =
                boost::any_cast<std::vector<std::string>>(&format_->getWert(MetaKey::EnumerationWerte));
            // Because call_once never reruns, an empty list leaves both lengths empty for good.
            if (werte == nullptr || werte->empty()) {
                return;  // no values, no lengths: both keys read as empty
            }
            // Under UTF-8, lengths count code points, so "äb" has length 2 instead of its 3 bytes.
            const bool utf8 = istUtf8();
            auto laenge = [utf8](const std::string& w) {
                return static_cast<int>(utf8 ? utf8Laenge(w) : w.size());
            };
            // Seeded with the first value: values {"J","NEIN"} give minimum 1 and maximum 4.
            int kleinste = laenge(werte->front());
            int groesste = kleinste;
            for (const auto& w : *werte) {
                kleinste = std::min(kleinste, laenge(w));
                groesste = std::max(groesste, laenge(w));
            }
            enumMinLaenge_ = kleinste;
            enumMaxLaenge_ = groesste;
        });
        return max ? enumMaxLaenge_ : enumMinLaenge_;
    }
    // String lengths come from the string format's own meta lengths, cached in textLaengenWert.
    if (typ == "String") {
        return textLaengenWert(max);
    }
    return format_ ? format_->getWert(key) : MetaEntity::leererWert();
}

// Builds first, so a lazy field has its entity and path before the maxima are computed.
void MetaFeld::setMaxIndices(const IMetaDatenartVZApp* datenart) {
    sichere();
    setzeMaxIndices(datenart);
}

void MetaFeld::setzeMaxIndices(const IMetaDatenartVZApp* datenart) const {
    const std::string& pfad = textWert(MetaKey::PfadName);
    std::vector<long> maxIndices;
    // Visits each path prefix ending before a slash, skipping position 0: "/F/A/Betrag" asks for
    // containers "/F" and "/F/A". A container that is missing or has no long MaxIndex adds no
    // entry.
    for (std::size_t pos = pfad.find('/', 1); pos != std::string::npos; pos = pfad.find('/', pos + 1)) {
        const boost::any c = datenart->getWertParams(MetaKey::MetaContainer, {boost::any(pfad.substr(0, pos))});
        const IMetaContainer* const* container = boost::any_cast<const IMetaContainer*>(&c);
        if (container != nullptr && *container != nullptr) {
            if (const long* maxIndex = boost::any_cast<long>(&(*container)->getWert(MetaKey::MaxIndex))) {
                maxIndices.push_back(*maxIndex);
            }
        }
    }
    // The field's own MaxZeile closes the list; fuelleEntity stores it as a long, so the
    // dereference holds. For example, maxima 1 and 3 with MaxZeile 5 give {1,3,5}.
    maxIndices.push_back(*boost::any_cast<long>(&entity_.getWert(MetaKey::MaxZeile)));
    entity_.setWert(MetaKey::MaxIndices, maxIndices);
    // Set after the write so getWert can answer MaxIndices from the entity's own value.
    maxIndicesWert_ = entity_.findeWert(MetaKey::MaxIndices);

    SbKzMap sbKz;
    // The loop also stops at once when the record has no entry array, whatever its count says.
    for (int e = 0; e < record_->anzahlSbKz && record_->sbKz != nullptr; ++e) {
        const GenKennzahlRecord& eintrag = record_->sbKz[e];
        std::vector<long> schluessel;
        std::size_t naechster = 0;
        // Builds one key entry per level. A level with maximum below 2 does not repeat: it gets 1
        // and uses up none of the entry's indices. With {1,3,5} and entry indices {2,4}, the key
        // is {1,2,4}.
        for (long maximum : maxIndices) {
            if (maximum < 2) {
                schluessel.push_back(1);
            } else {
                // Entries carry at most five index values; levels beyond them cannot repeat.
                schluessel.push_back(naechster < 5 ? eintrag.indizes[naechster] : -1);
                ++naechster;
            }
        }
        // A later entry with the same key overwrites an earlier one.
        sbKz[schluessel] = std::make_pair(text(eintrag.sachbereich), text(eintrag.kennzahl));
    }
    entity_.setWert(MetaKey::SbKz, sbKz);
}

boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    sichere();
    if (key == MetaKey::WertZuordnung) {
        // A missing or non-text parameter fails like any wrong any_cast.
        const boost::any& parameter = params.empty() ? MetaEntity::leererWert() : params[0];
        // Works only for a data kind built from tables; datenartIntern throws
        // std::invalid_argument otherwise.
        return datenartIntern().getWertZuordnung(textWert(MetaKey::PfadName),
                                                 boost::any_cast<const std::string&>(parameter));
    }
    if (key == MetaKey::Validierung) {
        return validierung(params);
    }
    if (key == MetaKey::WertTransformation) {
        return wertTransformation(params);
    }
    // Lengths may depend on a representation passed as parameter, which only laengeInDarstellung
    // reads.
    if (key == MetaKey::MaxLaenge || key == MetaKey::MinLaenge) {
        return laengeInDarstellung(key, params);
    }
    // Every other key ignores the parameters.
    return getWert(key);
}

const MetaDatenartVZApp& MetaFeld::datenartIntern() const {
    const auto* d = dynamic_cast<const MetaDatenartVZApp*>(datenart_);
    if (d == nullptr) {
        throw std::invalid_argument("Das Feld gehoert zu keiner aus Tabellen erzeugten Datenart.");
    }
    return *d;
}

IFormatDefinition* MetaFeld::getFormatDefinition() const {
    sichere();
    return format_.get();
}

// The form is the first path segment: "/F/A/Betrag" gives "/F", and "/F" with no second slash is
// used whole.
const IMetaContainer* MetaFeld::getVordruckContainer() const {
    sichere();
    const std::string& pfad = textWert(MetaKey::PfadName);
    if (pfad.empty()) {
        return nullptr;
    }
    const std::size_t zweiter = pfad.find('/', 1);
    const std::string formPfad = zweiter == std::string::npos ? pfad : pfad.substr(0, zweiter);
    const boost::any c = datenart_->getWertParams(MetaKey::MetaContainer, {boost::any(formPfad)});
    const IMetaContainer* const* container = boost::any_cast<const IMetaContainer*>(&c);
    // Null when the data kind's answer is not a container pointer.
    return container != nullptr ? *container : nullptr;
}

const std::string& MetaFeld::getKennzahl(const std::vector<long>& indizes, const std::string& usb) const {
    return sbKzText(indizes, usb, true);
}

const std::string& MetaFeld::getSachbereich(const std::vector<long>& indizes, const std::string& usb) const {
    return sbKzText(indizes, usb, false);
}

const std::string& MetaFeld::sbKzText(const std::vector<long>& indizes, const std::string& usb,
                                      bool kennzahl) const {
    sichere();
    // Looked up first; any answer that is not an IMetaFeld pointer means the field has no index
    // field.
    const boost::any& x = getWert(MetaKey::IndexFieldRequired4SbKzQuery);
    const IMetaFeld* const* xp = boost::any_cast<const IMetaFeld*>(&x);
    const IMetaFeld* indexFeld = xp != nullptr ? *xp : nullptr;

    const auto* maxIndices = boost::any_cast<std::vector<long>>(&entity_.getWert(MetaKey::MaxIndices));
    // Needs one index per level, each from 1 to that level's maximum: with {1,3,5}, {1,2,5} passes
    // while {1,4,1} and {2,1,1} give empty text.
    if (maxIndices == nullptr || indizes.size() != maxIndices->size()) {
        return leererText();
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] < 1 || indizes[i] > (*maxIndices)[i]) {
            return leererText();
        }
    }
    // The position is 1-based among the index field's enumeration values: {"A","B","C"} with usb
    // "B" gives 2. Without an index field, usb must be empty.
    long usbPosition = 0;
    if (indexFeld != nullptr) {
        const auto* werte = boost::any_cast<std::vector<std::string>>(&indexFeld->getWert(MetaKey::EnumerationWerte));
        if (werte == nullptr) {
            return leererText();
        }
        const auto it = std::find(werte->begin(), werte->end(), usb);
        if (it == werte->end()) {
            return leererText();
        }
        usbPosition = static_cast<long>(it - werte->begin()) + 1;
    } else if (!usb.empty()) {
        return leererText();
    }
    const auto* sbKz = boost::any_cast<SbKzMap>(&entity_.getWert(MetaKey::SbKz));
    if (sbKz == nullptr || sbKz->empty()) {
        return leererText();
    }
    std::vector<long> schluessel = indizes;
    if (indexFeld != nullptr) {
        const std::string* xPfad = boost::any_cast<std::string>(&indexFeld->getWert(MetaKey::PfadName));
        // The level is the slash count minus 2: index field "/F/A/X" has 3 slashes and replaces
        // key entry 1.
        const long ebene = xPfad != nullptr ? static_cast<long>(std::count(xPfad->begin(), xPfad->end(), '/')) - 2 : -1;
        // An index field whose path does not reach one of this field's levels cannot select one.
        if (ebene < 0 || ebene >= static_cast<long>(schluessel.size())) {
            return leererText();
        }
        schluessel[ebene] = usbPosition;
    }
    // Repeated levels are forced to 1, so every repetition finds the entry stored for index 1;
    // levels outside the key are ignored.
    if (const auto* wiederholt = boost::any_cast<std::vector<long>>(&entity_.getWert(MetaKey::SbKzRepetition1))) {
        for (long ebene : *wiederholt) {
            if (ebene >= 0 && ebene < static_cast<long>(schluessel.size())) {
                schluessel[ebene] = 1;
            }
        }
    }
    const auto it = sbKz->find(schluessel);
    if (it == sbKz->end()) {
        return leererText();
    }
    // The stored pair is (Sachbereich, Kennzahl).
    return kennzahl ? it->second.second : it->second.first;
}

} // namespace varnokrules_35_0

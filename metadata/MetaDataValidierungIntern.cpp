/*
 * Answers the validation questions about one data kind by reading keyed values from the
 * MetaDatenartVZApp it views. A key without a value of the expected type fails with bad_any_cast,
 * and an unknown container or field fails with invalid_argument. The constructor reads three
 * header flags once. The character tester and the field descriptions are built on first use and
 * shared between concurrent runs through atomics, a mutex and a once_flag. beschreibeFeld(name)
 * looks a description up by the name's address, then by its text, then by the data kind's field
 * place, and fills the faster tables as it goes.
 */
#include "metadata/MetaDataValidierungIntern.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "formats/FormatDefinitionString.h"
#include "formats/LegalCharTester.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaFeld.h"
#include "metadata/IMetaRegel.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"

namespace varnokrules_35_0 {

namespace {

// Casts a key's value; a key without a value (or of another type) fails with bad_any_cast.
template <typename T>
const T& wert(const boost::any& a) {
    // The pointer form of any_cast gives null instead of throwing, so an empty value and a value
    // of another type both end in the same exception.
    const T* t = boost::any_cast<T>(&a);
    if (t == nullptr) {
        throw boost::bad_any_cast();
    }
    return *t;
}

} // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                                                     const std::vector<std::string>* usbIndexFeldnamen, int vz,
                                                     const boost::gregorian::date* ergaenzungsDatum,
                                                     bool quelldatenart)
    : datenart_(datenart),
      dezimaltrenner_(dezimaltrenner),
      usbIndexFeldnamen_(usbIndexFeldnamen),
      vz_(vz),
      ergaenzungsDatum_(ergaenzungsDatum),
      quelldatenart_(quelldatenart) {
    // A flag is cached only when the data kind holds a bool under the key; otherwise the optional
    // stays empty and the getter asks the data kind on every call.
    if (const bool* utf8 = boost::any_cast<bool>(&datenart_->getWert(MetaKey::EncodingUTF8))) {
        utf8_ = *utf8;
    }
    if (const bool* eindeutig = boost::any_cast<bool>(&datenart_->getWert(MetaKey::Feldnamen_Eindeutig))) {
        feldnamenEindeutig_ = *eindeutig;
    }
    if (const bool* vzBasiert = boost::any_cast<bool>(&datenart_->getWert(MetaKey::VZbasiert))) {
        vzBasiert_ = *vzBasiert;
    }
}

MetaDataValidierungIntern::~MetaDataValidierungIntern() {
    // Descriptions are owned by the auskuenfte_ places alone; name entries and address slots only
    // point at them, so each description is deleted exactly once here.
    delete zeichenTester_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < auskunftPlaetze_; ++i) {
        delete auskuenfte_[i].load(std::memory_order_relaxed);
    }
    // namen_ stays null until the first beschreibeFeld(name) builds the tables; from then on there
    // are namensMaske_ + 1 slots.
    if (namen_ != nullptr) {
        for (std::size_t i = 0; i <= namensMaske_; ++i) {
            delete namen_[i].load(std::memory_order_relaxed);
        }
    }
}

// gruppenLaenge is the length of the path before its last '/': "A/B/C" gives 3, a path without '/'
// gives its whole length, and no path gives 0. ohneInhalt holds only for a string format without
// value validation.
void FeldAuskunft::ergaenze() {
    const std::size_t schraegstrich = pfadName != nullptr ? pfadName->rfind('/') : std::string::npos;
    gruppenLaenge = schraegstrich != std::string::npos ? schraegstrich : (pfadName != nullptr ? pfadName->size() : 0);
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
    ohneInhalt = text != nullptr && text->isNoValueValidation();
    const auto* typ = format != nullptr ? boost::any_cast<std::string>(&format->getWert("Feldtyp")) : nullptr;
    enumeration = typ != nullptr && *typ == "Enumeration";
}

// The old tester is deleted under the mutex and the next zeichenTester() builds one from the new
// set, so no caller may keep a tester reference across this call.
void MetaDataValidierungIntern::setZeichensatz(const Zeichensatz& zeichen) {
    if (&zeichen != &zeichensatz_) {
        std::lock_guard<std::mutex> lock(zeichenTesterMutex_);
        delete zeichenTester_.exchange(nullptr, std::memory_order_acq_rel);
        zeichensatz_ = zeichen;
    }
}

// The lock-free acquire load answers once the tester exists; under the lock the pointer is checked
// again, so two first callers build only one tester.
const LegalCharTester& MetaDataValidierungIntern::zeichenTester() const {
    if (const LegalCharTester* tester = zeichenTester_.load(std::memory_order_acquire)) {
        return *tester;
    }
    std::lock_guard<std::mutex> lock(zeichenTesterMutex_);
    const LegalCharTester* tester = zeichenTester_.load(std::memory_order_acquire);
    if (tester == nullptr) {
        tester = new LegalCharTester(zeichensatz_, isEncodingUTF8());
        zeichenTester_.store(tester, std::memory_order_release);
    }
    return *tester;
}

const Zeichensatz& MetaDataValidierungIntern::getZeichensatz() const { return zeichensatz_; }

// Both getters dereference pointers handed to the constructor, which therefore must not be null.
const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFeldnamen() const { return *usbIndexFeldnamen_; }

const boost::gregorian::date& MetaDataValidierungIntern::getVZFuerDatumsErgaenzung() const {
    return *ergaenzungsDatum_;
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return wert<std::string>(datenart_->getWert(MetaKey::Anwendung));
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return wert<std::string>(datenart_->getWert(MetaKey::Datenart));
}

bool MetaDataValidierungIntern::isVZbasiert() const {
    return vzBasiert_ ? *vzBasiert_ : wert<bool>(datenart_->getWert(MetaKey::VZbasiert));
}

bool MetaDataValidierungIntern::isEncodingUTF8() const {
    return utf8_ ? *utf8_ : wert<bool>(datenart_->getWert(MetaKey::EncodingUTF8));
}

const std::string& MetaDataValidierungIntern::getVZ() const { return wert<std::string>(datenart_->getWert(MetaKey::VZ)); }

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return wert<std::string>(datenart_->getWert(MetaKey::AppVersion));
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return wert<std::string>(datenart_->getWert(MetaKey::Version));
}

char MetaDataValidierungIntern::getDezimaltrenner() const { return dezimaltrenner_; }

// The data's year when the kind is VZ-based, otherwise the fixed 2000.
int MetaDataValidierungIntern::getErgaenzungsjahr() const { return isVZbasiert() ? vz_ : 2000; }

// Both helpers turn a missing container or field into invalid_argument naming it; getPfadName and
// isIndexFeld rely on this to report unknown names.
const IMetaEntity& MetaDataValidierungIntern::containerOderFehler(const std::string& pfad) const {
    const IMetaContainer* c = datenart_->findContainer(pfad);
    if (c == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return *c;
}

const IMetaEntity& MetaDataValidierungIntern::feldOderFehler(const std::string& uniqueName) const {
    const IMetaFeld* f = datenart_->findFeldEindeutig(uniqueName);
    if (f == nullptr) {
        throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
    }
    return *f;
}

// The name is tried as a field's unique name first, then as a container path; when it is neither,
// containerOderFehler throws.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const IMetaFeld* f = datenart_->findFeldEindeutig(name)) {
        return wert<std::string>(f->getWert(MetaKey::PfadName));
    }
    return wert<std::string>(containerOderFehler(name).getWert(MetaKey::PfadName));
}

// The field lookup accepts any name findFeld knows and maps it to the unique name, while a
// container path comes back unchanged.
const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    if (const IMetaFeld* f = datenart_->findFeld(name)) {
        return wert<std::string>(f->getWert(MetaKey::UniqueName));
    }
    if (datenart_->findContainer(name) != nullptr) {
        return name;
    }
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

bool MetaDataValidierungIntern::hasMetaFeld(const std::string& name) const {
    return datenart_->findFeld(name) != nullptr;
}

// Everything comes from one feldDatenNachName call. istIndexfeld answers 1 for yes, 0 for no and a
// negative value when the data kind cannot tell, which leaves indexFeldBekannt false. ergaenze
// runs last because it reads pfadName and format.
bool MetaDataValidierungIntern::beschreibeFeld(const std::string& name, FeldAuskunft& auskunft) const {
    const std::string* uniqueName = nullptr;
    const MetaDatenartVZApp::FeldDaten daten = datenart_->feldDatenNachName(name, uniqueName);
    if (uniqueName == nullptr || daten.eindeutig == nullptr) {
        return false;
    }
    auskunft.uniqueName = uniqueName;
    auskunft.pfadName = &wert<std::string>(daten.eindeutig->getWert(MetaKey::PfadName));
    auskunft.maxIndices = &wert<std::vector<long>>(daten.eindeutig->getWert(MetaKey::MaxIndices));
    auskunft.maxUsb = daten.maxUsb;
    auskunft.format = daten.format;
    const int indexFeld = datenart_->istIndexfeld(daten.eindeutig);
    auskunft.indexFeld = indexFeld == 1;
    auskunft.indexFeldBekannt = indexFeld >= 0;
    auskunft.ergaenze();
    return true;
}

// The length enters the seed, so names of different lengths start from different values. memcpy
// reads in host byte order, which is enough because the hash only indexes tables of this process.
std::uint64_t MetaDataValidierungIntern::namensHash(const std::string& name) {
    // Eight bytes at a time: names are paths of some forty characters.
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = (n + 1) * 0x9E3779B97F4A7C15ULL;
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    if (n > 0) {
        // The last eight bytes of a longer name (some read twice), or the few of a short one.
        std::uint64_t w = 0;
        // For example, a 13-byte name mixes bytes 0–7 in the loop and bytes 5–12 here. A 5-byte
        // name packs its five bytes into the low 40 bits of w.
        if (name.size() >= 8) {
            std::memcpy(&w, name.data() + name.size() - 8, 8);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                w = (w << 8) | static_cast<unsigned char>(p[i]);
            }
        }
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
    }
    // The final shift folds high bits into the low bits that namensMaske_ selects.
    return h ^ (h >> 29);
}

void MetaDataValidierungIntern::merkeNamen(const std::string& name, std::uint64_t hash,
                                           const FeldAuskunft* auskunft) const {
    // Every name kept has a place of its own, so the table (twice the places) never fills; the
    // count only guards against that.
    if (namensAnzahl_.fetch_add(1, std::memory_order_relaxed) >= (namensMaske_ + 1) / 2) {
        namensAnzahl_.fetch_sub(1, std::memory_order_relaxed);
        return;
    }
    auto eintrag = std::make_unique<NamensEintrag>(NamensEintrag{name, hash, auskunft});
    // Linear probing from hash & mask with wrap-around. Slots are claimed only by CAS from null,
    // so a visible entry never changes; a failed CAS loads the occupant into frei for the
    // duplicate test.
    for (std::size_t i = hash & namensMaske_;; i = (i + 1) & namensMaske_) {
        const NamensEintrag* frei = nullptr;
        if (namen_[i].compare_exchange_strong(frei, eintrag.get(), std::memory_order_acq_rel,
                                              std::memory_order_acquire)) {
            // The table now owns the entry; the destructor frees it.
            eintrag.release();
            return;
        }
        if (frei->hash == hash && frei->name == name) {
            // Another run kept the same name at the same time.
            namensAnzahl_.fetch_sub(1, std::memory_order_relaxed);
            return;
        }
    }
}

// Drops the three lowest address bits before mixing, because aligned string objects share them.
std::size_t MetaDataValidierungIntern::adressHash(const std::string* name) {
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name));
    const std::uint64_t h = (a >> 3) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void MetaDataValidierungIntern::merkeAdresse(const std::string& name, const FeldAuskunft* auskunft) const {
    // Only the description's own path and unique-name strings are keyed by address. They live as
    // long as the view, whereas a caller's temporary could be freed and its address reused for
    // another name.
    if (&name != auskunft->pfadName && &name != auskunft->uniqueName) {
        return;
    }
    if (adressAnzahl_.fetch_add(1, std::memory_order_relaxed) >= (namensMaske_ + 1) / 2) {
        adressAnzahl_.fetch_sub(1, std::memory_order_relaxed);
        return;
    }
    for (std::size_t i = adressHash(&name) & namensMaske_;; i = (i + 1) & namensMaske_) {
        const std::string* frei = nullptr;
        if (adressen_[i].name.compare_exchange_strong(frei, &name, std::memory_order_acq_rel,
                                                      std::memory_order_acquire)) {
            // The name is claimed first and the description stored after, so a reader may briefly
            // see the name with a null description; beschreibeFeld then falls back to the text
            // lookup.
            adressen_[i].auskunft.store(auskunft, std::memory_order_release);
            return;
        }
        if (frei == &name) {
            // Another run keeps the same name at the same time.
            adressAnzahl_.fetch_sub(1, std::memory_order_relaxed);
            return;
        }
    }
}

const FeldAuskunft* MetaDataValidierungIntern::beschreibeFeld(const std::string& name) const {
    if (!auskunftTabelleFertig_.load(std::memory_order_acquire)) {
        // The flag lets later calls skip call_once. The name and address tables get the smallest
        // power of two that is at least 16 and at least twice the places: 40 places need 80, so
        // 128 slots.
        std::call_once(auskunftTabelle_, [this] {
            auskunftPlaetze_ = datenart_->feldPlaetze();
            auskuenfte_.reset(new std::atomic<const FeldAuskunft*>[auskunftPlaetze_]);
            for (std::size_t i = 0; i < auskunftPlaetze_; ++i) {
                auskuenfte_[i].store(nullptr, std::memory_order_relaxed);
            }
            std::size_t slots = 16;
            while (slots < 2 * auskunftPlaetze_) {
                slots *= 2;
            }
            namen_.reset(new std::atomic<const NamensEintrag*>[slots]);
            for (std::size_t i = 0; i < slots; ++i) {
                namen_[i].store(nullptr, std::memory_order_relaxed);
            }
            // The mask works for wrap-around because slots is a power of two.
            namensMaske_ = slots - 1;
            adressen_.reset(new AdressPlatz[slots]);
            // Stored last with release, so a run that skips call_once sees all three tables
            // filled.
            auskunftTabelleFertig_.store(true, std::memory_order_release);
        });
    }
    // Fastest path: the same string object asked before. Probing stops at an empty slot, and a
    // claimed slot whose description is not yet stored falls through to the text lookup.
    for (std::size_t i = adressHash(&name) & namensMaske_;; i = (i + 1) & namensMaske_) {
        const std::string* gemerkt = adressen_[i].name.load(std::memory_order_acquire);
        if (gemerkt == &name) {
            if (const FeldAuskunft* auskunft = adressen_[i].auskunft.load(std::memory_order_acquire)) {
                return auskunft;
            }
            break;
        }
        if (gemerkt == nullptr) {
            break;
        }
    }
    // Second path: the same text from another string object; a hit is also remembered by address
    // when the string belongs to the metadata.
    const std::uint64_t hash = namensHash(name);
    for (std::size_t i = hash & namensMaske_;; i = (i + 1) & namensMaske_) {
        const NamensEintrag* eintrag = namen_[i].load(std::memory_order_acquire);
        if (eintrag == nullptr) {
            break;
        }
        if (eintrag->hash == hash && eintrag->name == name) {
            merkeAdresse(name, eintrag->auskunft);
            return eintrag->auskunft;
        }
    }
    // Slow path through the data kind's place; a negative or out-of-range place means there is no
    // such field.
    const int platz = datenart_->feldPlatz(name);
    if (platz < 0 || static_cast<std::size_t>(platz) >= auskunftPlaetze_) {
        return nullptr;
    }
    std::atomic<const FeldAuskunft*>& gemerkt = auskuenfte_[static_cast<std::size_t>(platz)];
    const FeldAuskunft* auskunft = gemerkt.load(std::memory_order_acquire);
    if (auskunft == nullptr) {
        auto neu = std::make_unique<FeldAuskunft>();
        // A failed description is not cached, so an unknown name repeats the full lookup on every
        // question.
        if (!beschreibeFeld(name, *neu)) {
            return nullptr;
        }
        // Two runs may describe the same field at once; the first description stays.
        if (gemerkt.compare_exchange_strong(auskunft, neu.get(), std::memory_order_acq_rel,
                                            std::memory_order_acquire)) {
            // On a lost race the CAS loads the winner into auskunft and neu frees its copy, so
            // both callers return the same object.
            auskunft = neu.release();
        }
    }
    // Kept by text and address even when another run built the place, so every asking text gets
    // its own fast entry.
    merkeNamen(name, hash, auskunft);
    merkeAdresse(name, auskunft);
    return auskunft;
}

bool MetaDataValidierungIntern::hasMetaContainer(const std::string& pfad) const {
    return datenart_->findContainer(pfad) != nullptr;
}

std::vector<long> MetaDataValidierungIntern::getMaxIndices(const IMetaEntity* entity) const {
    if (entity == nullptr) {
        throw std::invalid_argument("Metadatenobjekt fehlt");
    }
    // The vector is copied into the result.
    return wert<std::vector<long>>(entity->getWert(MetaKey::MaxIndices));
}

std::vector<long> MetaDataValidierungIntern::getMaxIndicesFeld(const std::string& uniqueName) const {
    return getMaxIndices(&feldOderFehler(uniqueName));
}

std::vector<long> MetaDataValidierungIntern::getMaxIndicesContainer(const std::string& pfad) const {
    return getMaxIndices(&containerOderFehler(pfad));
}

unsigned int MetaDataValidierungIntern::getInterneFeldnummer(const std::string& uniqueName) const {
    const IMetaEntity& feld = feldOderFehler(uniqueName);
    // The number of a field of the tables is in its record; asking it does not build the field.
    const int nummer = datenart_->interneNummer(static_cast<const IMetaFeld*>(&feld));
    if (nummer != MetaDatenartVZApp::kKeineNummer) {
        return static_cast<unsigned int>(nummer);
    }
    // For other fields the number is the int stored under Validierung.
    return static_cast<unsigned int>(wert<int>(feldOderFehler(uniqueName).getWert(MetaKey::Validierung)));
}

bool MetaDataValidierungIntern::isQuelldatenart() const { return quelldatenart_; }

bool MetaDataValidierungIntern::hasMetaFeldEindeutig(const std::string& uniqueName) const {
    return datenart_->findFeldEindeutig(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::isFeldnamenEindeutig() const {
    return feldnamenEindeutig_ ? *feldnamenEindeutig_ : wert<bool>(datenart_->getWert(MetaKey::Feldnamen_Eindeutig));
}

// The container's value is a pointer to its own index-field vector, so the result stays valid as
// long as the container.
const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& pfad) const {
    return wert<const std::vector<const IMetaFeld*>*>(containerOderFehler(pfad).getWert(MetaKey::IndexFields));
}

bool MetaDataValidierungIntern::isIndexFeld(const std::string& uniqueName) const {
    const IMetaFeld* feld = datenart_->findFeldEindeutig(uniqueName);
    if (feld == nullptr) {
        getPfadName(uniqueName);  // a name that is no group either is an error
        return false;
    }
    // Asked for every stored value: the data kind answers from the field's container directly.
    const int antwort = datenart_->istIndexfeld(feld);
    // Only when the data kind cannot tell is the answer derived from the field's group.
    return antwort >= 0 ? antwort == 1 : istIndexfeldDerGruppe(uniqueName, feld);
}

bool MetaDataValidierungIntern::istIndexfeldDerGruppe(const std::string& uniqueName, const IMetaFeld* feld) const {
    // The group is the path before its last '/', and a path without '/' uses the empty path:
    // "F/G/x" asks container "F/G". Membership is by pointer identity.
    const std::string& pfad = getPfadName(uniqueName);
    const auto slash = pfad.rfind('/');
    const std::vector<const IMetaFeld*>* indexFelder =
        getIndexFields(slash == std::string::npos ? std::string() : pfad.substr(0, slash));
    return std::find(indexFelder->begin(), indexFelder->end(), feld) != indexFelder->end();
}

bool MetaDataValidierungIntern::hasIndexFields() const {
    // On the data kind IndexFields holds a bool, while on a container it holds a vector pointer.
    return wert<bool>(datenart_->getWert(MetaKey::IndexFields));
}

const std::set<const RtInternalIdentifier*>& MetaDataValidierungIntern::getReferenzierteFeldIdentifier(
    const std::string& regel) const {
    const IMetaRegel* r = datenart_->findRegel(regel);
    // An unknown rule yields the empty member set instead of an error.
    if (r == nullptr) {
        return keineIdentifier_;
    }
    return wert<std::set<const RtInternalIdentifier*>>(r->getWert(MetaKey::ReferenzierteFeldIdentifierIntern));
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& name) const {
    const IMetaFeld* f = datenart_->findFeld(name);
    // An unknown name answers false instead of throwing.
    return f != nullptr && wert<bool>(f->getWert(MetaKey::ExplicitlyMandatory));
}

std::set<std::string> MetaDataValidierungIntern::getElementNamen(const std::string& pfad) const {
    // The union of the direct fields' unique names and the child containers' paths; both parts are
    // empty for an unknown path.
    std::set<std::string> namen = getFeldNamen(pfad);
    const std::set<std::string> container = getContainerPfade(pfad);
    namen.insert(container.begin(), container.end());
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getContainerPfade(const std::string& pfad) const {
    std::set<std::string> pfade;
    if (const IMetaContainer* c = datenart_->findContainer(pfad)) {
        for (const IMetaContainer* kind : wert<std::vector<const IMetaContainer*>>(c->getWert(MetaKey::ContainerListe))) {
            pfade.insert(wert<std::string>(kind->getWert(MetaKey::PfadName)));
        }
    }
    return pfade;
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const IMetaContainer* c = datenart_->findContainer(pfad)) {
        for (const IMetaFeld* feld : wert<std::vector<const IMetaFeld*>>(c->getWert(MetaKey::FelderListe))) {
            namen.insert(wert<std::string>(feld->getWert(MetaKey::UniqueName)));
        }
    }
    return namen;
}

int MetaDataValidierungIntern::getMaxUsb(const std::string& name) const { return datenart_->maxUsb(name); }

IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& feldId) const {
    return datenart_->findFormat(feldId);
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& feldId) const { return datenart_->maxZeile(feldId); }

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return wert<SortInfo>(datenart_->getWert(MetaKey::SortInfo));
}

bool MetaDataValidierungIntern::isUnbeschriebenesFeld(const std::string& feldId) const {
    // An empty block set means the table is complete, so no id counts. With blocks {"123"},
    // "1234567" counts when no field has that id, while "123456" or "12a4567" never do.
    if (feldBloecke_.empty() || feldId.size() != 7) {
        return false;
    }
    for (const char c : feldId) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return feldBloecke_.count(feldId.substr(0, 3)) != 0 && !hasMetaFeld(feldId);
}

void MetaDataValidierungIntern::setUnbeschriebeneFeldbloecke(std::set<std::string> bloecke) {
    feldBloecke_ = std::move(bloecke);
}

} // namespace varnokrules_35_0

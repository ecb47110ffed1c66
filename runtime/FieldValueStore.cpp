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
    externeIdentifier_.insert(RtExternalIdentifier(identifier));
}

void FieldValueStore::addExternenIdentifier(const IIdentifier& identifier, const FeldAuskunft& feld)
{
    // The data hand their values over in order: the end is the place of most.
    const std::size_t vorher = externeIdentifier_.size();
    const auto stelle = externeIdentifier_.emplace_hint(externeIdentifier_.end(), identifier);
    if (externeIdentifier_.size() != vorher)
        bekannteExterne_.push_back({&*stelle, feld.uniqueName, feld.pfadName, feld.indexFeld});
}

void FieldValueStore::addUnbekanntesFeld(const IIdentifier& identifier)
{
    // The first occurrence stays: the finding of an unknown path reports the
    // index count and sub-area presence of its first occurrence.
    unbekannteFelder_.emplace(identifier.getFeldId(), RtExternalIdentifier(identifier));
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                              const std::string& intern)
{
    const std::string& pfad = identifier.getPath();
    const bool indexFeld = meta_->isIndexFeld(pfad);
    addWert(identifier, extern_, intern, meta_->getPfadName(pfad), meta_->getMaxUsb(pfad),
            meta_->hasMetaFeldEindeutig(pfad), indexFeld);
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                              const std::string& intern, const FeldAuskunft& feld)
{
    const bool indexFeld = feld.indexFeldBekannt ? feld.indexFeld : meta_->isIndexFeld(identifier.getPath());
    addWert(identifier, extern_, intern, *feld.pfadName, feld.maxUsb, true, indexFeld);
}

void FieldValueStore::addWert(const RtInternalIdentifier& identifier, const std::string& extern_,
                              const std::string& intern, const std::string& pfadName, int maxUsb, bool feld,
                              bool indexFeld)
{
    gruppenInstanzIndex_.recordValue(identifier, intern, pfadName, indexFeld);
    erfasseAusdehnung(identifier, feld);
    if (maxUsb != -2)
        hatUsb_ = true;
    const IndexVector& indices = identifier.getIndices();
    if (!indices.empty()) {
        // The form id: the first component of the path name (rtpfad::formular).
        std::string_view form(pfadName);
        const std::size_t erster = form.find('/');
        if (erster != std::string_view::npos) {
            form.remove_prefix(erster + 1);
            form = form.substr(0, form.find('/'));
        }
        auto instanzen = formInstanzen_.find(form);
        if (instanzen == formInstanzen_.end())
            instanzen = formInstanzen_.emplace(std::string(form), FormInstanzen()).first;
        instanzen->second[identifier.getUsbIndex()].insert(indices[0]);
    }

    merkePfad(identifier.getPath());
    // The formal check hands its values over in order: the end is the place of most.
    werte_.emplace_hint(werte_.end(), identifier, WertPaar(extern_, intern));
}

void FieldValueStore::erfasseAusdehnung(const RtInternalIdentifier& identifier, bool feld)
{
    const IndexVector& indices = identifier.getIndices();
    std::size_t ebenen = indices.size();
    if (feld && !indices.empty()) {
        // The last index of a field is its row, apart from the instance levels.
        maxZeile_ = std::max(maxZeile_, indices.back());
        ebenen = indices.size() - 1;
    }
    for (std::size_t k = 0; k < ebenen; ++k) {
        if (maxIndexJeEbene_.size() <= k)
            maxIndexJeEbene_.resize(k + 1, 1);
        maxIndexJeEbene_[k] = std::max(maxIndexJeEbene_[k], indices[k]);
    }
    maxUsb_ = std::max(maxUsb_, identifier.getUsbIndex());
    indexPraefixe_.record(identifier);
}

void FieldValueStore::addVorfahren(const RtInternalIdentifier& identifier, const std::string& pfadName,
                                   std::set<RtInternalIdentifier>& gruppen)
{
    // The values of one group instance mostly come close together: when the nearest enclosing
    // instance is one of those of the last few values, it and every instance around it are
    // there (nothing is ever removed).
    const bool merken = &gruppen == &vorhandeneGruppen_;
    const IndexVector& indices = identifier.getIndices();
    const std::size_t behalten = indices.size() > 1 ? indices.size() - 1 : indices.size();
    const std::size_t schraegstrich = pfadName.rfind('/');
    const std::size_t laenge = schraegstrich == std::string::npos ? pfadName.size() : schraegstrich;
    if (merken) {
        for (std::size_t i = 0; i < letzteVorfahren_.size(); ++i) {
            const RtInternalIdentifier& letzter = letzteVorfahren_[i];
            const std::string& pfad = letzter.getPath();
            if (pfad.size() == laenge && laenge > 0 && letzter.getUsbIndex() == identifier.getUsbIndex() &&
                letzter.getIndices().size() == behalten &&
                std::equal(indices.begin(), indices.begin() + behalten, letzter.getIndices().begin()) &&
                std::memcmp(pfad.data(), pfadName.data(), laenge) == 0)
                return;
        }
    }
    boost::optional<RtInternalIdentifier> vorfahr = identifier.parent(pfadName);
    if (merken && vorfahr) {
        letzteVorfahren_[naechsterVorfahr_] = *vorfahr;
        naechsterVorfahr_ = (naechsterVorfahr_ + 1) % letzteVorfahren_.size();
    }
    while (vorfahr) {
        merkePfad(vorfahr->getPath());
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
    merkePfad(identifier.getPath());
    // The formal check hands its identifiers over mostly in order: the end is the place of most.
    vorhandeneFelder_.emplace_hint(vorhandeneFelder_.end(), identifier);
    addVorfahren(identifier, pfadName, vorhandeneGruppen_);
}

void FieldValueStore::addVorhandenRelevant(const RtInternalIdentifier& identifier)
{
    addVorhanden(identifier);
    externeIdentifier_.insert(toExternal(identifier));
    if (meta_->isIndexFeld(identifier.getPath()))
        gruppenInstanzIndex_.recordIndexField(identifier);
}

void FieldValueStore::addRelevantMitGruppen(const RtInternalIdentifier& identifier, bool alleIndizes)
{
    const std::string pfadName = meta_->getPfadName(identifier.getPath());
    const std::size_t d = rtpfad::tiefe(pfadName);
    const IndexVector& indices = identifier.getIndices();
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
    zeilenMaxima_[pfad].alleUsb = true;
}

void FieldValueStore::markiereUngueltig(const RtInternalIdentifier& identifier)
{
    ungueltigeFelder_.insert(identifier);
    addVorfahren(identifier, meta_->getPfadName(identifier.getPath()), ungueltigeGruppen_);
    // The walks narrow their rows and instances to the extents and skip
    // prefixes the data lack; a dropped value outside the extents of the
    // accepted ones would otherwise never be met, and a sum over it would
    // read as merely incomplete instead of not evaluable.
    if (meta_->hasMetaFeld(identifier.getPath()))
        erfasseAusdehnung(identifier, meta_->hasMetaFeldEindeutig(identifier.getPath()));
}

void FieldValueStore::uebernehmeExterneIdentifier()
{
    std::sort(bekannteExterne_.begin(), bekannteExterne_.end());
    for (const RtExternalIdentifier& extern_ : externeIdentifier_) {
        const std::vector<int>& indizes = extern_.getIndizes();
        const BekannterExterner gesucht{&extern_, nullptr, nullptr, false};
        const auto bekannt = std::lower_bound(bekannteExterne_.begin(), bekannteExterne_.end(), gesucht);
        if (bekannt != bekannteExterne_.end() && bekannt->extern_ == &extern_) {
            RtInternalIdentifier intern(*bekannt->uniqueName, IndexVector(indizes.begin(), indizes.end()),
                                        extern_.getUsb());
            intern.setUsbIndex(renumbering_.toInternalUsb(intern));
            addVorhanden(intern, *bekannt->pfadName);
            if (bekannt->indexFeld)
                gruppenInstanzIndex_.recordIndexField(intern);
            continue;
        }
        const std::string& text = extern_.getFeldId();
        // An identifier that names nothing has been reported as unknown; it
        // cannot be present, and asking the metadata for it would throw.
        if (!meta_->hasMetaFeld(text) && !meta_->hasMetaContainer(text))
            continue;
        const std::vector<int>& ind = extern_.getIndizes();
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
    for (const RtInternalIdentifier& id : gruppenInstanzIndex_.fehlendeIndexfelder()) {
        if (!relevanteIdentifier_.empty()) {
            addVorhandenRelevant(id);
            continue;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(id.getPath());
        const std::vector<std::string>* werte =
            format ? boost::any_cast<std::vector<std::string>>(&format->getWert("EnumerationWerte")) : nullptr;
        if (!werte || werte->empty())
            continue; // nothing to supply it with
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
    return static_cast<std::size_t>(pfadSchluessel(pfad) % kPfadBits);
}

const FieldValueStore::WertPaar* FieldValueStore::findWert(const RtInternalIdentifier& identifier) const
{
    if (identifier.getSemanticIndex().isNone()) {
        if (!vielleichtGemerkt(identifier.getPath()))
            return nullptr;
        auto found = werte_.find(identifier);
        return found == werte_.end() ? nullptr : &found->second;
    }
    auto found = werte_.find(resolveSemanticIndex(identifier));
    return found == werte_.end() ? nullptr : &found->second;
}

const std::string& FieldValueStore::getWert(const RtInternalIdentifier& identifier) const
{
    const WertPaar* paar = findWert(identifier);
    if (!paar)
        return leererText_;
    if (identifier.getAttribute().empty())
        return paar->second;
    const IFormatDefinition* format = meta_->getFormatDefinition(identifier.getPath());
    if (!format)
        return leererText_;
    const KategorieWerte* kategorien =
        boost::any_cast<KategorieWerte>(&format->getWert("EnumerationCategoryValues"));
    if (!kategorien)
        return leererText_;
    auto wert = kategorien->find(paar->second);
    if (wert == kategorien->end())
        return leererText_;
    auto attribut = wert->second.find(identifier.getAttribute());
    return attribut == wert->second.end() ? leererText_ : attribut->second;
}

const std::string& FieldValueStore::getExternerWert(const RtInternalIdentifier& identifier) const
{
    const WertPaar* paar = findWert(identifier);
    return paar ? paar->first : leererText_;
}

bool FieldValueStore::hasWert(const RtInternalIdentifier& identifier) const
{
    return findWert(identifier) != nullptr;
}

bool FieldValueStore::isVorhanden(const RtInternalIdentifier& identifier, bool auchGruppen) const
{
    if (!vielleichtGemerkt(identifier.getPath()))
        return false;
    return vorhandeneFelder_.count(identifier) || (auchGruppen && vorhandeneGruppen_.count(identifier));
}

bool FieldValueStore::isUngueltig(const RtInternalIdentifier& identifier, bool lenient) const
{
    if (ungueltigeFelder_.count(identifier))
        return true;
    if (!lenient || ungueltigeGruppen_.empty())
        return false;
    if (ungueltigeGruppen_.count(identifier))
        return true;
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

const FieldValueStore::FormInstanzen* FieldValueStore::getFormInstanzen(const std::string& form) const
{
    auto found = formInstanzen_.find(form);
    return found == formInstanzen_.end() ? nullptr : &found->second;
}

bool FieldValueStore::hasFormInstanzen(const std::string& form) const
{
    const FormInstanzen* instanzen = getFormInstanzen(form);
    return instanzen && !instanzen->empty();
}

int FieldValueStore::getInstanzAnzahl(const std::string& form, int usb) const
{
    const FormInstanzen* instanzen = getFormInstanzen(form);
    if (!instanzen)
        return 0;
    auto found = instanzen->find(usb);
    return found == instanzen->end() ? 0 : static_cast<int>(found->second.size());
}

int FieldValueStore::getUsbAnzahl() const
{
    if (!hatUsb_)
        return 0;
    if (!meta_->getUsbIndexFeldnamen().empty())
        return static_cast<int>(renumbering_.anzahl());
    return maxUsb_;
}

int FieldValueStore::getMaxIndex(std::size_t level) const
{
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
    if (semanticIndex.isReference())
        return getWert(*semanticIndex.getReference());
    return semanticIndex.getKey();
}

int FieldValueStore::getInstanzFuerSchluessel(const std::string& pfad, const std::string& key) const
{
    return gruppenInstanzIndex_.instanceForKey("/" + pfad, IndexVector(), key);
}

RtExternalIdentifier FieldValueStore::toExternal(const RtInternalIdentifier& identifier) const
{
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
    auto wildcard = std::find(indices.begin(), indices.end(), -4);
    RtInternalIdentifier result(identifier);
    result.clearSemanticIndex();
    if (wildcard == indices.end())
        return result;
    std::size_t p = static_cast<std::size_t>(wildcard - indices.begin());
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
        for (std::size_t j = 0; j + 1 < maxima.size(); ++j)
            parent.push_back(maxima[j] == 1 ? 1 : (j + 1 < werte.size() ? werte[j + 1] : 0));
        if (const GroupInstanceIndex::Schluessel* s = gruppenInstanzIndex_.keysAt(g, parent))
            for (const auto& eintrag : *s)
                keys.insert(eintrag.first);
    }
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
    for (const RtExternalIdentifier& id : externeIdentifier_)
        ziel.insert(&id);
}

} // namespace varnokrules_35_0

#include "metadata/MetaDatenartVZApp.h"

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

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

std::string dezimal(long zahl) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << zahl;
    return out.str();
}

// The text before the last "/" (empty for a one-component path such as "/ESt1A").
std::string elternPfad(const std::string& pfad) {
    const auto slash = pfad.rfind('/');
    return slash == std::string::npos ? std::string() : pfad.substr(0, slash);
}

// The text between the leading "/" and the next "/": the form id of a path.
std::string ersteKomponente(const std::string& pfad) {
    const std::size_t start = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    const std::size_t ende = pfad.find('/', start);
    return pfad.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
}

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

template <typename M>
typename M::mapped_type finde(const M& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks,
                                     const GenRegelRecord* const* regelChunks,
                                     const GenContainerRecord* containerTabelle, FormatFabrik fabrik)
    : entity_(MetaKey::DATENART_KEYS) {
    quelldatenart_ = kopf->quelldatenart;
    uebernahmeFlag_ = kopf->uebernahme;
    ergaenzungsDatum_ = boost::gregorian::date(static_cast<unsigned short>(kopf->vzFuerDatumsErgaenzung), 1, 1);

    name_ = text(kopf->anwendung) + "_" + text(kopf->datenart) + "_" +
            (kopf->vzBasiert ? dezimal(kopf->vz) : text(kopf->appVersion)) + "_" + text(kopf->vrVersion);

    baueContainer(containerTabelle);
    entity_.setWert(MetaKey::EncodingUTF8, kopf->encodingUtf8);
    baueFelder(kopf, feldChunks, fabrik);

    for (MetaContainer* form : vordruckeIntern_) {
        const std::string usbFeld = form->getUsbIndexFeldName();
        if (!usbFeld.empty()) {
            usbIndexFeldnamen_.push_back(usbFeld.substr(usbFeld.rfind('/') + 1));
            form->setWert(MetaKey::USBIndexFeld, finde(felderNachPfad_, usbFeld));
        }
    }

    baueRegeln(regelChunks);

    for (const char* const* b = kopf->applikationsBedingungen; b != nullptr && *b != nullptr; ++b) {
        applikationsBedingungen_.insert(*b);
    }
    for (const GenSortInfoRecord* e = kopf->sortInfo; e != nullptr && e->key != nullptr; ++e) {
        auto& felder = sortInfo_[e->key];
        for (const GenSortFeldRecord* p = e->felder; p != nullptr && p->feldName != nullptr; ++p) {
            felder.emplace_back(p->feldName, SortOrder(p->sortOrder == 0 ? SortOrder_def::ASCENDING
                                                                         : SortOrder_def::DESCENDING));
        }
    }

    for (auto& eintrag : containerNachPfad_) {
        eintrag.second->publishLists();
    }

    for (const auto& vordruck : felderNachVordruck_) {
        std::vector<const IMetaFeld*>& vordruckPflicht = vordruckPflichtfelder_[vordruck.first];
        for (const IMetaFeld* f : vordruck.second) {
            const auto* feld = static_cast<const MetaFeld*>(f);
            if (!feld->getPflichtfeldListe().empty()) {
                globalePflichtfelder_.push_back(f);
            }
            if (!feld->getVordruckPflichtfeldListe().empty()) {
                vordruckPflicht.push_back(f);
            }
        }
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
    entity_.setWert(MetaKey::SortInfo, sortInfo_);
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

    validierung_.reset(new MetaDataValidierungIntern(this, kopf->dezimaltrenner, &usbIndexFeldnamen_, kopf->vz,
                                                     &ergaenzungsDatum_, quelldatenart_, &maxUsbNachName_,
                                                     &maxZeileNachId_));
    std::vector<const IMetaFeld*> felder;
    felder.reserve(felderBesitz_.size());
    for (const auto& feld : felderBesitz_) {
        felder.push_back(feld.get());
    }
    validierung_->merkeIndexfelder(felder);

    for (const char* const* k = MetaKey::DATENART_KEYS; *k != nullptr; ++k) {
        unterstuetzteSchluessel_.insert(*k);
    }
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

MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung,
                                     const IMetaDatenartVZApp* zielMetadaten, const IUebernahmeDefinition* uebernahme,
                                     const GenFeldRecord* const* feldChunks, FormatFabrik fabrik)
    : entity_(MetaKey::DATENART_KEYS), uebernahme_(uebernahme) {
    quelldatenart_ = true;
    uebernahmeFlag_ = false;
    ergaenzungsDatum_ = boost::gregorian::date(2000, 1, 1);
    entity_.setWert(MetaKey::EncodingUTF8, beschreibung.isUtf8());
    for (const GenFeldRecord* const* chunk = feldChunks; chunk != nullptr && *chunk != nullptr; ++chunk) {
        for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            const std::string id = text(r->uniqueName);
            felderBesitz_.emplace_back(new MetaFeld(this, r, fabrik));
            MetaFeld* feld = felderBesitz_.back().get();
            felderNachNummer_[r->interneNummer] = feld;
            felderNachId_[id] = feld;
            felderNachPfad_[r->pfadName] = feld;
            formateNachId_[id] = feld->getFormatDefinition();
        }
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
                                                     beschreibung.getVZ(), &ergaenzungsDatum_, true, &maxUsbNachName_,
                                                     &maxZeileNachId_));
    for (const char* const* k = MetaKey::DATENART_KEYS; *k != nullptr; ++k) {
        unterstuetzteSchluessel_.insert(*k);
    }
}

void MetaDatenartVZApp::baueContainer(const GenContainerRecord* tabelle) {
    for (const GenContainerRecord* r = tabelle; r != nullptr && r->pfadName != nullptr; ++r) {
        const std::string pfad(r->pfadName);
        containerBesitz_.emplace_back(new MetaContainer(r));
        MetaContainer* neu = containerBesitz_.back().get();
        containerNachPfad_[pfad] = neu;
        const std::string eltern = elternPfad(pfad);
        if (!eltern.empty()) {
            MetaContainer* parent = container(eltern);
            parent->addContainer(neu);
            neu->setMaxIndices(parent, r->maxAnzahl);
        } else {
            vordrucke_.push_back(neu);
            vordruckeIntern_.push_back(neu);
            vordruckeNachId_[ersteKomponente(pfad)] = neu;
            neu->setUsbIndexFeldName(text(r->usbIndexFeld));
            neu->setMaxIndices(nullptr, r->maxAnzahl);
        }
        if (r->indexFelder != nullptr && *r->indexFelder != '\0') {
            indexFelder_ = true;
        }
    }
    for (const GenContainerRecord* r = tabelle; r != nullptr && r->pfadName != nullptr; ++r) {
        const MetaContainer* form = formZu(r->pfadName);
        const long* maxUsb = boost::any_cast<long>(&form->getWert(MetaKey::MaxUSB));
        maxUsbNachName_[r->pfadName] = maxUsb != nullptr ? static_cast<int>(*maxUsb) : -2;
    }
}

void MetaDatenartVZApp::baueFelder(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks,
                                   FormatFabrik fabrik) {
    std::map<std::string, std::string> eindeutigePfade;
    for (const GenFeldRecord* const* chunk = feldChunks; chunk != nullptr && *chunk != nullptr; ++chunk) {
        for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            const std::string pfad(r->pfadName);
            const std::string id = text(r->uniqueName);
            const MetaContainer* form = formZu(pfad);
            MetaContainer* eltern = container(elternPfad(pfad));
            felderBesitz_.emplace_back(new MetaFeld(this, r, fabrik));
            MetaFeld* feld = felderBesitz_.back().get();
            felderNachNummer_[r->interneNummer] = feld;
            felderNachId_[id] = feld;
            felderNachPfad_[pfad] = feld;
            formateNachId_[id] = feld->getFormatDefinition();
            if (kopf->feldnamenEindeutig) {
                eindeutigePfade[id] = pfad;
            }
            felderNachVordruck_[ersteKomponente(pfad)].push_back(feld);
            eltern->addFeld(feld);
            if (r->globalPflicht) {
                globalePflichtfelder_.push_back(feld);
            }
            feld->setMaxIndices(this);
            const long* maxUsb = boost::any_cast<long>(&form->getWert(MetaKey::MaxUSB));
            maxUsbNachName_[id] = maxUsb != nullptr ? static_cast<int>(*maxUsb) : -2;
            maxZeileNachId_[id] = r->maxZeile;
        }
    }
    // Resolved only now: a later record with the same path replaces the field under that path, and the
    // unique name must yield the field the path finally holds (nullptr stays a definite miss).
    for (const auto& eintrag : eindeutigePfade) {
        felderNachUniqueName_[eintrag.first] = finde(felderNachPfad_, eintrag.second);
    }
}

void MetaDatenartVZApp::baueRegeln(const GenRegelRecord* const* regelChunks) {
    for (const GenRegelRecord* const* chunk = regelChunks; chunk != nullptr && *chunk != nullptr; ++chunk) {
        for (const GenRegelRecord* r = *chunk; r->pfadName != nullptr; ++r) {
            const std::string pfad(r->pfadName);
            MetaContainer* eltern = container(elternPfad(pfad));
            regelnBesitz_.emplace_back(new MetaRegel(this, r));
            MetaRegel* regel = regelnBesitz_.back().get();
            regelnNachName_[text(r->name)] = regel;
            regelnNachPfad_[pfad] = regel;
            eltern->addRegel(regel);
        }
    }
}

MetaContainer* MetaDatenartVZApp::container(const std::string& pfad) const {
    MetaContainer* c = finde(containerNachPfad_, pfad);
    if (c == nullptr) {
        // The generator guarantees every parent; a table without it is unusable, not half-built.
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return c;
}

MetaContainer* MetaDatenartVZApp::formZu(const std::string& pfad) const {
    const std::string id = ersteKomponente(pfad);
    MetaContainer* form = finde(vordruckeNachId_, id);
    if (form == nullptr) {
        throw std::invalid_argument("Container </" + id + "> in Regelmenge nicht definiert");
    }
    return form;
}

MetaDatenartVZApp::~MetaDatenartVZApp() {
    if (const auto* r = boost::any_cast<const IXMLReader*>(&entity_.getWert(MetaKey::XMLReader))) {
        delete *r;
    }
    if (const auto* w = boost::any_cast<const IXMLWriter*>(&entity_.getWert(MetaKey::XMLWriter))) {
        delete *w;
    }
    validierung_.reset();
    regelnBesitz_.clear();
    felderBesitz_.clear();
    containerBesitz_.clear();
}

const std::set<std::string>& MetaDatenartVZApp::getSchluessel() const { return unterstuetzteSchluessel_; }

const std::string& MetaDatenartVZApp::getName() const { return name_; }

bool MetaDatenartVZApp::isFlag5() const { return false; }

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
    const auto it = felderNachNummer_.find(nummer);
    return it == felderNachNummer_.end() ? nullptr : it->second;
}

const IMetaFeld* MetaDatenartVZApp::findFeld(const std::string& name) const {
    return !name.empty() && name[0] == '/' ? finde(felderNachPfad_, name) : finde(felderNachId_, name);
}

const IMetaFeld* MetaDatenartVZApp::findFeldEindeutig(const std::string& uniqueName) const {
    const auto it = felderNachUniqueName_.find(uniqueName);
    if (it != felderNachUniqueName_.end()) {
        return it->second;
    }
    return finde(felderNachId_, uniqueName);
}

const IMetaContainer* MetaDatenartVZApp::findContainer(const std::string& pfad) const {
    return finde(containerNachPfad_, pfad);
}

const IMetaRegel* MetaDatenartVZApp::findRegel(const std::string& name) const {
    const IMetaRegel* r = finde(regelnNachPfad_, name);
    return r != nullptr ? r : finde(regelnNachName_, name);
}

IFormatDefinition* MetaDatenartVZApp::findFormat(const std::string& feldId) const {
    return finde(formateNachId_, feldId);
}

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

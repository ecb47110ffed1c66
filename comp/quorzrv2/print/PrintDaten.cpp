/*
 * Presents one data block and the validator's field metadata to the print side through the
 * IPrintDaten interface. Values and field names come from the block, looked up with the runtime
 * identifier behind each print identifier. Kennzahl, Sachbereich, format, display texts and
 * decimal places come from the IMetaFeld that the validator's metadata answers for a field id. A
 * set ausblenden_ hides Kennzahl and Sachbereich. Field lookups by name or path first build a
 * ZRVIdentifier through schluessel() and then search the block's values with it.
 */
#include "comp/quorzrv2/print/PrintDaten.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ZRVDaten.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "comp/quorzrv2/print/Abschnittstitel.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "runtime/IVRValidator.h"
#include "util/Conversion.h"

#include <boost/any.hpp>

#include <algorithm>
#include <stdexcept>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;
using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;

namespace {

// The metadata takes indices as long; the print identifier keeps them as int.
std::vector<long> alsLong(const std::vector<int>& indizes) { return std::vector<long>(indizes.begin(), indizes.end()); }

// The runtime's identifier behind a print identifier (the same object); null for a foreign one.
const varnokrules_35_0::IIdentifier* alsLaufzeitId(const iface::IPrintIdentifier& id) {
    // Identifiers of another implementation give null, which every caller answers with an empty
    // result.
    return dynamic_cast<const varnokrules_35_0::IIdentifier*>(&id);
}

} // namespace

PrintDaten::PrintDaten(ZRVDaten* block, int blockIndex, int blockAnzahl, varnokrules_35_0::IVRValidator* validator,
                       iface::IControlData* steuerdaten, const std::string& dateiname,
                       iface::ISteuernummerService* steuernummern)
    : block_(block), blockIndex_(blockIndex), blockAnzahl_(blockAnzahl), validator_(validator),
      steuerdaten_(steuerdaten), steuernummern_(steuernummern), dateiname_(dateiname) {}

PrintDaten::~PrintDaten() = default;

const std::string& PrintDaten::getFeldId(const iface::IPrintIdentifier& id) const { return id.getFeldId(); }

std::string PrintDaten::getWert(const iface::IPrintIdentifier& id) const {
    const varnokrules_35_0::IIdentifier* laufzeit = alsLaufzeitId(id);
    if (block_ == nullptr || laufzeit == nullptr) return std::string();
    return block_->getWert(*laufzeit);
}

iface::IPrintDatenIterator* PrintDaten::getIterator() const {
    return block_ == nullptr ? nullptr : block_->getPrintIterator();
}

std::string PrintDaten::getFeldname(const iface::IPrintIdentifier& id) const {
    const varnokrules_35_0::IIdentifier* laufzeit = alsLaufzeitId(id);
    if (block_ == nullptr || laufzeit == nullptr) return std::string();
    return block_->getFeldname(*laufzeit);
}

// The metadata answers through boost::any; an answer that holds no IMetaFeld pointer, like a
// missing validator or metadata, gives null.
const IMetaFeld* PrintDaten::metaFeld(const std::string& feld) const {
    if (validator_ == nullptr || validator_->getMeta() == nullptr) return nullptr;
    const std::vector<boost::any> parameter{boost::any(feld)};
    const boost::any antwort = validator_->getMeta()->getWertParams("MetaFeld", parameter);
    const IMetaFeld* const* gefunden = boost::any_cast<const IMetaFeld*>(&antwort);
    return gefunden == nullptr ? nullptr : *gefunden;
}

const IMetaFeld* PrintDaten::metaFeldMitLog(const std::string& feld) const {
    const IMetaFeld* meta = metaFeld(feld);
    if (meta == nullptr) logZeile(3, "Meta-Informationen zum Feld " + feld + " nicht gefunden");
    return meta;
}

// An absent entry gives an empty string; an entry that is not a std::string makes boost::any_cast
// throw.
std::string PrintDaten::metaText(const iface::IPrintIdentifier& id, const std::string& schluessel) const {
    const IMetaFeld* meta = metaFeldMitLog(getFeldId(id));
    if (meta == nullptr) return std::string();
    const boost::any& wert = meta->getWert(schluessel);
    return wert.empty() ? std::string() : boost::any_cast<std::string>(wert);
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& id) const {
    if (ausblenden_) return std::string();
    const IMetaFeld* meta = metaFeldMitLog(getFeldId(id));
    return meta == nullptr ? std::string() : meta->getKennzahl(alsLong(id.getIndizes()), std::string());
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& id) const { return metaText(id, "Feldtyp"); }

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& id) const {
    if (ausblenden_) return std::string();
    const IMetaFeld* meta = metaFeldMitLog(getFeldId(id));
    return meta == nullptr ? std::string() : meta->getSachbereich(alsLong(id.getIndizes()), std::string());
}

// Values {"1","2"} with texts {"A","B"} turn "2" into "B"; an unknown value comes back unchanged.
std::string PrintDaten::getOberflaechenwert(const std::string& feld, const std::string& wert) const {
    const IMetaFeld* meta = metaFeldMitLog(feld);
    if (meta == nullptr) return wert;
    const auto* werte = boost::any_cast<std::vector<std::string>>(&meta->getWert("EnumerationWerte"));
    const auto* texte = boost::any_cast<std::vector<std::string>>(&meta->getWert("EnumerationOberflaechenwerte"));
    // Missing lists give an empty string, while a missing IMetaFeld or lists of unequal length
    // give the stored value back.
    if (werte == nullptr || texte == nullptr) {
        logZeile(4, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: " + feld);
        return std::string();
    }
    if (werte->size() != texte->size()) {
        logZeile(3, "Oberflaechenwerte sind inkonsistent für Feld " + feld);
        return wert;
    }
    const auto it = std::find(werte->begin(), werte->end(), wert);
    return it == werte->end() ? wert : (*texte)[static_cast<std::size_t>(it - werte->begin())];
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& id) const { return metaText(id, "Sonderdruck"); }

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& id) const { return metaText(id, "Format"); }

std::string PrintDaten::getDrucktext(const iface::IPrintIdentifier& id) const { return metaText(id, "DruckText"); }

std::string PrintDaten::getVordruckzeile(const iface::IPrintIdentifier& id) const {
    return metaText(id, "VordruckZeilennummer");
}

std::string PrintDaten::getAbschnittstitel(const std::string& pfad) const {
    // With no "/" rfind answers npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    return abschnittstitel(pfad.substr(pfad.rfind('/') + 1));
}

// "/a/b/c" looks up container "/a/b" and answers the position of child "c" among its containers; a
// path without a parent part, such as "/c", gives -1.
int PrintDaten::getAbschnittsfolge(const std::string& pfad) const {
    const auto schraegstrich = pfad.rfind('/');
    if (validator_ == nullptr || validator_->getMeta() == nullptr || schraegstrich == std::string::npos ||
        schraegstrich == 0) {
        return -1;
    }
    const std::vector<boost::any> parameter{boost::any(pfad.substr(0, schraegstrich))};
    const boost::any antwort = validator_->getMeta()->getWertParams("MetaContainer", parameter);
    const IMetaContainer* const* eltern = boost::any_cast<const IMetaContainer*>(&antwort);
    if (eltern == nullptr || *eltern == nullptr) return -1;
    const auto* kinder = boost::any_cast<std::vector<const IMetaContainer*>>(&(*eltern)->getWert("ContainerListe"));
    if (kinder == nullptr) return -1;
    const std::string name = pfad.substr(schraegstrich + 1);
    for (std::size_t i = 0; i < kinder->size(); ++i) {
        if ((*kinder)[i] != nullptr && (*kinder)[i]->getName() == name) return static_cast<int>(i);
    }
    return -1;
}

// No metadata gives 0, metadata without the entry -1; a value neither long nor int makes
// boost::any_cast throw.
int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& id) const {
    const IMetaFeld* meta = metaFeldMitLog(getFeldId(id));
    if (meta == nullptr) return 0;
    const boost::any& wert = meta->getWert("Nachkommastellen");
    if (wert.empty()) return -1;
    // The metadata keeps the number as int; a long is taken as well.
    if (const long* l = boost::any_cast<long>(&wert)) return static_cast<int>(*l);
    return boost::any_cast<int>(wert);
}

bool PrintDaten::isErsteSeiteFeld(const iface::IPrintIdentifier& id) const {
    const IMetaFeld* meta = metaFeldMitLog(getFeldId(id));
    if (meta == nullptr) return false;
    const boost::any& wert = meta->getWert("ErsteSeiteFeld");
    return !wert.empty() && boost::any_cast<bool>(wert);
}

bool PrintDaten::isKennzahlIgnoriert(const iface::IPrintIdentifier&) const { return false; }

bool PrintDaten::isFeldnamenEindeutig() const {
    if (validator_ == nullptr || validator_->getMeta() == nullptr) return false;
    const boost::any wert = validator_->getMeta()->getWert("Feldnamen_Eindeutig");
    // The flag must be stored as bool; boost::any_cast throws for an empty or differently typed
    // value.
    return boost::any_cast<bool>(wert);
}

iface::INutzdatenblock* PrintDaten::getNutzdatenblock() const { return block_; }

// Every index is 1: with unique field names two indices, otherwise one per "/" of the given name,
// so "/a/b/c" gets three.
ZRVIdentifier PrintDaten::schluessel(const std::string& feld) const {
    // The block keeps its values under field paths; a field id names the field of that id.
    std::string pfad = feld;
    // A field id is turned into its path; if that fails the id itself is used as the key.
    if (feld.empty() || feld[0] != '/') getPfadName(feld, pfad);
    const std::size_t n =
        isFeldnamenEindeutig() ? 2 : static_cast<std::size_t>(std::count(feld.begin(), feld.end(), '/'));
    return ZRVIdentifier(pfad, std::vector<int>(n, 1));
}

bool PrintDaten::getFeldIterator(const std::string& feld, boost::shared_ptr<iface::IPrintDatenIterator>& it) const {
    if (block_ == nullptr) return false;
    const auto gefunden = block_->getWerte().find(schluessel(feld));
    if (gefunden == block_->getWerte().end()) return false;
    // The iterator starts at the found value and runs to the end of the block's values; `it` takes
    // ownership of the new object.
    it.reset(new ZRVDatenIterator(gefunden, block_->getWerte().end()));
    return true;
}

bool PrintDaten::hasFeld(const std::string& feld) const {
    return block_ != nullptr && block_->getWerte().count(schluessel(feld)) != 0;
}

// Only possible when field names are unique; a lookup that throws std::runtime_error answers false
// and leaves `pfad` unchanged.
bool PrintDaten::getPfadName(const std::string& feldId, std::string& pfad) const {
    if (!isFeldnamenEindeutig()) return false;
    try {
        pfad = quor::zrv2::getPfadName(feldId, *validator_->getMeta());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace quor::zrv2

/*
 * Adds to the payload block the declaration header's extra texts, private reference numbers and
 * unparsed sub-area texts. The header fields themselves are read and written as ordinary values
 * under the "/Vorsatzdat/Vorsatzdaten/" paths through a process-wide set of prebuilt identifiers.
 * These identifiers use the protected getWertZu/setWertZu of the base class, so each stored copy
 * shares its path text with the prebuilt one. Private reference numbers go in a map that rejects a
 * second entry; unparsed sub-area texts go in a multimap that keeps every one.
 */
#include "comp/quorzrv2/ZRVErklDaten.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/PrivateKennnummerFehler.h"

namespace quor::zrv2 {

using varnokrules_35_0::IIdentifier;

namespace {
const std::string kVorsatz = "/Vorsatzdat/Vorsatzdaten/";

// The identifiers of the header values, made once for the process: the
// reader sets them and most steps read them for every declaration.
struct VorsatzIds {
    // Each uses the single-path constructor, so each has indices [1, 1] and no sub-area, which is
    // the key the getters and setters below read and write.
    const ZRVIdentifier unterfallart{kVorsatz + "unterfallart"};
    const ZRVIdentifier ordNrArt{kVorsatz + "ordNrArt"};
    const ZRVIdentifier vorgang{kVorsatz + "vorgang"};
    const ZRVIdentifier StNr{kVorsatz + "StNr"};
    const ZRVIdentifier ID{kVorsatz + "ID"};
    const ZRVIdentifier IDEhefrau{kVorsatz + "IDEhefrau"};
    const ZRVIdentifier Zeitraum{kVorsatz + "Zeitraum"};
    const ZRVIdentifier Erstelldatum{kVorsatz + "Erstelldatum"};
    const ZRVIdentifier Erstellzeit{kVorsatz + "Erstellzeit"};
    const ZRVIdentifier AbsName{kVorsatz + "AbsName"};
    const ZRVIdentifier AbsStr{kVorsatz + "AbsStr"};
    const ZRVIdentifier AbsPlz{kVorsatz + "AbsPlz"};
    const ZRVIdentifier AbsOrt{kVorsatz + "AbsOrt"};
};

const VorsatzIds& vorsatzIds() {
    // A function-local static is built on first use, and its initialization is thread-safe in
    // C++11. It lives to the end of the process, and every block's header values share its path
    // texts.
    static const VorsatzIds ids;
    return ids;
}
} // namespace

// The prefix is never shown, as getFeldname is overridden below.
ZRVErklDaten::ZRVErklDaten() : ZRVDaten(std::string()) {}

ZRVErklDaten::~ZRVErklDaten() = default;

// Gives last path component, first and last index and any sub-area instead of the prefixed index
// path.
std::string ZRVErklDaten::getFeldname(const IIdentifier& feld) const { return ZRVIdentifier::getKurzname(feld); }

void ZRVErklDaten::dump() const {
    if (auto* logger = getHostLogger()) {
        // Logs this line at level 2 before the base class writes its level-1 lines.
        logger->log(2, "ZRVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    }
    ZRVDaten::dump();
}

// A missing header value reads as the empty text, just like an absent field.
std::string ZRVErklDaten::getUnterfallart() const { return getWertZu(vorsatzIds().unterfallart); }

void ZRVErklDaten::setUnterfallart(const std::string& wert) { setWertZu(vorsatzIds().unterfallart, wert); }

std::string ZRVErklDaten::getOrdNrArt() const { return getWertZu(vorsatzIds().ordNrArt); }

void ZRVErklDaten::setOrdNrArt(const std::string& wert) { setWertZu(vorsatzIds().ordNrArt, wert); }

std::string ZRVErklDaten::getVorgang() const { return getWertZu(vorsatzIds().vorgang); }

void ZRVErklDaten::setVorgang(const std::string& wert) { setWertZu(vorsatzIds().vorgang, wert); }

std::string ZRVErklDaten::getStNr() const { return getWertZu(vorsatzIds().StNr); }

void ZRVErklDaten::setStNr(const std::string& wert) { setWertZu(vorsatzIds().StNr, wert); }

std::string ZRVErklDaten::getID() const { return getWertZu(vorsatzIds().ID); }

void ZRVErklDaten::setID(const std::string& wert) { setWertZu(vorsatzIds().ID, wert); }

std::string ZRVErklDaten::getIDEhefrau() const { return getWertZu(vorsatzIds().IDEhefrau); }

void ZRVErklDaten::setIDEhefrau(const std::string& wert) { setWertZu(vorsatzIds().IDEhefrau, wert); }

std::string ZRVErklDaten::getZeitraum() const { return getWertZu(vorsatzIds().Zeitraum); }

void ZRVErklDaten::setZeitraum(const std::string& wert) { setWertZu(vorsatzIds().Zeitraum, wert); }

std::string ZRVErklDaten::getErstelldatum() const { return getWertZu(vorsatzIds().Erstelldatum); }

void ZRVErklDaten::setErstelldatum(const std::string& wert) { setWertZu(vorsatzIds().Erstelldatum, wert); }

std::string ZRVErklDaten::getErstellzeit() const { return getWertZu(vorsatzIds().Erstellzeit); }

void ZRVErklDaten::setErstellzeit(const std::string& wert) { setWertZu(vorsatzIds().Erstellzeit, wert); }

std::string ZRVErklDaten::getAbsName() const { return getWertZu(vorsatzIds().AbsName); }

void ZRVErklDaten::setAbsName(const std::string& wert) { setWertZu(vorsatzIds().AbsName, wert); }

std::string ZRVErklDaten::getAbsStr() const { return getWertZu(vorsatzIds().AbsStr); }

void ZRVErklDaten::setAbsStr(const std::string& wert) { setWertZu(vorsatzIds().AbsStr, wert); }

std::string ZRVErklDaten::getAbsPlz() const { return getWertZu(vorsatzIds().AbsPlz); }

void ZRVErklDaten::setAbsPlz(const std::string& wert) { setWertZu(vorsatzIds().AbsPlz, wert); }

std::string ZRVErklDaten::getAbsOrt() const { return getWertZu(vorsatzIds().AbsOrt); }

void ZRVErklDaten::setAbsOrt(const std::string& wert) { setWertZu(vorsatzIds().AbsOrt, wert); }

void ZRVErklDaten::setPrivateKennnummer(const IIdentifier& feld, const std::string& kennnummer) {
    // Converting first makes an identifier with fewer than two indices throw std::invalid_argument
    // before anything is stored.
    ZRVIdentifier id(feld);
    if (privateKennnummern_.find(id) != privateKennnummern_.end()) {
        // The throw comes before the insert, so the earlier number stays and the map is unchanged.
        throw PrivateKennnummerFehler("Unter " + id.getFeldId() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
    privateKennnummern_.emplace(std::move(id), kennnummer);
}

std::string ZRVErklDaten::getPrivateKennnummer(const IIdentifier& feld) const {
    // The check comes before the lookup, so fewer than two indices throw std::invalid_argument
    // instead of answering empty.
    pruefeIndizes(feld);
    const auto it = privateKennnummern_.find(feld);
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

// The conversion throws std::invalid_argument for fewer than two indices, and then nothing is
// kept.
void ZRVErklDaten::addNichtParsbareUsb(const IIdentifier& feld, const std::string& usb) {
    // multimap::emplace puts the entry after equal keys, keeping insertion order.
    nichtParsbareUsbs_.emplace(ZRVIdentifier(feld), usb);
}

} // namespace quor::zrv2

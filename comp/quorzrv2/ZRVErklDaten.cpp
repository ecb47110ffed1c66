#include "comp/quorzrv2/ZRVErklDaten.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/PrivateKennnummerFehler.h"

namespace quor::zrv2 {

using varnokrules_35_0::IIdentifier;

namespace {
const std::string kVorsatz = "/Vorsatzdat/Vorsatzdaten/";
} // namespace

ZRVErklDaten::ZRVErklDaten() : ZRVDaten(std::string()) {}

ZRVErklDaten::~ZRVErklDaten() = default;

std::string ZRVErklDaten::getFeldname(const IIdentifier& feld) const { return ZRVIdentifier::getKurzname(feld); }

void ZRVErklDaten::dump() const {
    if (auto* logger = getHostLogger()) {
        logger->log(2, "ZRVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    }
    ZRVDaten::dump();
}

std::string ZRVErklDaten::getUnterfallart() const { return getWert(ZRVIdentifier(kVorsatz + "unterfallart")); }

void ZRVErklDaten::setUnterfallart(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "unterfallart"), wert); }

std::string ZRVErklDaten::getOrdNrArt() const { return getWert(ZRVIdentifier(kVorsatz + "ordNrArt")); }

void ZRVErklDaten::setOrdNrArt(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "ordNrArt"), wert); }

std::string ZRVErklDaten::getVorgang() const { return getWert(ZRVIdentifier(kVorsatz + "vorgang")); }

void ZRVErklDaten::setVorgang(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "vorgang"), wert); }

std::string ZRVErklDaten::getStNr() const { return getWert(ZRVIdentifier(kVorsatz + "StNr")); }

void ZRVErklDaten::setStNr(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "StNr"), wert); }

std::string ZRVErklDaten::getID() const { return getWert(ZRVIdentifier(kVorsatz + "ID")); }

void ZRVErklDaten::setID(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "ID"), wert); }

std::string ZRVErklDaten::getIDEhefrau() const { return getWert(ZRVIdentifier(kVorsatz + "IDEhefrau")); }

void ZRVErklDaten::setIDEhefrau(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "IDEhefrau"), wert); }

std::string ZRVErklDaten::getZeitraum() const { return getWert(ZRVIdentifier(kVorsatz + "Zeitraum")); }

void ZRVErklDaten::setZeitraum(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "Zeitraum"), wert); }

std::string ZRVErklDaten::getErstelldatum() const { return getWert(ZRVIdentifier(kVorsatz + "Erstelldatum")); }

void ZRVErklDaten::setErstelldatum(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "Erstelldatum"), wert); }

std::string ZRVErklDaten::getErstellzeit() const { return getWert(ZRVIdentifier(kVorsatz + "Erstellzeit")); }

void ZRVErklDaten::setErstellzeit(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "Erstellzeit"), wert); }

std::string ZRVErklDaten::getAbsName() const { return getWert(ZRVIdentifier(kVorsatz + "AbsName")); }

void ZRVErklDaten::setAbsName(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "AbsName"), wert); }

std::string ZRVErklDaten::getAbsStr() const { return getWert(ZRVIdentifier(kVorsatz + "AbsStr")); }

void ZRVErklDaten::setAbsStr(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "AbsStr"), wert); }

std::string ZRVErklDaten::getAbsPlz() const { return getWert(ZRVIdentifier(kVorsatz + "AbsPlz")); }

void ZRVErklDaten::setAbsPlz(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "AbsPlz"), wert); }

std::string ZRVErklDaten::getAbsOrt() const { return getWert(ZRVIdentifier(kVorsatz + "AbsOrt")); }

void ZRVErklDaten::setAbsOrt(const std::string& wert) { setWert(ZRVIdentifier(kVorsatz + "AbsOrt"), wert); }

void ZRVErklDaten::setPrivateKennnummer(const IIdentifier& feld, const std::string& kennnummer) {
    ZRVIdentifier id(feld);
    if (privateKennnummern_.find(id) != privateKennnummern_.end()) {
        throw PrivateKennnummerFehler("Unter " + id.getFeldId() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
    privateKennnummern_.emplace(std::move(id), kennnummer);
}

std::string ZRVErklDaten::getPrivateKennnummer(const IIdentifier& feld) const {
    pruefeIndizes(feld);
    const auto it = privateKennnummern_.find(feld);
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

void ZRVErklDaten::addNichtParsbareUsb(const IIdentifier& feld, const std::string& usb) {
    // multimap::emplace puts the entry after equal keys, keeping insertion order.
    nichtParsbareUsbs_.emplace(ZRVIdentifier(feld), usb);
}

} // namespace quor::zrv2

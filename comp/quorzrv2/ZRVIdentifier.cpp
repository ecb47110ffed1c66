#include "comp/quorzrv2/ZRVIdentifier.h"

#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"

#include <boost/any.hpp>

#include <cstring>
#include <stdexcept>

namespace quor::zrv2 {

using varnokrules_35_0::IIdentifier;

namespace {

const char* const kZuWenigIndizes = "Es sind immer mindestens zwei Indizes anzugeben";

void pruefeAnzahl(const std::vector<int>& indizes) {
    if (indizes.size() < 2) {
        throw std::invalid_argument(kZuWenigIndizes);
    }
}

// The order of two identifiers after their paths: sub-area, then indices.
int vergleicheNachPfad(int usbA, const std::vector<int>& indizesA, int usbB, const std::vector<int>& indizesB) {
    if (usbA != usbB) {
        return usbA < usbB ? -1 : 1;
    }
    if (indizesA < indizesB) {
        return -1;
    }
    return indizesB < indizesA ? 1 : 0;
}

std::shared_ptr<const std::string> teile(std::shared_ptr<const std::string> pfad) {
    if (pfad == nullptr) {
        static const std::shared_ptr<const std::string> leer = std::make_shared<const std::string>();
        return leer;
    }
    return pfad;
}

// Decimal text in the classic form, independent of any global locale.
std::string zahl(int wert) { return std::to_string(wert); }

} // namespace

ZRVIdentifier::ZRVIdentifier(const std::string& pfad)
    : pfad_(std::make_shared<const std::string>(pfad)), indizes_{1, 1}, usb_(KEIN_USB) {}

ZRVIdentifier::ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes)
    : ZRVIdentifier(pfad, indizes, KEIN_USB) {}

ZRVIdentifier::ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes, int usb)
    : pfad_(std::make_shared<const std::string>(pfad)), indizes_(indizes), usb_(usb) {
    pruefeAnzahl(indizes_);
}

ZRVIdentifier::ZRVIdentifier(std::string&& pfad, std::vector<int>&& indizes, int usb)
    : pfad_(std::make_shared<const std::string>(std::move(pfad))), indizes_(std::move(indizes)), usb_(usb) {
    pruefeAnzahl(indizes_);
}

ZRVIdentifier::ZRVIdentifier(std::shared_ptr<const std::string> pfad, std::vector<int>&& indizes, int usb)
    : pfad_(teile(std::move(pfad))), indizes_(std::move(indizes)), usb_(usb) {
    pruefeAnzahl(indizes_);
}

ZRVIdentifier::ZRVIdentifier(const IIdentifier& other)
    : ZRVIdentifier(other.getFeldId(), other.getIndizes(), other.getUsb()) {}

ZRVIdentifier* ZRVIdentifier::clone() const { return new ZRVIdentifier(*this); }

const std::string& ZRVIdentifier::getVariante() const {
    static const std::string variante = "DEFAULT";
    return variante;
}

int ZRVIdentifier::compare(const std::string& pfadA, int usbA, const std::vector<int>& indizesA,
                           const std::string& pfadB, int usbB, const std::vector<int>& indizesB) {
    // std::string compares as unsigned bytes, a proper prefix first.
    const int pfad = pfadA.compare(pfadB);
    return pfad != 0 ? pfad : vergleicheNachPfad(usbA, indizesA, usbB, indizesB);
}

bool ZRVIdentifier::operator<(const ZRVIdentifier& other) const {
    // Identifiers of one field share their path text: the paths need no comparison.
    if (pfad_ != other.pfad_) {
        // As std::string compares: unsigned bytes, then a proper prefix first.
        const std::string& a = *pfad_;
        const std::string& b = *other.pfad_;
        const std::size_t gemeinsam = a.size() < b.size() ? a.size() : b.size();
        const int bytes = gemeinsam == 0 ? 0 : std::memcmp(a.data(), b.data(), gemeinsam);
        if (bytes != 0) {
            return bytes < 0;
        }
        if (a.size() != b.size()) {
            return a.size() < b.size();
        }
    }
    return vergleicheNachPfad(usb_, indizes_, other.usb_, other.indizes_) < 0;
}

bool ZRVIdentifier::operator==(const ZRVIdentifier& other) const {
    return usb_ == other.usb_ && (pfad_ == other.pfad_ || *pfad_ == *other.pfad_) && indizes_ == other.indizes_;
}

std::string ZRVIdentifier::getIndexPfad(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    const std::vector<int>& indizes = id.getIndizes();
    std::string text;
    std::size_t anfang = pfad.find('/');
    // An identifier of another kind may carry fewer than two indices; the
    // front indices then run out early and a missing last index reads "*".
    const std::size_t vorneVerfuegbar = indizes.empty() ? 0 : indizes.size() - 1;
    std::size_t vergeben = 0;
    while (anfang != std::string::npos) {
        const std::size_t ende = pfad.find('/', anfang + 1);
        text.append(pfad, anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        text += '[';
        if (ende == std::string::npos) {
            text += indizes.empty() ? std::string("*") : zahl(indizes.back());
        } else if (vergeben < vorneVerfuegbar) {
            text += zahl(indizes[vergeben++]);
        } else {
            text += '*';
        }
        text += ']';
        anfang = ende;
    }
    return text;
}

std::string ZRVIdentifier::getKurzname(const IIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    std::string text = getFeldidentifikator(id);
    text += '/';
    if (!indizes.empty()) {
        text += zahl(indizes.front());
        text += '.';
        text += zahl(indizes.back());
    }
    const int usb = id.getUsb();
    if (usb != KEIN_USB) {
        text += '@';
        text += usb == USB_LITERAL_MINUS_2 ? std::string("-2") : zahl(usb);
    }
    return text;
}

std::string ZRVIdentifier::getFeldidentifikator(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    const std::size_t letzter = pfad.rfind('/');
    return letzter == std::string::npos ? pfad : pfad.substr(letzter + 1);
}

std::string ZRVIdentifier::getVordruck(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    if (pfad.size() < 2) {
        return std::string();
    }
    const std::size_t zweiter = pfad.find('/', 1);
    return zweiter == std::string::npos ? std::string() : pfad.substr(1, zweiter - 1);
}

bool ZRVIdentifierOrder::operator()(const ZRVIdentifier& a, const IIdentifier& b) const {
    return ZRVIdentifier::compare(a.getFeldId(), a.getUsb(), a.getIndizes(), b.getFeldId(), b.getUsb(),
                                  b.getIndizes()) < 0;
}

bool ZRVIdentifierOrder::operator()(const IIdentifier& a, const ZRVIdentifier& b) const {
    return ZRVIdentifier::compare(a.getFeldId(), a.getUsb(), a.getIndizes(), b.getFeldId(), b.getUsb(),
                                  b.getIndizes()) < 0;
}

void pruefeIndizes(const IIdentifier& id) { pruefeAnzahl(id.getIndizes()); }

std::string getPfadName(const std::string& feldId, const varnokrules_35_0::IMetaDatenartVZApp& meta) {
    const std::string zumFeld = "Meta-Informationen zum Feld \"" + feldId + "\"";
    try {
        const std::vector<boost::any> parameter{boost::any(feldId)};
        const boost::any antwort = meta.getWertParams("MetaFeld", parameter);
        const varnokrules_35_0::IMetaFeld* feld = boost::any_cast<const varnokrules_35_0::IMetaFeld*>(antwort);
        if (feld == nullptr) {
            throw std::runtime_error(zumFeld + " koennen nicht geladen werden");
        }
        return boost::any_cast<std::string>(feld->getWert("PfadName"));
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error(zumFeld + " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden " + zumFeld + " vor: " + e.what());
    }
}

} // namespace quor::zrv2

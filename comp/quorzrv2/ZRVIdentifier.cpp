/*
 * Implements the identifier of a field value: a shared path text, a sub-area number and at least
 * two indices. Copies share the path through a shared_ptr. Index pairs within 1..16 and 1..32
 * point at process-wide vectors, and any other indices are held in the identifier itself. Ordering
 * goes by path bytes, then sub-area, then indices lexicographically, with shortcuts when paths or
 * index vectors are the same object. Static helpers format display names and cut form and field
 * names out of paths. A helper asks the metadata for a field's path name and rewraps its errors.
 */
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
    // Every constructor taking an index vector calls this before storing, so no ZRVIdentifier
    // holds fewer than two indices.
    if (indizes.size() < 2) {
        throw std::invalid_argument(kZuWenigIndizes);
    }
}

// The order of two identifiers after their paths: sub-area, then indices.
int vergleicheNachPfad(int usbA, const std::vector<int>& indizesA, int usbB, const std::vector<int>& indizesB) {
    if (usbA != usbB) {
        return usbA < usbB ? -1 : 1;
    }
    // std::vector compares lexicographically, a proper prefix first: {1, 2} < {1, 2, 1} < {1, 3}.
    if (indizesA < indizesB) {
        return -1;
    }
    return indizesB < indizesA ? 1 : 0;
}

std::shared_ptr<const std::string> teile(std::shared_ptr<const std::string> pfad) {
    // A null path becomes one process-wide empty text, so pfad_ is never null and all such
    // identifiers share one pointer.
    if (pfad == nullptr) {
        static const std::shared_ptr<const std::string> leer = std::make_shared<const std::string>();
        return leer;
    }
    return pfad;
}

// The index pairs of most values: form instances and rows from 1 to these
// bounds, made once for the process and never changed nor destroyed (an
// identifier may refer to one to the very end).
constexpr int kPaarLfdNr = 16;
// 16 times 32 gives 512 shared vectors, built once.
constexpr int kPaarIndex = 32;

struct IndexPaare {
    std::vector<int> paar[kPaarLfdNr][kPaarIndex];
    IndexPaare() {
        for (int l = 0; l < kPaarLfdNr; ++l) {
            for (int i = 0; i < kPaarIndex; ++i) {
                // Holds one-based values, e.g. paar[2][6] is {3, 7}.
                paar[l][i] = {l + 1, i + 1};
            }
        }
    }
};

// The process-wide pair, or null for indices beyond the bounds.
const std::vector<int>* indexPaar(int lfdNr, int index) {
    // Out of range, e.g. (17, 1) or (0, 5), the caller stores its own vector.
    if (lfdNr < 1 || lfdNr > kPaarLfdNr || index < 1 || index > kPaarIndex) {
        return nullptr;
    }
    // Allocated with new and never deleted, so identifiers destroyed during static destruction
    // still point at live vectors.
    static const IndexPaare* const paare = new IndexPaare();
    return &paare->paar[lfdNr - 1][index - 1];
}

// Decimal text in the classic form, independent of any global locale.
std::string zahl(int wert) { return std::to_string(wert); }

} // namespace

// The indices are fixed at [1, 1], so no count check is needed.
ZRVIdentifier::ZRVIdentifier(const std::string& pfad)
    : pfad_(std::make_shared<const std::string>(pfad)), usb_(KEIN_USB) {
    setzeIndizes(1, 1);
}

ZRVIdentifier::ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes)
    : ZRVIdentifier(pfad, indizes, KEIN_USB) {}

ZRVIdentifier::ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes, int usb)
    : pfad_(std::make_shared<const std::string>(pfad)), usb_(usb) {
    // Throwing here ends construction, so no identifier with fewer than two indices exists.
    pruefeAnzahl(indizes);
    setzeIndizes(indizes);
}

ZRVIdentifier::ZRVIdentifier(std::string&& pfad, std::vector<int>&& indizes, int usb)
    : pfad_(std::make_shared<const std::string>(std::move(pfad))), usb_(usb) {
    pruefeAnzahl(indizes);
    setzeIndizes(std::move(indizes));
}

ZRVIdentifier::ZRVIdentifier(std::shared_ptr<const std::string> pfad, std::vector<int>&& indizes, int usb)
    : pfad_(teile(std::move(pfad))), usb_(usb) {
    pruefeAnzahl(indizes);
    setzeIndizes(std::move(indizes));
}

ZRVIdentifier::ZRVIdentifier(std::shared_ptr<const std::string> pfad, int lfdNr, int index, int usb)
    : pfad_(teile(std::move(pfad))), usb_(usb) {
    // Always exactly two indices, so the count needs no check; the pair is shared when in range.
    setzeIndizes(lfdNr, index);
}

// Builds a new path text from getFeldId, which shares nothing with other identifiers, and throws
// std::invalid_argument for fewer than two indices.
ZRVIdentifier::ZRVIdentifier(const IIdentifier& other)
    : ZRVIdentifier(other.getFeldId(), other.getIndizes(), other.getUsb()) {}

ZRVIdentifier::ZRVIdentifier(const ZRVIdentifier& other)
    : IIdentifier(other), IPrintIdentifier(other), pfad_(other.pfad_),
      indizes_(other.eigeneIndizes() ? &eigene_ : other.indizes_),
      eigene_(other.eigeneIndizes() ? other.eigene_ : std::vector<int>()), usb_(other.usb_) {}

ZRVIdentifier::ZRVIdentifier(ZRVIdentifier&& other) noexcept
    : IIdentifier(other), IPrintIdentifier(other), pfad_(std::move(other.pfad_)),
      indizes_(other.eigeneIndizes() ? &eigene_ : other.indizes_), eigene_(std::move(other.eigene_)),
      usb_(other.usb_) {}

ZRVIdentifier& ZRVIdentifier::operator=(const ZRVIdentifier& other) {
    if (this != &other) {
        *this = ZRVIdentifier(other);
    }
    return *this;
}

ZRVIdentifier& ZRVIdentifier::operator=(ZRVIdentifier&& other) noexcept {
    if (this != &other) {
        pfad_ = std::move(other.pfad_);
        if (other.eigeneIndizes()) {
            eigene_ = std::move(other.eigene_);
            indizes_ = &eigene_;
        } else {
            // Old own indices are dropped, as indizes_ now points at a shared pair.
            eigene_.clear();
            indizes_ = other.indizes_;
        }
        usb_ = other.usb_;
    }
    return *this;
}

void ZRVIdentifier::setzeIndizes(std::vector<int>&& indizes) {
    // Two indices in range share a process-wide pair; any other vector is kept in eigene_.
    const std::vector<int>* paar = indizes.size() == 2 ? indexPaar(indizes[0], indizes[1]) : nullptr;
    if (paar != nullptr) {
        indizes_ = paar;
    } else {
        eigene_ = std::move(indizes);
        indizes_ = &eigene_;
    }
}

void ZRVIdentifier::setzeIndizes(const std::vector<int>& indizes) {
    const std::vector<int>* paar = indizes.size() == 2 ? indexPaar(indizes[0], indizes[1]) : nullptr;
    if (paar != nullptr) {
        indizes_ = paar;
    } else {
        eigene_ = indizes;
        indizes_ = &eigene_;
    }
}

void ZRVIdentifier::setzeIndizes(int lfdNr, int index) {
    const std::vector<int>* paar = indexPaar(lfdNr, index);
    if (paar != nullptr) {
        indizes_ = paar;
    } else {
        eigene_ = {lfdNr, index};
        indizes_ = &eigene_;
    }
}

// Returns a new heap object owned by the caller.
ZRVIdentifier* ZRVIdentifier::clone() const { return new ZRVIdentifier(*this); }

const std::string& ZRVIdentifier::getVariante() const {
    // Every identifier reports the same variant.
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
        // Skips memcmp when either path is empty. For example, "/a/b" against "/a/bc" matches in 4
        // bytes, and the shorter path comes first.
        const int bytes = gemeinsam == 0 ? 0 : std::memcmp(a.data(), b.data(), gemeinsam);
        if (bytes != 0) {
            return bytes < 0;
        }
        if (a.size() != b.size()) {
            return a.size() < b.size();
        }
    }
    return vergleicheNachPfad(usb_, *indizes_, other.usb_, *other.indizes_) < 0;
}

bool ZRVIdentifier::operator==(const ZRVIdentifier& other) const {
    // Pointer equality of paths or index vectors answers without comparing contents.
    return usb_ == other.usb_ && (pfad_ == other.pfad_ || *pfad_ == *other.pfad_) &&
           (indizes_ == other.indizes_ || *indizes_ == *other.indizes_);
}

std::string ZRVIdentifier::getIndexPfad(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    const std::vector<int>& indizes = id.getIndizes();
    std::string text;
    // Text before the first '/' is dropped, and a path without '/' gives the empty text.
    std::size_t anfang = pfad.find('/');
    // An identifier of another kind may carry fewer than two indices; the
    // front indices then run out early and a missing last index reads "*".
    const std::size_t vorneVerfuegbar = indizes.empty() ? 0 : indizes.size() - 1;
    std::size_t vergeben = 0;
    while (anfang != std::string::npos) {
        const std::size_t ende = pfad.find('/', anfang + 1);
        // Each component gets one bracket. All but the last take the front indices in turn, and
        // the last takes the final index. For example, "/V/Z/F" with {1, 2, 3} gives
        // "/V[1]/Z[2]/F[3]", but with {2, 5} it gives "/V[2]/Z[*]/F[5]".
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
    // Only the first and last indices appear. For example, "/V/Z/F" with {1, 2, 3} and sub-area 4
    // gives "F/1.3@4", and with no indices it gives "F/".
    if (!indizes.empty()) {
        text += zahl(indizes.front());
        text += '.';
        text += zahl(indizes.back());
    }
    const int usb = id.getUsb();
    if (usb != KEIN_USB) {
        text += '@';
        // This constant is written out as "-2" instead of through zahl.
        text += usb == USB_LITERAL_MINUS_2 ? std::string("-2") : zahl(usb);
    }
    return text;
}

std::string ZRVIdentifier::getFeldidentifikator(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    const std::size_t letzter = pfad.rfind('/');
    // The text after the last '/', or the whole path when it has none.
    return letzter == std::string::npos ? pfad : pfad.substr(letzter + 1);
}

std::string ZRVIdentifier::getVordruck(const IIdentifier& id) {
    const std::string& pfad = id.getFeldId();
    if (pfad.size() < 2) {
        return std::string();
    }
    // "/ESt1A/Zeile" gives "ESt1A", while "/ESt1A" and paths shorter than two characters give the
    // empty text.
    const std::size_t zweiter = pfad.find('/', 1);
    return zweiter == std::string::npos ? std::string() : pfad.substr(1, zweiter - 1);
}

bool ZRVIdentifierOrder::operator()(const ZRVIdentifier& a, const IIdentifier& b) const {
    // Both mixed overloads read through the virtual getters and use the same order as
    // ZRVIdentifier::compare.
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
    // The runtime_error thrown below for a null field is caught by the second handler and wrapped
    // once more. boost::bad_any_cast does not derive from std::runtime_error, so it reaches the
    // first handler. Other runtime errors from the metadata calls are wrapped the same way.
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

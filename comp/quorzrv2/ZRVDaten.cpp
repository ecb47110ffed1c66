/*
 * Stores one payload block's field values in an ordered map, and walks them in order with
 * ZRVDatenIterator. The map's nodes are carved by ZRVDatenVorrat from chunks that are freed only
 * when the block is destroyed. Every read and write first checks that the identifier has at least
 * two indices. A ZRVIdentifier argument goes through getWertZu/setWertZu, which compare with
 * operator<; other identifiers use the map's comparator and are copied into a ZRVIdentifier only
 * when a value is inserted.
 */
#include "comp/quorzrv2/ZRVDaten.h"

#include "comp/quorzrv2/HostLogger.h"

#include <cstdint>
#include <iterator>
#include <locale>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace quor::zrv2 {

using varnokrules_35_0::IIdentifier;

namespace {

// The identifier itself when it is a ZRVIdentifier: the map then compares it
// without virtual calls, and a copy of it shares its path text.
const ZRVIdentifier* alsZrvIdentifier(const IIdentifier& feld) {
    // Only an exact dynamic type match counts; an object of a class derived from ZRVIdentifier
    // yields null and takes the interface path.
    return typeid(feld) == typeid(ZRVIdentifier) ? static_cast<const ZRVIdentifier*>(&feld) : nullptr;
}

} // namespace

ZRVDatenVorrat::~ZRVDatenVorrat() {
    // Walks the chain through each chunk's head, newest chunk first, until the null that the first
    // chunk holds.
    while (stuecke_ != nullptr) {
        void* vorher = *static_cast<void**>(stuecke_);
        ::operator delete(stuecke_);
        stuecke_ = vorher;
    }
}

void* ZRVDatenVorrat::do_allocate(std::size_t bytes, std::size_t alignment) {
    while (true) {
        if (frei_ != nullptr) {
            const auto stelle = reinterpret_cast<std::uintptr_t>(frei_);
            // Rounds up to the alignment, which memory_resource requires to be a power of two,
            // e.g. free at 0x1003 with alignment 8 gives 0x1008.
            const std::uintptr_t anfang = (stelle + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
            const auto ende = reinterpret_cast<std::uintptr_t>(ende_);
            // Checking anfang <= ende first keeps the subtraction from wrapping when rounding
            // passed the end of the chunk.
            if (anfang <= ende && bytes <= ende - anfang) {
                zuletzt_ = reinterpret_cast<char*>(anfang);
                frei_ = zuletzt_ + bytes;
                return zuletzt_;
            }
        }
        // A new chunk with room for the piece at any alignment; its head links the chunks.
        constexpr std::size_t kKopf = alignof(std::max_align_t);
        std::size_t groesse = naechstesStueck_;
        // Grows the size until the chunk holds the head, the piece and the worst alignment slack.
        // For example, with 1008 and a 16-byte head, a 2000-byte piece at alignment 8 needs 2008:
        // 992 is too little, 2000 is too little, and 4016 is enough, so the chunk is 4032.
        while (groesse - kKopf < bytes + alignment) {
            groesse *= 2;
        }
        // The first eight chunks use 1008 bytes; from the ninth on they are 4096, then 8192, and
        // so on, doubling up to 65536. The size for the chunk being made is taken before this
        // update.
        if (++kleineStuecke_ == kKleineStuecke) {
            naechstesStueck_ = 4096;
        } else if (kleineStuecke_ > kKleineStuecke && naechstesStueck_ < kGroesstesStueck) {
            naechstesStueck_ *= 2;
        }
        char* stueck = static_cast<char*>(::operator new(groesse));
        *reinterpret_cast<void**>(stueck) = stuecke_;
        stuecke_ = stueck;
        // The head keeps pieces max-aligned; the loop then runs again and carves the piece from
        // this chunk.
        frei_ = stueck + kKopf;
        ende_ = stueck + groesse;
    }
}

void ZRVDatenVorrat::do_deallocate(void* p, std::size_t, std::size_t) {
    // The rest stays until the block ends.
    if (p != nullptr && p == zuletzt_) {
        // Only the piece carved last can be reclaimed; clearing zuletzt_ makes a second call for
        // it, or any other pointer, a no-op.
        frei_ = zuletzt_;
        zuletzt_ = nullptr;
    }
}

// vorrat_ is declared before werte_, so it is built first and outlives the map's nodes.
ZRVDaten::ZRVDaten(const std::string& namensPraefix) : namensPraefix_(namensPraefix), werte_(&vorrat_) {}

ZRVDaten::~ZRVDaten() = default;

std::string ZRVDaten::getWert(const IIdentifier& feld) const {
    if (const ZRVIdentifier* eigener = alsZrvIdentifier(feld)) {
        return getWertZu(*eigener);
    }
    // Runs before the search, so that an identifier with fewer than two indices throws rather than
    // simply finding nothing.
    pruefeIndizes(feld);
    const auto it = werte_.find(feld);
    return it == werte_.end() ? std::string() : it->second;
}

std::string ZRVDaten::getFeldname(const IIdentifier& feld) const {
    return namensPraefix_ + ZRVIdentifier::getIndexPfad(feld);
}

varnokrules_35_0::IDatenIterator* ZRVDaten::getIterator() const { return new ZRVDatenIterator(werte_); }

void ZRVDaten::setWert(const IIdentifier& feld, const std::string& wert) {
    if (const ZRVIdentifier* eigener = alsZrvIdentifier(feld)) {
        setWertZu(*eigener, wert);
        return;
    }
    pruefeIndizes(feld);
    // lower_bound gives the first key not below feld; if feld is not below that key either, the
    // two are equal and the value is overwritten in place.
    const auto stelle = werte_.lower_bound(feld);
    if (stelle != werte_.end() && !werte_.key_comp()(feld, stelle->first)) {
        stelle->second = wert;
    } else {
        werte_.emplace_hint(stelle, ZRVIdentifier(feld), wert);
    }
}

std::string ZRVDaten::getWertZu(const ZRVIdentifier& feld) const {
    pruefeIndizes(feld);
    const auto it = werte_.find(feld);
    return it == werte_.end() ? std::string() : it->second;
}

void ZRVDaten::setWertZu(const ZRVIdentifier& feld, const std::string& wert) {
    pruefeIndizes(feld);
    const auto stelle = werte_.lower_bound(feld);
    // The same equality test through operator<; the copy stored at emplace_hint shares feld's path
    // text.
    if (stelle != werte_.end() && !(feld < stelle->first)) {
        stelle->second = wert;
    } else {
        werte_.emplace_hint(stelle, feld, wert);
    }
}

quor::plugin2::iface::IPrintDatenIterator* ZRVDaten::getPrintIterator() const {
    return new ZRVDatenIterator(werte_);
}

void ZRVDaten::dump() const {
    auto* logger = getHostLogger();
    if (logger == nullptr) {
        return;
    }
    std::ostringstream kopf;
    // The classic locale keeps counts and indices free of digit grouping, e.g. indices {1, 2}
    // print as "(1, 2)".
    kopf.imbue(std::locale::classic());
    kopf << "ZRVDaten  Nutzdaten mit " << werte_.size() << " Feldern.";
    logger->log(1, kopf.str());
    for (const auto& eintrag : werte_) {
        const ZRVIdentifier& id = eintrag.first;
        std::ostringstream zeile;
        zeile.imbue(std::locale::classic());
        zeile << "ZRVDaten  " << id.getFeldId() << " (";
        const char* trenner = "";
        for (int index : id.getIndizes()) {
            zeile << trenner << index;
            trenner = ", ";
        }
        zeile << "), Usb: " << id.getUsb() << ", Index Lieferung: " << id.getVariante();
        logger->log(1, zeile.str());
    }
}

const std::vector<std::string>& ZRVDaten::getZusatzInfos() const { return zusatzInfos_; }

void ZRVDaten::addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

bool ZRVDaten::addWert(const IIdentifier& feld, const std::string& wert) {
    pruefeIndizes(feld);
    // One descent finds both a stored value and the place for a new one.
    const auto stelle = werte_.lower_bound(feld);
    // An equal key keeps its stored value; the identifier is copied only when a node is made.
    if (stelle != werte_.end() && !werte_.key_comp()(feld, stelle->first)) {
        return false;
    }
    werte_.emplace_hint(stelle, ZRVIdentifier(feld), wert);
    return true;
}

bool ZRVDaten::addWert(ZRVIdentifier&& feld, const std::string& wert) {
    pruefeIndizes(feld);
    const auto stelle = werte_.lower_bound(feld);
    // On false feld is not moved from, so the caller still owns it intact.
    if (stelle != werte_.end() && !(feld < stelle->first)) {
        return false;
    }
    werte_.emplace_hint(stelle, std::move(feld), wert);
    return true;
}

bool ZRVDaten::addWert(ZRVIdentifier&& feld, std::string&& wert, Werte::const_iterator& nahe) {
    pruefeIndizes(feld);
    // The map checks a hint with two comparisons and searches from its root only
    // when the identifier does not belong there; an identifier stored already
    // leaves the size as it was.
    const auto hinweis = nahe == werte_.end() ? werte_.end() : std::next(nahe);
    const std::size_t vorher = werte_.size();
    const auto stelle = werte_.emplace_hint(hinweis, std::move(feld), std::move(wert));
    // emplace_hint returns no flag, so a size that did not change means the key was present. The
    // node built for it, with the moved identifier and text, was then given back to the pool.
    if (werte_.size() == vorher) {
        return false;
    }
    nahe = stelle;
    return true;
}

bool ZRVDaten::hasVordruck(const std::string& vordruck) const {
    // The form id is compared where it stands in the path ("/<form>/..."), as
    // ZRVIdentifier::getVordruck would cut it out, without a copy per value.
    for (const auto& eintrag : werte_) {
        const std::string& pfad = eintrag.first.getFeldId();
        // A path shorter than two characters, or one with no second '/', has the empty form id.
        // For example, "/ESt1A/Zeile" compares "ESt1A", the text between the first and second
        // slash.
        if (pfad.size() < 2) {
            if (vordruck.empty()) {
                return true;
            }
            continue;
        }
        const std::size_t zweiter = pfad.find('/', 1);
        if (zweiter == std::string::npos) {
            if (vordruck.empty()) {
                return true;
            }
        } else if (pfad.compare(1, zweiter - 1, vordruck) == 0) {
            return true;
        }
    }
    return false;
}

ZRVDatenIterator::ZRVDatenIterator(const ZRVDaten::Werte& werte) : aktuell_(werte.begin()), ende_(werte.end()) {}

ZRVDatenIterator::ZRVDatenIterator(ZRVDaten::Werte::const_iterator position, ZRVDaten::Werte::const_iterator ende)
    : aktuell_(position), ende_(ende) {}

// True while standing on a value, not whether another one follows.
bool ZRVDatenIterator::hasNext() { return aktuell_ != ende_; }

void ZRVDatenIterator::next() {
    if (aktuell_ != ende_) {
        ++aktuell_;
    }
}

const ZRVIdentifier* ZRVDatenIterator::getIdentifier() const {
    // The pointer refers into the map node and stays valid as long as the block holds the value.
    return aktuell_ == ende_ ? nullptr : &aktuell_->first;
}

std::string ZRVDatenIterator::getWert() const { return aktuell_ == ende_ ? std::string() : aktuell_->second; }

} // namespace quor::zrv2

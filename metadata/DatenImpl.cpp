/*
 * Keeps field values in a map keyed by RtExternalIdentifier. DatenIteratorImpl walks that map
 * directly through its begin and end iterators. setWert keeps the first value for each identifier,
 * getWert falls back to empty text, and getFeldname renders an identifier as a bracketed display
 * path.
 */
#include "metadata/DatenImpl.h"

#include <locale>
#include <sstream>
#include <vector>

#include <boost/algorithm/string/split.hpp>

namespace varnokrules_35_0 {

std::string DatenImpl::getWert(const IIdentifier& feld) const {
    const auto it = werte_.find(RtExternalIdentifier(feld));
    return it == werte_.end() ? std::string() : it->second;
}

std::string DatenImpl::getFeldname(const IIdentifier& feld) const {
    std::vector<std::string> teile;
    // With a leading '/', "/A/B/C" splits into "", "A", "B", "C". The first part gets the first
    // index, the last part the last index, and the middle parts are written in the loop below.
    boost::algorithm::split(teile, feld.getFeldId(), [](char c) { return c == '/'; });
    const std::vector<int>& indizes = feld.getIndizes();

    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "/[";
    // A sub-area of -2 leaves the first brackets empty.
    if (feld.getUsb() != -2) {
        out << feld.getUsb();
    }
    out << "]/" << teile.front() << "[";
    if (!indizes.empty()) {  // an identifier without indices has no index to show
        out << indizes.front();
    }
    out << "]";
    if (teile.size() >= 2) {
        out << "/";
        for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
            out << teile[i] << "[";
            // A middle part shows its own index only when there is one index per part. With four
            // parts and indices (1, 3), A and B keep empty brackets, giving
            // "/[]/[1]/A[]/B[]/C[3]".
            if (teile.size() == indizes.size()) {
                out << indizes[i];
            }
            out << "]/";
        }
        out << teile.back() << "[";
        if (!indizes.empty()) {
            out << indizes.back();
        }
        out << "]";
    }
    return out.str();
}

IDatenIterator* DatenImpl::getIterator() const { return new DatenIteratorImpl(this); }

void DatenImpl::setWert(const IIdentifier& feld, const std::string& wert) {
    // emplace leaves an existing entry untouched, so a second value for the same identifier is
    // dropped.
    werte_.emplace(RtExternalIdentifier(feld), wert);
}

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl* daten)
    : position_(daten->werte_.begin()), ende_(daten->werte_.end()), daten_(daten) {}

bool DatenIteratorImpl::hasNext() { return position_ != ende_; }

void DatenIteratorImpl::next() { ++position_; }

const IIdentifier* DatenIteratorImpl::getIdentifier() const { return &position_->first; }

// The value is looked up again through getWert by the current key.
std::string DatenIteratorImpl::getWert() const { return daten_->getWert(position_->first); }

} // namespace varnokrules_35_0

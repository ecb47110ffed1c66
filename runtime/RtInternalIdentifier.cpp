/*
 * Pattern operations on runtime identifiers, where 0 in a pattern stands for an open position. It
 * covers equality, matching a pattern against stored identifiers, filling a pattern's open
 * positions from another identifier, and deriving the enclosing group instance. The metadata
 * overload of matches asks IMetaDataValidierung for level maxima only when a pattern's 1 meets a
 * stored 0.
 */
#include "runtime/RtInternalIdentifier.h"

#include <algorithm>

#include "metadata/IMetaDataValidierung.h"

namespace varnokrules_35_0 {

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const
{
    return std::unique_ptr<RtInternalIdentifier>(new RtInternalIdentifier(*this));
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const
{
    // pathHead_ is a cheap integer test ahead of the full path compare. Equal paths always have
    // equal heads. The attribute and semantic index are ignored.
    return usbIndex_ == other.usbIndex_ && pathHead_ == other.pathHead_ && indices_ == other.indices_ &&
           path_ == other.path_;
}

RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, int value) const
{
    RtInternalIdentifier copy(path_, indices_, usbIndex_, attribute_, SemanticIndex());
    // at throws std::out_of_range for a position beyond the indices.
    copy.indices_.at(position) = value;
    return copy;
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& other) const
{
    // Pattern F [0,2] with sub-area 0 matches F [7,2] with sub-area -2.
    if (usbIndex_ != 0 && usbIndex_ != other.usbIndex_)
        return false;
    if (path_ != other.path_ || indices_.size() != other.indices_.size())
        return false;
    for (std::size_t i = 0; i < indices_.size(); ++i)
        if (indices_[i] != 0 && indices_[i] != other.indices_[i])
            return false;
    return true;
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& other,
                                   const IMetaDataValidierung& meta) const
{
    if (usbIndex_ != 0 && usbIndex_ != other.usbIndex_)
        return false;
    if (path_ != other.path_ || indices_.size() != other.indices_.size())
        return false;
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] == 0 || indices_[i] == other.indices_[i])
            continue;
        if (indices_[i] == 1 && other.indices_[i] == 0) {
            // Only now is the metadata asked: most patterns never get here.
            std::vector<long> maxima = meta.getMaxIndicesFeld(path_);
            // Pattern [1] matches stored [0] when maxima[0] is 1. A level the metadata does not
            // cover counts as a mismatch.
            if (i < maxima.size() && maxima[i] == 1)
                continue;
        }
        return false;
    }
    return true;
}

boost::optional<RtInternalIdentifier> RtInternalIdentifier::unify(const RtInternalIdentifier& other) const
{
    // `other` may have more levels, but only this identifier's levels are merged. This F [0,3]
    // with sub-area 0, unified with F [2,3,9] with sub-area 4, gives F [2,3] with sub-area 4.
    if (other.indices_.size() < indices_.size())
        return boost::none;
    bool taken = false;
    int usb = usbIndex_;
    if (usbIndex_ != other.usbIndex_ && other.usbIndex_ != 0) {
        if (usbIndex_ != 0)
            return boost::none;
        usb = other.usbIndex_;
        taken = true;
    }
    IndexVector merged(indices_);
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] != other.indices_[i] && other.indices_[i] != 0) {
            if (indices_[i] != 0)
                return boost::none;
            merged[i] = other.indices_[i];
            taken = true;
        }
    }
    // When nothing was filled, this identifier is returned as it is, with its own semantic index.
    if (!taken)
        return *this;
    return RtInternalIdentifier(path_, std::move(merged), usb, attribute_, semanticIndex_);
}

boost::optional<RtInternalIdentifier> RtInternalIdentifier::parent(const std::string& pathName) const
{
    // The parent comes from the given path name, not from path_. The parent is none when that name
    // is empty or has a single leading '/', as in "/A".
    std::string parentPfad = parentPath(pathName);
    if (parentPfad.empty())
        return boost::none;
    // The last index is dropped, except that a single index is kept. "/A/B" with indices {2,5}
    // gives "/A" with {2}, without attribute or semantic index.
    std::size_t keep = indices_.size() > 1 ? indices_.size() - 1 : indices_.size();
    return RtInternalIdentifier(std::move(parentPfad),
                                IndexVector(indices_.begin(), indices_.begin() + keep), usbIndex_);
}

std::string RtInternalIdentifier::parentPath(const std::string& text)
{
    std::string::size_type pos = text.rfind('/');
    if (pos == std::string::npos)
        return text;
    return text.substr(0, pos);
}

} // namespace varnokrules_35_0

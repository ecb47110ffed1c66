#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <boost/optional.hpp>

#include "runtime/IndexVector.h"
#include "runtime/SemanticIndex.h"

namespace varnokrules_35_0 {

class IMetaDataValidierung;

// The runtime's key of one field value or group instance: path (a field's
// unique name or a group's path name), internal sub-area number (-2 none,
// 0 open in a pattern) and one index per level (0 open, -4 any, -5 unknown).
// The semantic index and the attribute ride along but take no part in
// comparisons.
class RtInternalIdentifier {
public:
    // The empty identifier: no path, no indices, sub-area -2.
    RtInternalIdentifier() : usbIndex_(-2), pathHead_(0) {}
    // No semantic index, no attribute.
    RtInternalIdentifier(std::string path, IndexVector indices, int usbIndex)
        : usbIndex_(usbIndex), indices_(std::move(indices)), path_(std::move(path)), pathHead_(headOf(path_))
    {
    }
    // All fields given; the semantic index is deep-copied.
    RtInternalIdentifier(std::string path, IndexVector indices, int usbIndex, std::string attribute,
                         SemanticIndex semanticIndex)
        : usbIndex_(usbIndex), indices_(std::move(indices)), path_(std::move(path)), pathHead_(headOf(path_)),
          semanticIndex_(std::move(semanticIndex)), attribute_(std::move(attribute))
    {
    }

    // A deep copy on the heap.
    std::unique_ptr<RtInternalIdentifier> clone() const;

    // Same path, sub-area and indices.
    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
    // Shorter path first, then path bytes, sub-area, indices (a proper prefix first).
    bool operator<(const RtInternalIdentifier& other) const
    {
        if (path_.size() != other.path_.size())
            return path_.size() < other.path_.size();
        if (pathHead_ != other.pathHead_)
            return pathHead_ < other.pathHead_;
        if (path_.size() > kHeadBytes) {
            const int c = path_.compare(kHeadBytes, std::string::npos, other.path_, kHeadBytes, std::string::npos);
            if (c != 0)
                return c < 0;
        }
        if (usbIndex_ != other.usbIndex_)
            return usbIndex_ < other.usbIndex_;
        return std::lexicographical_compare(indices_.begin(), indices_.end(), other.indices_.begin(),
                                            other.indices_.end());
    }

    // A copy with the index at `position` replaced and no semantic index.
    RtInternalIdentifier withIndex(std::size_t position, int value) const;
    // Pattern test with this as the pattern: 0 in the pattern matches anything.
    bool matches(const RtInternalIdentifier& other) const;
    // As matches; a pattern 1 also matches a stored 0 on a level whose maximum is 1.
    bool matches(const RtInternalIdentifier& other, const IMetaDataValidierung& meta) const;
    // This pattern with its open positions filled from `other`; none on a conflict.
    boost::optional<RtInternalIdentifier> unify(const RtInternalIdentifier& other) const;
    // The enclosing group instance under the path name `pathName`; none at the top.
    boost::optional<RtInternalIdentifier> parent(const std::string& pathName) const;
    // The text before the last "/" (the whole text when there is none).
    static std::string parentPath(const std::string& text);

    const std::string& getPath() const { return path_; }
    const IndexVector& getIndices() const { return indices_; }
    int getUsbIndex() const { return usbIndex_; }
    const SemanticIndex& getSemanticIndex() const { return semanticIndex_; }
    const std::string& getAttribute() const { return attribute_; }
    void setIndices(const IndexVector& indices) { indices_ = indices; }
    void setUsbIndex(int usbIndex) { usbIndex_ = usbIndex; }
    // Drops the semantic index (after it was resolved).
    void clearSemanticIndex() { semanticIndex_ = SemanticIndex(); }

private:
    static constexpr std::size_t kHeadBytes = 8;
    // The first kHeadBytes bytes of a path as one big-endian number (zero-filled).
    static std::uint64_t headOf(const std::string& path)
    {
        std::uint64_t head = 0;
        for (std::size_t i = 0; i < kHeadBytes; ++i)
            head = (head << 8) | (i < path.size() ? static_cast<unsigned char>(path[i]) : 0u);
        return head;
    }

    int usbIndex_;
    IndexVector indices_;
    std::string path_;
    // Ordered sets and maps of identifiers compare paths all the time, and field paths are
    // short ids of one length: for paths of equal length, comparing these numbers orders
    // them as their first bytes do, without a call into memcmp.
    std::uint64_t pathHead_;
    SemanticIndex semanticIndex_;
    std::string attribute_;
};

} // namespace varnokrules_35_0

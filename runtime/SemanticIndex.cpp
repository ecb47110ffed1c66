#include "runtime/SemanticIndex.h"

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

SemanticIndex::SemanticIndex() : kind_(NONE) {}

SemanticIndex::SemanticIndex(const RtInternalIdentifier& referenz)
    : kind_(REFERENCE), reference_(new RtInternalIdentifier(referenz))
{
}

SemanticIndex::SemanticIndex(std::string key) : kind_(TEXT), key_(std::move(key)) {}

SemanticIndex::SemanticIndex(const SemanticIndex& other)
    : kind_(other.kind_),
      reference_(other.reference_ ? new RtInternalIdentifier(*other.reference_) : nullptr),
      key_(other.key_)
{
}

SemanticIndex::SemanticIndex(SemanticIndex&& other) noexcept
    : kind_(other.kind_), reference_(std::move(other.reference_)), key_(std::move(other.key_))
{
    other.kind_ = NONE;
}

SemanticIndex& SemanticIndex::operator=(const SemanticIndex& other)
{
    if (this != &other) {
        SemanticIndex copy(other);
        swap(copy);
    }
    return *this;
}

SemanticIndex& SemanticIndex::operator=(SemanticIndex&& other) noexcept
{
    swap(other);
    return *this;
}

SemanticIndex::~SemanticIndex() = default;

void SemanticIndex::swap(SemanticIndex& other) noexcept
{
    std::swap(kind_, other.kind_);
    reference_.swap(other.reference_);
    key_.swap(other.key_);
}

bool SemanticIndex::operator<(const SemanticIndex& other) const
{
    if (kind_ != other.kind_)
        return kind_ < other.kind_;
    if (reference_ && other.reference_) {
        if (*reference_ < *other.reference_)
            return true;
        if (*other.reference_ < *reference_)
            return false;
    } else if (reference_ || other.reference_) {
        return !reference_;
    }
    return key_ < other.key_;
}

bool SemanticIndex::operator==(const SemanticIndex& other) const
{
    return !(*this < other) && !(other < *this);
}

} // namespace varnokrules_35_0

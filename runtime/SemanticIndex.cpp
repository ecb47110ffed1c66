/*
 * Holds the out-of-line parts of SemanticIndex that need RtInternalIdentifier to be a complete
 * type: the constructors, the deleter and copy helper behind the owned reference, and the ordering
 * that equality is built from.
 */
#include "runtime/SemanticIndex.h"

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

SemanticIndex::SemanticIndex(const RtInternalIdentifier& referenz)
    : kind_(REFERENCE), reference_(new RtInternalIdentifier(referenz))
{
}

SemanticIndex::SemanticIndex(std::string key) : kind_(TEXT), key_(std::move(key)) {}

void SemanticIndex::Loescher::operator()(RtInternalIdentifier* referenz) const noexcept
{
    delete referenz;
}

RtInternalIdentifier* SemanticIndex::kopie(const RtInternalIdentifier& referenz)
{
    return new RtInternalIdentifier(referenz);
}

bool SemanticIndex::operator<(const SemanticIndex& other) const
{
    if (kind_ != other.kind_)
        return kind_ < other.kind_;
    // Within one kind, two present references are compared first; equal references fall through to
    // the key text.
    if (reference_ && other.reference_) {
        if (*reference_ < *other.reference_)
            return true;
        if (*other.reference_ < *reference_)
            return false;
    } else if (reference_ || other.reference_) {
        // Only one side has a reference: the side without one orders first.
        return !reference_;
    }
    return key_ < other.key_;
}

bool SemanticIndex::operator==(const SemanticIndex& other) const
{
    return !(*this < other) && !(other < *this);
}

} // namespace varnokrules_35_0

/*
 * Holds a field id, its index list and a usb number as a copyable identifier, built either from
 * plain values or from any IIdentifier through its getters. Equality compares all three parts.
 * Ordering sorts by field id, then usb, then indices, so identifiers of one field sort together.
 */
#include "runtime/RtExternalIdentifier.h"

#include <algorithm>

namespace varnokrules_35_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb_(other.getUsb()), indizes_(other.getIndizes()), feldId_(other.getFeldId())
{
}

RtExternalIdentifier::RtExternalIdentifier(std::string feldId, std::vector<int> indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), feldId_(std::move(feldId))
{
}

RtExternalIdentifier::~RtExternalIdentifier() = default;

IIdentifier* RtExternalIdentifier::clone() const
{
    // Returns a new heap copy through the IIdentifier interface.
    return new RtExternalIdentifier(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const
{
    return usb_ == other.usb_ && indizes_ == other.indizes_ && feldId_ == other.feldId_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const
{
    int c = feldId_.compare(other.feldId_);
    if (c != 0)
        return c < 0;
    if (usb_ != other.usb_)
        return usb_ < other.usb_;
    // A shorter index list that is a prefix of the other sorts first.
    return std::lexicographical_compare(indizes_.begin(), indizes_.end(), other.indizes_.begin(),
                                        other.indizes_.end());
}

} // namespace varnokrules_35_0

#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

// A field occurrence as the caller's data see it (path name or field id,
// external sub-area number): what findings and data reads are given.
class RtExternalIdentifier : public IIdentifier {
public:
    // Copies text, indices and sub-area through the interface.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier(RtExternalIdentifier&& other) noexcept = default;
    RtExternalIdentifier(std::string feldId, std::vector<int> indizes, int usb);
    RtExternalIdentifier& operator=(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&& other) noexcept = default;
    ~RtExternalIdentifier() override;

    const std::string& getFeldId() const override { return feldId_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    IIdentifier* clone() const override;
    // Replaces the sub-area number.
    virtual void setUsb(int usb) { usb_ = usb; }
    // Replaces the indices.
    void setIndices(const std::vector<int>& indizes) { indizes_ = indizes; }

    bool operator==(const RtExternalIdentifier& other) const;
    bool operator!=(const RtExternalIdentifier& other) const { return !(*this == other); }
    // Text in byte order, then sub-area, then indices (a proper prefix first).
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int usb_;
    std::vector<int> indizes_;
    std::string feldId_;
};

// Identifiers handed over with a finding.
using ExternalIdentifierSet = std::set<RtExternalIdentifier>;

} // namespace varnokrules_35_0

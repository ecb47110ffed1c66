#pragma once

#include <map>
#include <string>

#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

// In-memory data for the metadata's own small checks: identifier -> value text.
class DatenImpl : public IDaten {
public:
    // The text stored for the identifier (path, indices, sub-area); empty when there is none.
    std::string getWert(const IIdentifier& feld) const override;
    // A display path such as "/[]/[1]/A[]/B[]/C[3]" for /A/B/C with indices (1, 3).
    std::string getFeldname(const IIdentifier& feld) const override;
    // A new iterator at the first entry; the caller deletes it.
    IDatenIterator* getIterator() const override;
    // Stores the text unless the identifier already has one (the first text stays).
    void setWert(const IIdentifier& feld, const std::string& wert) override;

private:
    friend class DatenIteratorImpl;
    std::map<RtExternalIdentifier, std::string> werte_;
};

// Walks a DatenImpl in identifier order.
class DatenIteratorImpl : public IDatenIterator {
public:
    // Starts at the first entry of the data, which must outlive the iterator.
    explicit DatenIteratorImpl(const DatenImpl* daten);

    // Whether the iterator stands on an entry.
    bool hasNext() override;
    // Moves to the following entry.
    void next() override;
    // The current entry's identifier.
    const IIdentifier* getIdentifier() const override;
    // The current entry's text.
    std::string getWert() const override;

private:
    std::map<RtExternalIdentifier, std::string>::const_iterator position_;
    std::map<RtExternalIdentifier, std::string>::const_iterator ende_;
    const DatenImpl* daten_;
};

} // namespace varnokrules_35_0

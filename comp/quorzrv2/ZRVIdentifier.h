#pragma once
#include "host/iface/IPrintIdentifier.h"
#include "runtime/IIdentifier.h"

#include <memory>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Names one field value of a payload block: the field's metadata path, the
// indices (form instance first, row last, deeper levels in between) and the
// sub-area (-2 for none). It is the key of every block's value map and is
// handed to the rules runtime and to the host's print side as their identifier.
// A value type; the indices always hold at least two entries. The path text is
// immutable and shared by copies, and by the identifiers a reader makes for the
// values of one field.
class ZRVIdentifier : public varnokrules_35_0::IIdentifier,
                      public quor::plugin2::iface::IPrintIdentifier {
public:
    // Sub-area of a value that has none.
    static constexpr int KEIN_USB = -2;
    // Sub-area of a value whose input named the sub-area "-2" literally; written as "-2".
    static constexpr int USB_LITERAL_MINUS_2 = -2147483647 - 1;

    // The path with the indices [1, 1] and no sub-area.
    explicit ZRVIdentifier(const std::string& pfad);
    // The path with the indices and no sub-area; fewer than two indices raise
    // std::invalid_argument "Es sind immer mindestens zwei Indizes anzugeben".
    ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes);
    // The path with indices and sub-area; same index check.
    ZRVIdentifier(const std::string& pfad, const std::vector<int>& indizes, int usb);
    // The same, taking the path and the indices over.
    ZRVIdentifier(std::string&& pfad, std::vector<int>&& indizes, int usb);
    // The same with a path text shared with other identifiers (null: the empty path).
    ZRVIdentifier(std::shared_ptr<const std::string> pfad, std::vector<int>&& indizes, int usb);
    // The same with the two indices of a value as a reader finds them: the
    // form instance and the row.
    ZRVIdentifier(std::shared_ptr<const std::string> pfad, int lfdNr, int index, int usb);
    // A copy of any identifier, read through its three getters; same index check.
    explicit ZRVIdentifier(const varnokrules_35_0::IIdentifier& other);
    ZRVIdentifier(const ZRVIdentifier& other);
    ZRVIdentifier(ZRVIdentifier&& other) noexcept;
    ZRVIdentifier& operator=(const ZRVIdentifier& other);
    ZRVIdentifier& operator=(ZRVIdentifier&& other) noexcept;
    ~ZRVIdentifier() override = default;

    // The path; valid while the identifier lives.
    const std::string& getFeldId() const final { return *pfad_; }
    // The indices; valid while the identifier lives.
    const std::vector<int>& getIndizes() const final { return *indizes_; }
    // The sub-area (-2 for none).
    int getUsb() const final { return usb_; }
    // A new heap copy; the caller deletes it.
    ZRVIdentifier* clone() const final;
    // Always the one process-wide text "DEFAULT".
    const std::string& getVariante() const final;

    // Order of the value maps: path bytes, then sub-area, then indices.
    bool operator<(const ZRVIdentifier& other) const;
    // Same path, sub-area and indices.
    bool operator==(const ZRVIdentifier& other) const;
    bool operator!=(const ZRVIdentifier& other) const { return !(*this == other); }

    // Display name with every path segment indexed, e.g. "/ESt1A[1]/Allgemeine_Angaben[*]/0100001[3]".
    static std::string getIndexPfad(const varnokrules_35_0::IIdentifier& id);
    // Short display name "<field id>/<first index>.<last index>[@<sub-area>]", e.g. "0100001/1.3@4".
    static std::string getKurzname(const varnokrules_35_0::IIdentifier& id);
    // The path after its last "/" (the whole path without "/"): the field id.
    static std::string getFeldidentifikator(const varnokrules_35_0::IIdentifier& id);
    // The first path component ("ESt1A"); empty when the path holds no second "/".
    static std::string getVordruck(const varnokrules_35_0::IIdentifier& id);

    // Three-way order of two identifiers given by their parts (<0, 0, >0).
    static int compare(const std::string& pfadA, int usbA, const std::vector<int>& indizesA,
                       const std::string& pfadB, int usbB, const std::vector<int>& indizesB);

private:
    // Takes the indices: the usual pairs (small instance and row numbers) are
    // held once for the process, immutable; any other indices in eigene_.
    void setzeIndizes(std::vector<int>&& indizes);
    void setzeIndizes(const std::vector<int>& indizes);
    void setzeIndizes(int lfdNr, int index);
    // Points at eigene_ where that holds the indices, else at the process-wide pair.
    bool eigeneIndizes() const { return indizes_ == &eigene_; }

    // Never null.
    std::shared_ptr<const std::string> pfad_;
    // Never null.
    const std::vector<int>* indizes_;
    std::vector<int> eigene_;
    int usb_;
};

// Map order that also compares a ZRVIdentifier with any IIdentifier, so that
// lookups with a foreign identifier need no copy.
struct ZRVIdentifierOrder {
    using is_transparent = void;
    bool operator()(const ZRVIdentifier& a, const ZRVIdentifier& b) const { return a < b; }
    bool operator()(const ZRVIdentifier& a, const varnokrules_35_0::IIdentifier& b) const;
    bool operator()(const varnokrules_35_0::IIdentifier& a, const ZRVIdentifier& b) const;
};

// Raises std::invalid_argument "Es sind immer mindestens zwei Indizes anzugeben"
// when the identifier has fewer than two indices.
void pruefeIndizes(const varnokrules_35_0::IIdentifier& id);

// The path name ("PfadName") of a field id, read anew from the metadata on
// every call. Raises std::runtime_error "Es liegen keine entsprechenden
// Meta-Informationen zum Feld "<id>" vor: ..." when the metadata knows no such
// field or answers something else than a field.
std::string getPfadName(const std::string& feldId, const varnokrules_35_0::IMetaDatenartVZApp& meta);

} // namespace quor::zrv2

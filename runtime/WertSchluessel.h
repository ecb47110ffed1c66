#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace varnokrules_35_0 {

// The identity of a value or field occurrence in the flat tables of the formal check and the
// value store: the path as a pointer to a text that outlives the table (the metadata's unique
// name, or a text the table's owner keeps), the sub-area and the indices. Up to four indices
// live inline; an identifier with more keeps them in its owner's overflow list, whose position
// then stands in the first slot. Ordered as RtInternalIdentifier is: shorter path first, then
// the path's bytes, sub-area, indices (a proper prefix first).
struct WertSchluessel {
    static constexpr std::uint32_t kInline = 4;

    const std::string* pfad = nullptr;
    // The path's first eight bytes as one big-endian number (zero-filled).
    std::uint64_t kopf = 0;
    int usb = -2;
    std::uint32_t anzahl = 0;
    int indizes[kInline] = {0, 0, 0, 0};

    static std::uint64_t kopfVon(const std::string& pfad)
    {
        std::uint64_t k = 0;
        std::memcpy(&k, pfad.data(), std::min<std::size_t>(pfad.size(), 8));
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        k = __builtin_bswap64(k);
#elif !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_BIG_ENDIAN__
        unsigned char b[8];
        std::memcpy(b, &k, 8);
        k = 0;
        for (unsigned char c : b)
            k = (k << 8) | c;
#endif
        return k;
    }

    // A key of `pfad` (which must outlive it), `usb` and the `n` indices at `ind`; more than
    // kInline indices are appended to `ueberlauf`.
    static WertSchluessel aus(const std::string& pfad, int usb, const int* ind, std::size_t n,
                              std::vector<int>& ueberlauf)
    {
        WertSchluessel s;
        s.pfad = &pfad;
        s.kopf = kopfVon(pfad);
        s.usb = usb;
        s.anzahl = static_cast<std::uint32_t>(n);
        if (n <= kInline) {
            std::copy(ind, ind + n, s.indizes);
        } else {
            s.indizes[0] = static_cast<int>(ueberlauf.size());
            ueberlauf.insert(ueberlauf.end(), ind, ind + n);
        }
        return s;
    }

    // The key's path is the text `pfad`, whose kopfVon is `kopf`: compared by address, head and
    // length before any byte beyond the head.
    bool hatPfad(const std::string& text, std::uint64_t textKopf) const
    {
        if (pfad == &text)
            return true;
        const std::size_t n = text.size();
        return kopf == textKopf && pfad->size() == n &&
               (n <= 8 || std::memcmp(pfad->data() + 8, text.data() + 8, n - 8) == 0);
    }

    const int* daten(const std::vector<int>& ueberlauf) const
    {
        return anzahl <= kInline ? indizes : ueberlauf.data() + indizes[0];
    }
};

// Compares path (as RtInternalIdentifier orders paths), sub-area and indices: <0, 0 or >0.
inline int vergleiche(const std::string& pa, std::uint64_t ka, int usbA, const int* ia, std::size_t na,
                      const std::string& pb, std::uint64_t kb, int usbB, const int* ib, std::size_t nb)
{
    if (pa.size() != pb.size())
        return pa.size() < pb.size() ? -1 : 1;
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (&pa != &pb && pa.size() > 8) {
        const int c = std::memcmp(pa.data() + 8, pb.data() + 8, pa.size() - 8);
        if (c != 0)
            return c;
    }
    if (usbA != usbB)
        return usbA < usbB ? -1 : 1;
    const std::size_t n = std::min(na, nb);
    for (std::size_t i = 0; i < n; ++i)
        if (ia[i] != ib[i])
            return ia[i] < ib[i] ? -1 : 1;
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

inline int vergleiche(const WertSchluessel& a, const WertSchluessel& b, const std::vector<int>& ueberlauf)
{
    return vergleiche(*a.pfad, a.kopf, a.usb, a.daten(ueberlauf), a.anzahl, *b.pfad, b.kopf, b.usb,
                      b.daten(ueberlauf), b.anzahl);
}

} // namespace varnokrules_35_0

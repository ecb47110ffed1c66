#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "metadata/GeneratedMetaRecords.h"

namespace varnokrules_35_0 {

// Positions of table entries by their text: open addressing over textHash with linear probing,
// as GenIndexRecord describes it. The slots are either the generator's constant table or built
// here, one entry at a time; the texts stay in the records, which the caller reaches by position.
class NamensIndex {
public:
    // Reads the generator's table of `anzahl` slots (a power of two).
    void binde(const int* slots, unsigned anzahl) {
        eigene_.clear();
        slots_ = slots;
        maske_ = anzahl - 1;
    }

    // An empty table with room for `eintraege` entries, filled by trageEin.
    void bereite(std::size_t eintraege) {
        std::size_t anzahl = 16;
        while (anzahl < 2 * eintraege) anzahl *= 2;
        eigene_.assign(anzahl, -1);
        slots_ = eigene_.data();
        maske_ = static_cast<unsigned>(anzahl - 1);
    }

    // Enters the position under its text; an entry with the same text is replaced. Answers
    // whether it replaced one.
    template <class Text>
    bool trageEin(const char* name, int position, Text text) {
        const std::size_t laenge = std::char_traits<char>::length(name);
        for (unsigned i = textHash(name, laenge) & maske_;; i = (i + 1) & maske_) {
            const int p = eigene_[i];
            if (p < 0) {
                eigene_[i] = position;
                return false;
            }
            if (gleich(text(p), name, laenge)) {
                eigene_[i] = position;
                return true;
            }
        }
    }

    // The position entered under the text, -1 when there is none.
    template <class Text>
    int finde(const std::string& name, Text text) const {
        if (slots_ == nullptr) return -1;
        for (unsigned i = textHash(name.data(), name.size()) & maske_;; i = (i + 1) & maske_) {
            const int p = slots_[i];
            if (p < 0) return -1;
            if (gleich(text(p), name.data(), name.size())) return p;
        }
    }

private:
    // Whether the null-terminated text t holds exactly the `laenge` bytes of name.
    static bool gleich(const char* t, const char* name, std::size_t laenge) {
        // strnlen reads no further than t's end; only then are laenge bytes of t compared.
        return ::strnlen(t, laenge + 1) == laenge && std::memcmp(t, name, laenge) == 0;
    }

    const int* slots_ = nullptr;
    unsigned maske_ = 0;
    std::vector<int> eigene_;
};

} // namespace varnokrules_35_0

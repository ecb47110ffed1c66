/*
 * Looks up character properties in a table built from an included list of entries. Entries 0..511
 * sit at their code point's index and are read directly. Higher code points are found by binary
 * search in the rest, which must be sorted by codePoint. The closing empty entry stands for every
 * character the table does not hold.
 */
#include "util/CharacterInfo.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>

namespace quor { namespace util {

namespace {

const CharacterInfo table[] = {
#include "util/CharacterTable.inc"
};

constexpr int directEntries = 512;
const CharacterInfo* const higherBegin = table + directEntries;
const CharacterInfo* const endEntry = std::end(table) - 1;  // the empty entry closing the table

const CharacterInfo* findEntry(CodeUnit c) {
    if (c < directEntries)
        return &table[c];
    const CharacterInfo* found = std::lower_bound(
        higherBegin, endEntry, c, [](const CharacterInfo& e, CodeUnit v) { return e.codePoint < v; });
    // lower_bound gives the first entry not below c, which may hold a higher code point, so an
    // exact match is checked before the entry is returned.
    return (found != endEntry && found->codePoint == c) ? found : endEntry;
}

}  // namespace

const CharacterInfo& characterInfo(CodeUnit c) {
    return *findEntry(c);
}

void dumpCharacterIndex(std::ostream& out) {
    char item[16];
    for (unsigned cp = 0; cp <= 0x20AC; ++cp) {
        const CharacterInfo* e = findEntry(static_cast<CodeUnit>(cp));
        // Each entry's index is its distance from the table start.
        unsigned index = e->isEmpty() ? 0xFFFFu : static_cast<unsigned>(e - table);
        std::snprintf(item, sizeof item, "0x%04x, ", index);
        out << item;
        if (cp % 16 == 15)
            out << '\n';
    }
}

void dumpCharacterIndex() {
    dumpCharacterIndex(std::cout);
}

}}  // namespace quor::util

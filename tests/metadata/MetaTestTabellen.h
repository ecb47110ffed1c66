#pragma once

#include "metadata/GeneratedMetaRecords.h"

namespace metatest {

// A small hand-made table set in the layout of the generated tables: forms "ESt1A" (sections,
// one field of each format kind), "Kind" (index fields, Kennzahl entries), "V" (sub-areas with
// an index field), a rule chunk with references and an empty rule chunk.
extern const varnokrules_35_0::GenHeaderRecord kKopf;
// The same header for a data kind that is not year-based, has no year and is not UTF-8.
extern const varnokrules_35_0::GenHeaderRecord kKopfOhneVZ;
extern const varnokrules_35_0::GenFeldRecord* const kFeldChunks[];
extern const varnokrules_35_0::GenRegelRecord* const kRegelChunks[];
extern const varnokrules_35_0::GenRegelRecord* const kKeineRegeln[];
extern const varnokrules_35_0::GenContainerRecord kContainer[];

} // namespace metatest

namespace varnokrules_35_0 {
class MetaDatenartVZApp;
}

namespace metatest {

// The data kind of the hand-made tables (year-based, UTF-8), built once with stand-in formats.
const varnokrules_35_0::MetaDatenartVZApp& testDatenart();

} // namespace metatest

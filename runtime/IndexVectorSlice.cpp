/*
 * Cuts index vectors into sub-ranges. indexSlice keeps the requested length and pads past the
 * source's end with zeros; indexSliceVorhanden returns only the positions the source actually has.
 */
#include "runtime/IndexVectorSlice.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace varnokrules_35_0 {

IndexVector indexSlice(const IndexVector& quelle, std::size_t from, std::size_t to) {
    if (quelle.size() < from || to < from) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "Value for params i_from (" << from << "), i_to (" << to
             << ") and the size of input vector i_source (" << quelle.size() << ") are incompatible.";
        throw std::invalid_argument(text.str());
    }
    // Zero-filled to the full length first, so positions past the source's end stay 0; e.g. source
    // {3,7}, from 1, to 4 gives {7,0,0}.
    IndexVector ergebnis(to - from, 0);
    // Clamped so the copy never reads past the source; from <= ende holds because the check above
    // ensures from <= size and from <= to.
    const std::size_t ende = std::min(to, quelle.size());
    std::copy(quelle.begin() + static_cast<std::ptrdiff_t>(from), quelle.begin() + static_cast<std::ptrdiff_t>(ende),
              ergebnis.begin());
    return ergebnis;
}

IndexVector indexSliceVorhanden(const IndexVector& quelle, std::size_t from, std::size_t to) {
    const std::size_t ende = std::min(to, quelle.size());
    // Covers both a start past the end and to <= from; e.g. source {3,7}, from 2, to 5 gives an
    // empty vector.
    if (from >= ende) {
        return IndexVector();
    }
    return IndexVector(quelle.begin() + static_cast<std::ptrdiff_t>(from),
                       quelle.begin() + static_cast<std::ptrdiff_t>(ende));
}

} // namespace varnokrules_35_0

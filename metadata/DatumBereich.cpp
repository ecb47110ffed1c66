/*
 * Holds a closed range of day numbers and tests it against other ranges. A range whose start lies
 * after its end never counts as overlapping.
 */
#include "metadata/DatumBereich.h"

#include <stdexcept>

namespace varnokrules_35_0 {

DatumBereich::DatumBereich(long beginn, long ende, const ValidationLogger* logger)
    : beginn_(beginn), ende_(ende), logger_(logger) {
    if (beginn == kKeinDatum || ende == kKeinDatum) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isValid() const { return beginn_ <= ende_; }

bool DatumBereich::overlaps(const DatumBereich& other) const {
    // Two ranges overlap when each ends on or after the other begins. 10..20 and 20..30 share day
    // 20; 10..19 and 20..30 share none.
    return isValid() && other.isValid() && ende_ >= other.beginn_ && other.ende_ >= beginn_;
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
    for (const DatumBereich& other : others) {
        if (overlaps(other)) {
            return true;
        }
    }
    return false;
}

}  // namespace varnokrules_35_0

#pragma once

namespace varnokrules_35_0 {

// Which end of a range a partly given date stands for; the value is also the
// index of the date in a split range. Anfang completes month "01" and day
// "01", Ende month "12" and the last day of the month.
enum class DatumBereichGrenze : int { Anfang = 0, Ende = 1 };

// true gives Anfang, false gives Ende.
inline DatumBereichGrenze datumBereichGrenzeFromBool(bool anfang) {
    return anfang ? DatumBereichGrenze::Anfang : DatumBereichGrenze::Ende;
}

}  // namespace varnokrules_35_0

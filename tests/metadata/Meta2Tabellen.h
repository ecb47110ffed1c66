#pragma once

#include "metadata/GeneratedMetaRecords.h"

namespace varnokrules_35_0 {
class MetaDatenartVZApp;
}

namespace meta2test {

// A small data kind with real formats: form /A (one instance; 0100001 mandatory on the form and
// globally, 0100002 mandatory on instance 2), form /K (five instances sorted by the number
// 0300100 in Daten; 0300200 with three rows; inner group /K/Kinder of four instances), form /V
// (sub-areas 1 to 3, sorted by the text 0500001). One local mandatory-field rule: 0300100 at
// [-1, 1] makes 0300200 at the same instance mandatory (first range 1-99).
const varnokrules_35_0::MetaDatenartVZApp& datenart();
// The same data kind without sort information and without local mandatory-field rules.
const varnokrules_35_0::MetaDatenartVZApp& datenartOhneSortierung();

} // namespace meta2test

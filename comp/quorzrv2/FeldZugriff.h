#pragma once
#include "comp/quorzrv2/ZRVDaten.h"

#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Stores the value under the field's metadata path (getPfadName of the field id
// or name) at form instance 1, row 1, replacing a value held there. A field the
// metadata does not know raises the error of getPfadName and changes nothing.
void schreibeFeld(ZRVDaten& daten, const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& feld,
                  const std::string& wert);

// The value at the field's metadata path, form instance 1, row 1; empty when absent.
std::string leseFeld(const ZRVDaten& daten, const varnokrules_35_0::IMetaDatenartVZApp& meta,
                     const std::string& feld);

} // namespace quor::zrv2

#include "comp/quorzrv2/FeldZugriff.h"

#include "comp/quorzrv2/ZRVIdentifier.h"

#include <vector>

namespace quor::zrv2 {

void schreibeFeld(ZRVDaten& daten, const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& feld,
                  const std::string& wert) {
    daten.setWert(ZRVIdentifier(getPfadName(feld, meta), std::vector<int>{1, 1}), wert);
}

std::string leseFeld(const ZRVDaten& daten, const varnokrules_35_0::IMetaDatenartVZApp& meta,
                     const std::string& feld) {
    return daten.getWert(ZRVIdentifier(getPfadName(feld, meta), std::vector<int>{1, 1}));
}

} // namespace quor::zrv2

/*
 * Reads and writes single field values of a ZRVDaten at form instance 1, row 1, addressed by the
 * metadata path of the field. FeldZiel resolves that path once and reuses the identifier, and
 * falls back to the per-call lookup when resolving failed.
 */
#include "comp/quorzrv2/FeldZugriff.h"

#include "comp/quorzrv2/ZRVIdentifier.h"

#include <exception>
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

// Only a pointer to meta is kept, so the metadata object must outlive this FeldZiel and every copy
// of it.
FeldZiel::FeldZiel(const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& feld)
    : meta_(&meta), feld_(feld) {
    try {
        // Copies of a FeldZiel share this one identifier.
        ziel_ = std::make_shared<const ZRVIdentifier>(getPfadName(feld, meta), std::vector<int>{1, 1});
    } catch (const std::exception&) {
        // Looked up again at every use, which raises there.
    }
}

void FeldZiel::schreibe(ZRVDaten& daten, const std::string& wert) const {
    if (ziel_) {
        daten.setWert(*ziel_, wert);
    } else {
        // Repeats the lookup so that its exception reaches the caller here.
        schreibeFeld(daten, *meta_, feld_, wert);
    }
}

std::string FeldZiel::lese(const ZRVDaten& daten) const {
    return ziel_ ? daten.getWert(*ziel_) : leseFeld(daten, *meta_, feld_);
}

} // namespace quor::zrv2

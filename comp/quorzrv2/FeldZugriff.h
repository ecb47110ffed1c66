#pragma once
#include "comp/quorzrv2/ZRVDaten.h"

#include <memory>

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

// One field of schreibeFeld/leseFeld with its identifier looked up once, for a
// step that is built once and runs for many checks. A field the metadata does
// not answer for is looked up at every use instead, so that its error arises
// where it did without the lookup in advance.
class FeldZiel {
public:
    // Never raises for the field: an error of the lookup is left to schreibe/lese.
    FeldZiel(const varnokrules_35_0::IMetaDatenartVZApp& meta, const std::string& feld);
    // As schreibeFeld(daten, meta, feld, wert).
    void schreibe(ZRVDaten& daten, const std::string& wert) const;
    // As leseFeld(daten, meta, feld).
    std::string lese(const ZRVDaten& daten) const;

private:
    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
    std::string feld_;
    std::shared_ptr<const ZRVIdentifier> ziel_;
};

} // namespace quor::zrv2

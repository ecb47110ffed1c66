#pragma once
#include "comp/quorzrv2/IOrdnungsbegriff.h"

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::est {

// The Ordnungsmerkmal of a new income-tax registration: the tax office number
// of the payload header, two characters of the surname's and two of the first
// name's code, two digits of the birth date's digit sum and the tele-number;
// 13 characters when every part is there. A missing part is logged at level 4
// and left out, so the caller's length test catches it.
class EStOrdnungsmerkmal : public quor::zrv2::IOrdnungsbegriff {
public:
    // Resolves field ids through `meta` (not owned; must outlive the builder).
    explicit EStOrdnungsmerkmal(const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // Builds the Ordnungsmerkmal; for the year 2010 also notes "siehe Seite 2 ff." in 0100010.
    std::string build(quor::plugin2::iface::IControlData& controlData, quor::zrv2::ZRVErklDaten& erklaerung,
                      const quor::zrv2::ProcessingContext& context) override;

    // The birth date's part: the decimal digit sum, cut to two characters and
    // padded on the left with "0" ("31.12.1999" gives "35", "01.01.2000" "04").
    static std::string datumsteil(const std::string& geburtsdatum);

private:
    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
};

} // namespace quor::est

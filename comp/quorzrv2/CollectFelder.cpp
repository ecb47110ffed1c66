/*
 * Flattens a metadata container tree into one field list by recursing over the sub-container list.
 * A parent's fields come before those of its children, and null children are skipped.
 */
#include "comp/quorzrv2/CollectFelder.h"

#include <boost/any.hpp>

namespace quor::zrv2 {

using varnokrules_35_0::IMetaContainer;
using varnokrules_35_0::IMetaFeld;

void collectFelder(const IMetaContainer& container, std::vector<const IMetaFeld*>& felder) {
    const auto& eigene = boost::any_cast<const std::vector<const IMetaFeld*>&>(container.getWert("FelderListe"));
    // It appends, so the fields already in `felder` stay in front.
    felder.insert(felder.end(), eigene.begin(), eigene.end());
    const auto& kinder =
        boost::any_cast<const std::vector<const IMetaContainer*>&>(container.getWert("ContainerListe"));
    for (const IMetaContainer* kind : kinder) {
        if (kind != nullptr) {
            collectFelder(*kind, felder);
        }
    }
}

} // namespace quor::zrv2

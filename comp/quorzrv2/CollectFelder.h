#pragma once
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaFeld.h"

#include <vector>

namespace quor::zrv2 {

// Appends the container's fields ("FelderListe") and then, depth-first, those
// of each sub-container ("ContainerListe"). A container without these values
// raises boost::bad_any_cast.
void collectFelder(const varnokrules_35_0::IMetaContainer& container,
                   std::vector<const varnokrules_35_0::IMetaFeld*>& felder);

} // namespace quor::zrv2

/*
 * Provides the default findFeld, which boxes the name for a MetaFeld query and unboxes the answer.
 */
#include "metadata/IMetaDatenartVZApp.h"

#include "metadata/MetaSchluessel.h"

namespace varnokrules_35_0 {

const IMetaFeld* IMetaDatenartVZApp::findFeld(const std::string& name) const {
    const boost::any antwort = getWertParams(MetaKey::MetaFeld, std::vector<boost::any>{boost::any(name)});
    // The pointer form of any_cast yields null instead of throwing when the answer is empty or
    // holds another type.
    const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    return feld != nullptr ? *feld : nullptr;
}

} // namespace varnokrules_35_0

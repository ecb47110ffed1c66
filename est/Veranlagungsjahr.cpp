/*
 * Reads the metadata value "VZ" as text and keeps only its digits; the Ordnungsmerkmal builder
 * uses it.
 */
#include "est/Veranlagungsjahr.h"

#include "metadata/IMetaDatenartVZApp.h"
#include "util/CharacterText.h"

#include <boost/any.hpp>

namespace quor::est {

std::string veranlagungsjahrZiffern(const varnokrules_35_0::IMetaDatenartVZApp& meta) {
    return quor::util::filterDigits(boost::any_cast<const std::string&>(meta.getWert("VZ")));
}

} // namespace quor::est

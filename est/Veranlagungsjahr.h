#pragma once
#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::est {

// The digits of the metadata's assessment year "VZ" (for example "2018").
// A value that is not a text raises boost::bad_any_cast.
std::string veranlagungsjahrZiffern(const varnokrules_35_0::IMetaDatenartVZApp& meta);

} // namespace quor::est

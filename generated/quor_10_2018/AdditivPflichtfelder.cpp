/*
 * Returns one function-local static empty vector, so every caller gets a reference to the same
 * object for the whole process.
 */
#include "generated/quor_10_2018/AdditivPflichtfelder.h"

namespace quor_10_2018 {

const std::vector<varnokrules_35_0::MetaLokalePflichtInfo>& getAdditivPflichtfelder(
    const varnokrules_35_0::IMetaDataValidierung*) {
    static const std::vector<varnokrules_35_0::MetaLokalePflichtInfo> regeln;
    return regeln;
}

} // namespace quor_10_2018

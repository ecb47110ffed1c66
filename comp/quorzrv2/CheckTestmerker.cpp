/*
 * Implements the test-marker step. run compares the control data's marker with the stored text and
 * ignores the block, the context and the result. The factory wraps a new step for shared
 * ownership.
 */
#include "comp/quorzrv2/CheckTestmerker.h"

#include "comp/quorzrv2/ResultCodes.h"

namespace quor::zrv2 {

CheckTestmerker::CheckTestmerker(const std::string& testmerker) : testmerker_(testmerker) {}

int CheckTestmerker::run(quor::plugin2::iface::IControlData& controlData, ZRVDaten&, const ProcessingContext&,
                         Verarbeitungsergebnis&) {
    return controlData.getTestmerker() == testmerker_ ? RC_OK : RC_TESTMERKER;
}

boost::shared_ptr<INutzdatenProcessingStep> createCheckTestmerker(const std::string& testmerker) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckTestmerker(testmerker));
}

} // namespace quor::zrv2

/*
 * Pushes a constant text into each request's control data through a setter chosen at construction,
 * repeating the same call on every run.
 */
#include "comp/quorzrv2/AnreichernControlData.h"

#include "comp/quorzrv2/ResultCodes.h"

#include <stdexcept>

namespace quor::zrv2 {

AnreichernControlData::AnreichernControlData(const std::string& text, Setter setter) : text_(text), setter_(setter) {
    // Rejected early so run never calls through a null member pointer.
    if (setter_ == nullptr) {
        throw std::invalid_argument("AnreichernControlData ohne Setter");
    }
}

int AnreichernControlData::run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                               Verarbeitungsergebnis&) {
    (request.getControlData()->*setter_)(text_);
    return RC_OK;
}

} // namespace quor::zrv2

/*
 * Copies one payload-header text, read through a getter chosen at construction, into a block
 * field, but only when its trimmed form is non-blank.
 */
#include "comp/quorzrv2/AnreichernContent.h"

#include "comp/quorzrv2/ResultCodes.h"
#include "util/CharacterText.h"

#include <stdexcept>

namespace quor::zrv2 {

AnreichernContent::AnreichernContent(Getter getter, const ZRVIdentifier& ziel) : getter_(getter), ziel_(ziel) {
    // Checked here so run can call through the pointer without a test.
    if (getter_ == nullptr) {
        throw std::invalid_argument("AnreichernContent ohne Getter");
    }
}

int AnreichernContent::run(quor::plugin2::iface::IControlData&, ZRVDaten& daten, const ProcessingContext&,
                           Verarbeitungsergebnis&) {
    const std::string wert = quor::util::trim((daten.*getter_)(), " \t\r\n");
    // An all-blank text such as " \t" trims to empty and is skipped.
    if (!wert.empty()) {
        daten.setWert(ziel_, wert);
    }
    return RC_OK;
}

} // namespace quor::zrv2

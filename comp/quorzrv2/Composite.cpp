/*
 * Provides the level-1 begin and end log lines of a processing sequence. The lines are either
 * built on each call or prebuilt once per sequence by VerarbeitungsZeilen. Each helper looks up
 * the host logger when it is called and logs nothing when none is installed.
 */
#include "comp/quorzrv2/Composite.h"

#include "comp/quorzrv2/HostLogger.h"

namespace quor::zrv2 {

namespace {

const char* const kBeginne = "Beginne Verarbeitung von ";
const char* const kBeende = "Beende Verarbeitung von ";

void logStufe1(const std::string& zeile) {
    if (auto* logger = getHostLogger()) {
        logger->log(1, zeile);
    }
}

} // namespace

void logBeginneVerarbeitung(const std::string& name) {
    if (auto* logger = getHostLogger()) {
        logger->log(1, kBeginne + name);
    }
}

void logBeendeVerarbeitung(const std::string& name) {
    if (auto* logger = getHostLogger()) {
        logger->log(1, kBeende + name);
    }
}

// The texts are joined once here, so beginne and beende build no text per run.
VerarbeitungsZeilen::VerarbeitungsZeilen(const std::string& name) : beginne_(kBeginne + name), beende_(kBeende + name) {}

void VerarbeitungsZeilen::beginne() const { logStufe1(beginne_); }

void VerarbeitungsZeilen::beende() const { logStufe1(beende_); }

} // namespace quor::zrv2

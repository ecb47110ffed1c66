#pragma once
#include "host/standin/Einstellungen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/Fortschritt.h"
#include "host/standin/HostLogger.h"

#include <utility>
#include <vector>

namespace quor::plugin2::standin {

// The default makers of the stand-in host's factories:
//   1 settings    -> standardEinstellungen() (host-owned, shared)
//   2 file path   -> a new Dateipfad
//   3 file system -> a new FileSystemObject
//   4 progress    -> a new Fortschritt over standardFortschrittsProtokoll()
//   6 key checker -> a new SchluesselPruefer with the default rules
//   7 manufacturer-> a new Hersteller with the default rules
//   8 logger      -> standardLogger() (host-owned, shared)
QUOR_HOST_API const std::vector<std::pair<int, ObjectMaker>>& standardFactories();

// The settings object of factory 1 (empty at start).
QUOR_HOST_API Einstellungen& standardEinstellungen();
// The logger of factory 8: standard error, threshold LOG_WARN at start.
QUOR_HOST_API StreamLogger& standardLogger();
// Where the progress objects of factory 4 report.
QUOR_HOST_API FortschrittsProtokoll& standardFortschrittsProtokoll();

} // namespace quor::plugin2::standin

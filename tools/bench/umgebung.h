// What the benchmark and the probes share: the plug-in loaded as the host loads it, with a
// data-processing service, a tax-number service and an error-text catalogue, and the
// declarations they check.
#pragma once

#include "host/iface/PluginExports.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <memory>
#include <string>

namespace quor::bench {

// A bundled sample by file name, or "gross": the large declaration built from the couple
// FDS sample (see grosse_erklaerung.h), built once per process.
std::string erklaerung(const std::string& name);

// True for a declaration in the NDS layout (by its name).
bool istNds(const std::string& name);

struct Umgebung {
    Umgebung();
    // A data-processing service of its own, as a host makes one for each of its threads.
    std::unique_ptr<quor::plugin2::iface::IVarnokDataProcessingService> neuerService() const;

    quor::plugin2::standin::XercesSession xerces;
    void* handle = nullptr;
    std::unique_ptr<quor::plugin2::iface::IVarnokDataProcessingService> service;
    quor::plugin2::standin::SteuernummerService steuernummern;
    quor::plugin2::standin::FehlertextKatalog katalog;
};

Umgebung& umgebung();

// A request for the declaration as a host sends it: errors and hints wanted, test marker set.
std::unique_ptr<quor::plugin2::standin::ProcessingRequest> anfrage(const std::string& xml);

}  // namespace quor::bench

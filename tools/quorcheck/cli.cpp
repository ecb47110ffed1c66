#include "tools/quorcheck/cli.h"

#include "tools/quorcheck/input_file.h"
#include "tools/quorcheck/plugin_loader.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace quorcheck {
namespace {

const char* const kUsageText =
    "Aufruf: quorcheck [--plugin DATEI] BEFEHL [OPTIONEN] [ARGUMENTE]\n"
    "\n"
    "Befehle:\n"
    "  check [--nds] [--no-hints] [--settings DATEI] [--log-level N] DATEI\n"
    "                      Erklaerung lesen, pruefen und das Ergebnisdokument ausgeben\n"
    "  nds DATEI           die Erklaerung als NDS ausgeben\n"
    "  info                Versionen, Registrierungen und Verarbeitungsinformationen\n"
    "  schema NAME         ein eingebettetes Schema ausgeben\n"
    "  selectlist FELDID   die Auswahlliste eines Feldes ausgeben\n"
    "\n"
    "Optionen:\n"
    "  --help              diese Hilfe\n"
    "  --version           Versionen von quorcheck und Plug-in\n"
    "  --plugin DATEI      das zu ladende Plug-in (Vorgabe: neben quorcheck)\n";

int usageError(const std::string& what) {
    std::cerr << "quorcheck: " << what << " (quorcheck --help zeigt den Aufruf)\n";
    return kUsage;
}

int printVersion(const std::string& pluginPath) {
    std::cout << "quorcheck 0.1\n";
    PluginLibrary plugin;
    std::string error;
    if (!plugin.open(pluginPath, error)) {
        std::cerr << "quorcheck: " << error << "\n";
        return kUsage;
    }
    std::string product, file;
    if (plugin.versionTexts(product, file)) {
        std::cout << "Plug-in " << pluginPath << ": Produktversion " << product
                  << ", Dateiversion " << file << "\n";
    } else {
        std::cout << "Plug-in " << pluginPath << ": geladen (keine Versionsexporte)\n";
    }
    return kOk;
}

}  // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string pluginPath = defaultPluginPath(argc > 0 ? argv[0] : "quorcheck");

    size_t i = 0;
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        const std::string& opt = args[i];
        if (opt == "--help") {
            std::cout << kUsageText;
            return kOk;
        }
        if (opt == "--version") {
            return printVersion(pluginPath);
        }
        if (opt == "--plugin") {
            if (i + 1 >= args.size()) return usageError("--plugin erwartet einen Dateinamen");
            pluginPath = args[i + 1];
            i += 2;
            continue;
        }
        return usageError("unbekannte Option '" + opt + "'");
    }
    if (i >= args.size()) return usageError("kein Befehl angegeben");

    const std::string command = args[i++];
    std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());

    if (command == "check" || command == "nds") {
        std::string file;
        for (size_t k = 0; k < rest.size(); ++k) {
            const std::string& a = rest[k];
            if (a == "--nds" || a == "--no-hints") continue;
            if (a == "--settings" || a == "--log-level") {
                if (k + 1 >= rest.size()) return usageError(a + " erwartet einen Wert");
                ++k;
                continue;
            }
            if (a.rfind("--", 0) == 0) return usageError("unbekannte Option '" + a + "'");
            if (!file.empty()) return usageError("mehr als eine Datei angegeben");
            file = a;
        }
        if (file.empty()) return usageError("keine Datei angegeben");
        std::string content, error;
        if (!readInputFile(file, content, error)) {
            std::cerr << "quorcheck: " << error << "\n";
            return kUsage;
        }
        std::cerr << "quorcheck: der Befehl '" << command
                  << "' ist in dieser Ausbaustufe noch nicht verfuegbar\n";
        return kUsage;
    }
    if (command == "info" || command == "schema" || command == "selectlist") {
        std::cerr << "quorcheck: der Befehl '" << command
                  << "' ist in dieser Ausbaustufe noch nicht verfuegbar\n";
        return kUsage;
    }
    return usageError("unbekannter Befehl '" + command + "'");
}

}  // namespace quorcheck

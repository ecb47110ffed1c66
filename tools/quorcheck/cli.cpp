/*
 * Parses the command line and dispatches it. Global options (--help, --version, --plugin) come
 * before a command: check, nds, print, info, schema or selectlist. The commands that read a
 * declaration share option parsing, preparation (log threshold, settings, reading the file, a
 * quick XML test) and the host start. check and print then build a ProcessingRequest with ESt
 * control data, read it as FDS or NDS and pass it to the plug-in's processing service. Results go
 * to stdout, diagnostics and result codes go to stderr, and each command returns kOk, kFindings or
 * kUsage.
 */
#include "tools/quorcheck/cli.h"

#include "tools/quorcheck/host_session.h"
#include "tools/quorcheck/input_file.h"
#include "tools/quorcheck/plugin_loader.h"
#include "tools/quorcheck/settings.h"

#include "host/print2/PdfEngine.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/HostLogger.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/StandardFactories.h"
#include "host/standin/SteuernummerService.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <memory>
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
    "  nds [--nds] [--settings DATEI] [--log-level N] DATEI\n"
    "                      die Erklaerung (FDS, mit --nds NDS) als NDS ausgeben\n"
    "  print [--nds] [--settings DATEI] DATEI -o AUSGABE.pdf\n"
    "                      Erklaerung lesen, verarbeiten und als PDF drucken\n"
    "  info                Versionen, Registrierungen und Verarbeitungsinformationen\n"
    "  schema NAME         ein eingebettetes Schema ausgeben\n"
    "  selectlist FELDID   die Auswahlliste eines Feldes ausgeben\n"
    "\n"
    "Optionen:\n"
    "  --help              diese Hilfe\n"
    "  --version           Versionen von quorcheck und Plug-in\n"
    "  --plugin DATEI      das zu ladende Plug-in (Vorgabe: neben quorcheck)\n";

// Returns kUsage so that callers can return its result directly.
int usageError(const std::string& what) {
    std::cerr << "quorcheck: " << what << " (quorcheck --help zeigt den Aufruf)\n";
    return kUsage;
}

// Prints its own version before loading the library, so a library that fails to open still leaves
// the first line followed by kUsage. No host session is started.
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


namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

// Result codes of process that exitStatus and befehlPrint treat as a finished check: with findings
// (kCodeFehler) or with hints only (kCodeHinweise).
const int kCodeFehler = 610001002;
const int kCodeHinweise = 610001003;
const char* const kTestmerker = "700000004";

// Options of the commands that read a declaration.
struct LeseOptionen {
    bool nds = false;
    bool ohneHinweise = false;
    std::string settings;
    // Used when --log-level is not given.
    int logLevel = iface::LOG_WARN;
    std::string datei;
};

// Parses the options of check and nds; answers false after reporting a usage error.
bool parseLeseOptionen(const std::vector<std::string>& rest, bool mitPruefOptionen, LeseOptionen& opt, int& status) {
    // Options and the file name may come in any order, and exactly one argument that is not an
    // option names the file. status is written only when false is returned.
    for (size_t k = 0; k < rest.size(); ++k) {
        const std::string& a = rest[k];
        if (a == "--nds") {
            opt.nds = true;
            continue;
        }
        // Without mitPruefOptionen, --no-hints falls through to the unknown-option error.
        if (mitPruefOptionen && a == "--no-hints") {
            opt.ohneHinweise = true;
            continue;
        }
        if (a == "--settings" || a == "--log-level") {
            if (k + 1 >= rest.size()) {
                status = usageError(a + " erwartet einen Wert");
                return false;
            }
            const std::string& wert = rest[++k];
            if (a == "--settings") {
                opt.settings = wert;
            } else if (wert.size() == 1 && wert[0] >= '0' && wert[0] <= '4') {
                opt.logLevel = wert[0] - '0';
            } else {
                status = usageError("--log-level erwartet eine Stufe von 0 bis 4, nicht '" + wert + "'");
                return false;
            }
            continue;
        }
        // A lone "-" does not start with "--" and is taken as a file name.
        if (a.rfind("--", 0) == 0) {
            status = usageError("unbekannte Option '" + a + "'");
            return false;
        }
        if (!opt.datei.empty()) {
            status = usageError("mehr als eine Datei angegeben");
            return false;
        }
        opt.datei = a;
    }
    if (opt.datei.empty()) {
        status = usageError("keine Datei angegeben");
        return false;
    }
    return true;
}

// An XML document in a one-byte encoding starts, after an optional byte-order
// mark and white space, with "<". A text in UTF-16 or UTF-32 (a byte-order
// mark of those or a 0 byte among the first four) is left to the XML parser,
// which knows these encodings.
bool siehtAusWieXml(const std::string& text) {
    // find returns npos, far above 4, when there is no zero byte. The zero-byte test catches
    // UTF-16 and UTF-32 without a byte-order mark and the UTF-32 big-endian mark 00 00 FE FF; the
    // UTF-32 little-endian mark starts with FF FE.
    if (text.compare(0, 2, "\xFE\xFF") == 0 || text.compare(0, 2, "\xFF\xFE") == 0 ||
        text.find('\0') < 4) {
        return true;
    }
    // Skips a UTF-8 byte-order mark before the white space.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    // An empty file, or one holding only white space, fails the test.
    return i < text.size() && text[i] == '<';
}

// Host settings and logging as the options ask, then the declaration file.
bool bereiteVor(const LeseOptionen& opt, std::string& inhalt) {
    // Set first, so messages from loading settings and from the plug-in follow the chosen level.
    standin::standardLogger().setThreshold(opt.logLevel);
    std::string error;
    if (!opt.settings.empty() && !loadSettingsFile(opt.settings, error)) {
        std::cerr << "quorcheck: " << error << "\n";
        return false;
    }
    if (!readInputFile(opt.datei, inhalt, error)) {
        std::cerr << "quorcheck: " << error << "\n";
        return false;
    }
    if (!siehtAusWieXml(inhalt)) {
        std::cerr << "quorcheck: Datei '" << opt.datei << "' ist keine XML-Datei\n";
        return false;
    }
    return true;
}

bool starte(HostSession& host, const std::string& pluginPath) {
    std::string error;
    if (!host.start(pluginPath, error)) {
        std::cerr << "quorcheck: " << error << "\n";
        return false;
    }
    return true;
}

// Reads the declaration into the request; reports a failed read.
bool lies(iface::IVarnokDataProcessingService& service, standin::ProcessingRequest& request,
          const LeseOptionen& opt) {
    // opt.nds chooses the reader; any nonzero code is reported along with the file name.
    const int code = opt.nds ? service.readNds(&request) : service.readFds(&request);
    if (code != 0) {
        std::cerr << "quorcheck: Datei '" << opt.datei << "' kann nicht als " << (opt.nds ? "NDS" : "FDS")
                  << "-Erklaerung gelesen werden\n";
        std::cerr << "Ergebniscode: " << code << "\n";
        return false;
    }
    return true;
}

int exitStatus(int code) {
    // Any other code, including negative ones, becomes kUsage.
    if (code == 0 || code == kCodeHinweise) return kOk;
    if (code == kCodeFehler) return kFindings;
    return kUsage;
}

int befehlCheck(const std::string& pluginPath, const std::vector<std::string>& rest, bool nurNds) {
    LeseOptionen opt;
    int status = kUsage;
    // The nds command passes false, so --no-hints is rejected for it.
    if (!parseLeseOptionen(rest, !nurNds, opt, status)) return status;
    std::string inhalt;
    if (!bereiteVor(opt, inhalt)) return kUsage;
    HostSession host;
    if (!starte(host, pluginPath)) return kUsage;

    auto service = host.dataProcessing("quor_plugin_get_dataprocessing_service_est");
    if (!service) {
        std::cerr << "quorcheck: Plug-in bietet keinen Verarbeitungsdienst fuer ESt an\n";
        return kUsage;
    }
    standin::ProcessingRequest request(inhalt);
    standin::ControlData& steuerdaten = request.controlData();
    steuerdaten.setDatenart("ESt");
    steuerdaten.setFehlerGewuenscht(true);
    steuerdaten.setHinweiseGewuenscht(!opt.ohneHinweise);
    // quorcheck never transmits: it checks as a test case, whose marker the
    // pipeline expects.
    steuerdaten.setTestmerker(kTestmerker);
    if (!lies(*service, request, opt)) return kUsage;

    if (nurNds) {
        // The nds command writes the NDS output from what was read and never calls process.
        const int code = service->writeNds(&request);
        if (code != 0) {
            std::cerr << "Ergebniscode: " << code << "\n";
            return kUsage;
        }
        std::cout << request.getOutput();
        return kOk;
    }

    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    std::string ergebnis;
    int code;
    try {
        // An exception from process ends the command with kUsage before any result is printed.
        code = service->process(&request, &steuernummern, &katalog, ergebnis);
    } catch (const std::exception& e) {
        std::cerr << "quorcheck: Verarbeitung abgebrochen: " << e.what() << "\n";
        return kUsage;
    }
    std::cout << ergebnis;
    if (!ergebnis.empty() && ergebnis.back() != '\n') std::cout << "\n";
    // stdout is flushed before the code is written to stderr, so the two appear in that order when
    // they share a terminal.
    std::cout.flush();
    std::cerr << "Ergebniscode: " << code << "\n";
    return exitStatus(code);
}

int befehlPrint(const std::string& pluginPath, const std::vector<std::string>& argumente) {
    std::vector<std::string> rest;
    std::string ausgabe;
    // -o is taken out wherever it appears and the last one wins; the rest goes to the shared
    // parser without the check options.
    for (size_t k = 0; k < argumente.size(); ++k) {
        if (argumente[k] == "-o") {
            if (k + 1 >= argumente.size()) return usageError("-o erwartet einen Dateinamen");
            ausgabe = argumente[++k];
        } else {
            rest.push_back(argumente[k]);
        }
    }
    if (ausgabe.empty()) return usageError("print erwartet -o AUSGABE.pdf");
    LeseOptionen opt;
    int status = kUsage;
    if (!parseLeseOptionen(rest, false, opt, status)) return status;
    std::string inhalt;
    if (!bereiteVor(opt, inhalt)) return kUsage;
    HostSession host;
    if (!starte(host, pluginPath)) return kUsage;
    auto service = host.dataProcessing("quor_plugin_get_dataprocessing_service_est");
    if (!service) {
        std::cerr << "quorcheck: Plug-in bietet keinen Verarbeitungsdienst fuer ESt an\n";
        return kUsage;
    }
    standin::ProcessingRequest request(inhalt);
    standin::ControlData& steuerdaten = request.controlData();
    steuerdaten.setDatenart("ESt");
    steuerdaten.setTestmerker(kTestmerker);
    steuerdaten.setDruck(true);
    steuerdaten.setPdfName(ausgabe);
    if (!lies(*service, request, opt)) return kUsage;
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    std::string ergebnis;
    int code;
    try {
        code = service->process(&request, &steuernummern, &katalog, ergebnis);
        // Printing follows only a check that ended with 0, findings or hints; any other code drops
        // out of the try block to the message below it.
        if (code == 0 || code == kCodeFehler || code == kCodeHinweise) {
            quor::print2::PdfEngine engine;
            code = service->print(&request, &steuernummern, &engine);
            if (code != 0) {
                // The engine's own error text is added only when it has one.
                std::cerr << "quorcheck: PDF-Ausdruck nach '" << ausgabe << "' gescheitert"
                          << (engine.getFehler().empty() ? std::string() : ": " + engine.getFehler())
                          << ", Ergebniscode " << code << "\n";
                return kUsage;
            }
            return kOk;
        }
    } catch (const std::exception& e) {
        std::cerr << "quorcheck: Druck abgebrochen: " << e.what() << "\n";
        return kUsage;
    }
    std::cerr << "quorcheck: Erklaerung kann nicht gedruckt werden, Verarbeitung endete mit Ergebniscode " << code
              << "\n";
    return kUsage;
}

// Keys asked of each processing-information service; keys it does not answer are skipped.
const char* const kInfoSchluessel[] = {"verfahren",
                                       "datenArt",
                                       "allowNonAuthenticatedTransmission",
                                       "allowAuthenticatedTransmission",
                                       "allowPrinting",
                                       "allowFirstPagePrinting",
                                       "forcePrintForSendNoSig",
                                       "transformNutzdaten",
                                       "allowTransportSchluessel",
                                       "allowEchtfall",
                                       "isBetaVersion"};

// The tag the plug-in carries behind its embedded print template,
// "@(#)DruckVorlage|<packed>|<inflated>|<file name>", read from the library
// file itself; empty when there is none.
std::string druckvorlagenTag(const std::string& pluginPath) {
    // Reads the library in 64 KiB blocks. An unreadable file reads nothing and gives an empty tag.
    std::ifstream datei(pluginPath, std::ios::binary);
    const std::string marke = "@(#)DruckVorlage|";
    std::string fenster;
    std::vector<char> puffer(1 << 16);
    while (datei.read(puffer.data(), static_cast<std::streamsize>(puffer.size())) || datei.gcount() > 0) {
        fenster.append(puffer.data(), static_cast<std::size_t>(datei.gcount()));
        const auto start = fenster.find(marke);
        if (start != std::string::npos) {
            const auto ende = fenster.find('\0', start);
            // The result starts after "@(#)", so it begins with "DruckVorlage|" and runs up to the
            // next NUL byte.
            if (ende != std::string::npos) return fenster.substr(start + 4, ende - start - 4);
            // If no NUL byte comes within 4096 bytes of the mark, the tag is dropped; until then
            // the window keeps growing with later reads.
            if (fenster.size() - start > 4096) return std::string();
            continue;
        }
        // Keep enough to find a mark that spans two reads.
        if (fenster.size() > marke.size()) fenster.erase(0, fenster.size() - marke.size());
    }
    return std::string();
}

// A missing export among the two stops the command with kUsage after the output printed up to that
// point.
int befehlInfo(const std::string& pluginPath, const std::vector<std::string>& rest) {
    if (!rest.empty()) return usageError("info erwartet keine Argumente");
    HostSession host;
    if (!starte(host, pluginPath)) return kUsage;
    const auto& reg = host.registry();
    std::cout << "Produktversion: " << reg.getProductVersion() << "\n"
              << "Dateiversion: " << reg.getFileVersion() << "\n"
              << "Runtime-Version: " << reg.getRuntimeVersion() << "\n\n"
              << "Registrierungen:\n";
    for (const auto& r : reg.getRegistrierungen()) {
        std::cout << "  " << r.typ << " " << r.exportName << " " << r.datenart << "\n";
        for (const auto& [key, wert] : r.info) {
            std::cout << "      " << key << " = " << wert << "\n";
        }
    }
    const std::string tag = druckvorlagenTag(pluginPath);
    std::cout << "\nEingebettete Druckvorlage: " << (tag.empty() ? std::string("keine") : tag) << "\n";
    const char* const exporte[] = {"quor_plugin_get_processinginformation_service_est",
                                   "quor_plugin_get_processinginformation_service_estdueqzp"};
    for (const char* name : exporte) {
        auto service = host.processingInfo(name);
        if (!service) {
            std::cerr << "quorcheck: Plug-in hat keinen Export " << name << "\n";
            return kUsage;
        }
        std::cout << "\nVerarbeitungsinformationen (" << name << "):\n";
        for (const char* key : kInfoSchluessel) {
            std::string wert;
            if (service->getInfo(key, wert)) {
                std::cout << "  " << key << " = " << wert << "\n";
            }
        }
    }
    return kOk;
}

int befehlSchema(const std::string& pluginPath, const std::vector<std::string>& rest) {
    if (rest.size() != 1) return usageError("schema erwartet genau einen Schemanamen");
    HostSession host;
    if (!starte(host, pluginPath)) return kUsage;
    auto service = host.schemaResolver();
    if (!service) {
        std::cerr << "quorcheck: Plug-in bietet keinen Schemadienst an\n";
        return kUsage;
    }
    const unsigned char* daten = nullptr;
    int entpackt = 0;
    int gepackt = 0;
    // The service gives the packed bytes together with both sizes; any missing or non-positive
    // value counts as the schema being absent.
    if (!service->getSchema(rest[0], daten, entpackt, gepackt) || daten == nullptr || entpackt <= 0 ||
        gepackt <= 0) {
        std::cerr << "quorcheck: Schema '" << rest[0] << "' ist nicht enthalten\n";
        return kUsage;
    }
    std::string text(static_cast<size_t>(entpackt), '\0');
    // On input this is the buffer's capacity and on output the bytes written; the result must fill
    // exactly the announced size.
    uLongf laenge = static_cast<uLongf>(entpackt);
    if (uncompress(reinterpret_cast<Bytef*>(&text[0]), &laenge, daten, static_cast<uLong>(gepackt)) != Z_OK ||
        laenge != static_cast<uLongf>(entpackt)) {
        std::cerr << "quorcheck: Schema '" << rest[0] << "' laesst sich nicht entpacken\n";
        return kUsage;
    }
    std::cout << text;
    return kOk;
}

int befehlSelectlist(const std::string& pluginPath, const std::vector<std::string>& rest) {
    if (rest.size() != 1) return usageError("selectlist erwartet genau eine Feldkennung");
    HostSession host;
    if (!starte(host, pluginPath)) return kUsage;
    auto service = host.selectList();
    if (!service) {
        std::cerr << "quorcheck: Plug-in bietet keinen Auswahllisten-Dienst an\n";
        return kUsage;
    }
    std::string ausgabe;
    const int code = service->getSelectList(rest[0], ausgabe);
    std::cout << ausgabe;
    if (!ausgabe.empty() && ausgabe.back() != '\n') std::cout << "\n";
    std::cout.flush();
    std::cerr << "Ergebniscode: " << code << "\n";
    // The list is printed whatever the code is; only a code of 0 gives kOk.
    return code == 0 ? kOk : kUsage;
}

}  // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The default path is derived from argv[0], and --plugin replaces it.
    std::string pluginPath = defaultPluginPath(argc > 0 ? argv[0] : "quorcheck");

    size_t i = 0;
    // --help and --version act as soon as they are reached, so "--plugin x --version" reports x,
    // while "--version --plugin x" uses the default path.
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
    // Everything after the command goes to that command, including arguments that look like global
    // options.
    std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());

    if (command == "check") return befehlCheck(pluginPath, rest, false);
    if (command == "nds") return befehlCheck(pluginPath, rest, true);
    if (command == "info") return befehlInfo(pluginPath, rest);
    if (command == "print") return befehlPrint(pluginPath, rest);
    if (command == "schema") return befehlSchema(pluginPath, rest);
    if (command == "selectlist") return befehlSelectlist(pluginPath, rest);
    return usageError("unbekannter Befehl '" + command + "'");
}

}  // namespace quorcheck

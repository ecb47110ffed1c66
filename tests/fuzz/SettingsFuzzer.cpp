// Feeds arbitrary text to the stand-in host's settings parser and reads back
// what it took. A malformed text may be refused with EinstellungenFehler;
// nothing else may happen.
#include "host/standin/Einstellungen.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace standin = quor::plugin2::standin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    standin::Einstellungen einstellungen;
    try {
        einstellungen.loadText(text, "fuzz");
    } catch (const standin::EinstellungenFehler& fehler) {
        if (fehler.getZeile() <= 0) {
            __builtin_trap();  // a malformed line is always named
        }
        return 0;
    }
    // What was taken reads back in every type without harm.
    const std::size_t gleich = text.find('=');
    const std::string schluessel = gleich == std::string::npos ? text : text.substr(0, gleich);
    int zahl = 0;
    bool schalter = false;
    std::string wert;
    einstellungen.getInt(schluessel, &zahl);
    einstellungen.getBool(schluessel, &schalter);
    einstellungen.getText(schluessel, &wert);
    return 0;
}

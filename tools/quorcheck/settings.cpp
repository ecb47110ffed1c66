#include "tools/quorcheck/settings.h"

#include "host/standin/Einstellungen.h"
#include "host/standin/StandardFactories.h"

namespace quorcheck {

bool loadSettingsFile(const std::string& path, std::string& error) {
    try {
        quor::plugin2::standin::standardEinstellungen().loadFile(path);
        return true;
    } catch (const quor::plugin2::standin::EinstellungenFehler& fehler) {
        error = fehler.what();
        return false;
    }
}

}  // namespace quorcheck

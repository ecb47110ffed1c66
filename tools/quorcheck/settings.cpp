#include "tools/quorcheck/settings.h"

#include "host/standin/Einstellungen.h"
#include "host/standin/StandardFactories.h"

namespace quorcheck {

namespace {

// The plug-in's setting of a print template: the template's XML text or the
// path of a template file.
const char* const kDruckvorlage = "druck.vorlage";

// A relative template path is meant from the settings file's folder, not
// from wherever quorcheck happens to be started.
void vorlagenpfadVomOrdnerDerDatei(quor::plugin2::standin::Einstellungen& einstellungen, const std::string& datei) {
    std::string wert;
    einstellungen.getText(kDruckvorlage, &wert);
    const auto ordnerEnde = datei.rfind('/');
    if (wert.empty() || wert[0] == '/' || wert.find('<') != std::string::npos || ordnerEnde == std::string::npos) {
        return;
    }
    einstellungen.setText(kDruckvorlage, datei.substr(0, ordnerEnde + 1) + wert);
}

} // namespace

bool loadSettingsFile(const std::string& path, std::string& error) {
    try {
        auto& einstellungen = quor::plugin2::standin::standardEinstellungen();
        einstellungen.loadFile(path);
        vorlagenpfadVomOrdnerDerDatei(einstellungen, path);
        return true;
    } catch (const quor::plugin2::standin::EinstellungenFehler& fehler) {
        error = fehler.what();
        return false;
    }
}

}  // namespace quorcheck

#include "comp/quorzrv2/print/PrintUtils.h"

#include "comp/quorzrv2/LogZeile.h"
#include "host/iface/Factories.h"

#include <memory>

namespace quor::zrv2::PrintUtils {

namespace iface = quor::plugin2::iface;

std::string getPdfFileName(iface::IPluginContext* context, const std::string& pdfName,
                           const std::string& nutzdatenticket, bool mehrere) {
    const auto factory = iface::getFactoryFunc<iface::FACTORY_DATEIPFAD>();
    if (factory == nullptr) {
        logZeile(4, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
        return std::string();
    }
    const std::unique_ptr<iface::IDateipfad> pfad(factory(context));
    if (!pfad) {
        logZeile(4, "Kann Dateipfad-Objekt nicht instanziieren");
        return std::string();
    }
    pfad->setPath(pdfName);
    if (mehrere) {
        const std::string text = pfad->getPath();
        if (text.find("%t") != std::string::npos) {
            std::string ersetzt;
            std::string::size_type pos = 0;
            for (auto p = text.find("%t"); p != std::string::npos; p = text.find("%t", pos)) {
                ersetzt += text.substr(pos, p - pos) + nutzdatenticket;
                pos = p + 2;
            }
            pfad->setPath(ersetzt + text.substr(pos));
        } else {
            std::string verzeichnis, stamm, endung;
            pfad->split(verzeichnis, stamm, endung);
            pfad->setPath(verzeichnis);
            pfad->setStammUndEndung(stamm + "_" + nutzdatenticket, endung);
        }
    }
    return pfad->getPath();
}

std::string getDruckvorlageInformation(const DruckvorlageInfo& info) {
    static const std::string stern = "*";
    return info.dateiname + stern + info.version;
}

} // namespace quor::zrv2::PrintUtils

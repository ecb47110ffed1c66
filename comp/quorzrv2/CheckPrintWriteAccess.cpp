/*
 * Implements the print pre-check: for a print request it gets one file-system object from the
 * host, names each block's PDF file through the injected function, and probes or creates that
 * file, stopping at the first failure. For several blocks all tickets are checked before any file
 * is touched, and the single file-system object is reused for every block by setting its path
 * anew.
 */
#include "comp/quorzrv2/CheckPrintWriteAccess.h"

#include "comp/quorzrv2/ExklusiverDateizugriff.h"
#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/SichererDateinamensteil.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/iface/Factories.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

// The function is tested once here, so run calls it without a check.
CheckPrintWriteAccess::CheckPrintWriteAccess(PdfDateinameFunktion pdfDateiname)
    : pdfDateiname_(std::move(pdfDateiname)) {
    if (!pdfDateiname_) {
        throw std::invalid_argument("CheckPrintWriteAccess ohne Funktion fuer den PDF-Dateinamen");
    }
}

int CheckPrintWriteAccess::run(iface::IProcessingRequest& request, const ProcessingContext& context,
                               Verarbeitungsergebnis&) {
    iface::IControlData& controlData = *request.getControlData();
    // A request without printing leaves before the list, the factory or any file is looked at.
    if (!controlData.isDruck()) {
        return RC_OK;
    }
    ZRVNutzdatenListe* liste = nutzdatenListe(request);
    if (liste == nullptr) {
        logZeile(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return RC_INKONSISTENT;
    }
    // The factory comes from the host; a null function means no file-system object can be made at
    // all.
    const auto factory = iface::getFactoryFunc<iface::FACTORY_DATEISYSTEM>();
    if (factory == nullptr) {
        logZeile(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return RC_INTERNER_FEHLER;
    }
    // The unique_ptr owns the object the factory made and frees it on every return below.
    const std::unique_ptr<iface::IFileSystemObject> datei(factory(context.getPluginContext()));
    if (!datei) {
        logZeile(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return RC_INTERNER_FEHLER;
    }
    const std::size_t anzahl = liste->size();
    // With one block the ticket is not part of the name, so no ticket check is needed; the same
    // flag is passed on to the name function.
    const bool mehrere = anzahl > 1;
    if (mehrere) {
        // All tickets first: a refused ticket must leave no file behind, not
        // even the probe files of the blocks before it.
        for (std::size_t i = 0; i < anzahl; ++i) {
            const std::string& ticket = liste->get(i)->getNutzdatenticket();
            if (!istSichererDateinamensteil(ticket)) {
                logZeile(4, unsicheresTicketMeldung(ticket));
                return RC_PDF_NICHT_SCHREIBBAR;
            }
        }
    }
    // The base name is read once and used for every block.
    const std::string pdfName = controlData.getPdfName();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::string name =
            pdfDateiname_(context.getPluginContext(), pdfName, liste->get(i)->getNutzdatenticket(), mehrere);
        // The name function answers the empty text when it cannot build a name.
        if (name.empty()) {
            logZeile(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return RC_INTERNER_FEHLER;
        }
        datei->setPath(name);
        // An existing file must be writable and also openable exclusively, so a file held open
        // elsewhere is refused; a missing file is created to prove it can be written there.
        if (datei->checkAccess(iface::ZUGRIFF_EXISTENZ)) {
            if (!datei->checkAccess(iface::ZUGRIFF_SCHREIBEN) || !istExklusivOeffenbar(name)) {
                logZeile(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name);
                return RC_PDF_NICHT_SCHREIBBAR;
            }
        } else {
            if (!datei->create()) {
                logZeile(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name);
                return RC_PDF_NICHT_SCHREIBBAR;
            }
            // Only files this step created are handed to keepCreated(false); existing files are
            // left as found.
            datei->keepCreated(false);
        }
    }
    return RC_OK;
}

boost::shared_ptr<IProcessingStep> createCheckPrintWriteAccess(PdfDateinameFunktion pdfDateiname) {
    return boost::shared_ptr<IProcessingStep>(new CheckPrintWriteAccess(std::move(pdfDateiname)));
}

} // namespace quor::zrv2

/*
 * Holds the print driver's operations: finding the template text, deriving each block's PDF file
 * name and driving the engine over a request's payload blocks. printNutzdaten checks the payload
 * list and tickets, then, for each block, builds the file name with getPdfFileName, wraps the
 * block in a stack PrintDaten and calls createPdf, stopping at the first failing code.
 * getPageDescription yields a template text, and printNutzdaten passes its vorlage unchanged to
 * every createPdf call. Host objects come from the plug-in factory functions; the file-path and
 * file-system objects are owned here by unique_ptr and freed on return.
 */
#include "comp/quorzrv2/print/PrintUtils.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/SichererDateinamensteil.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "comp/quorzrv2/print/PrintDaten.h"
#include "host/iface/Factories.h"
#include "util/Conversion.h"
#include "util/xml/SafeXmlParsing.h"

#include <zlib.h>

#include <exception>
#include <memory>

namespace quor::zrv2::PrintUtils {

namespace iface = quor::plugin2::iface;

std::string getPdfFileName(iface::IPluginContext* context, const std::string& pdfName,
                           const std::string& nutzdatenticket, bool mehrere) {
    const auto factory = iface::getFactoryFunc<iface::FACTORY_DATEIPFAD>();
    // Both a missing factory and a failed instantiation end in the empty name, so callers cannot
    // tell an empty result from a real path.
    if (factory == nullptr) {
        logZeile(4, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
        return std::string();
    }
    const std::unique_ptr<iface::IDateipfad> pfad(factory(context));
    if (!pfad) {
        logZeile(4, "Kann Dateipfad-Objekt nicht instanziieren");
        return std::string();
    }
    // The host's path object takes the base name first; with a single block it is only passed
    // through and returned.
    pfad->setPath(pdfName);
    if (mehrere) {
        const std::string text = pfad->getPath();
        if (text.find("%t") != std::string::npos) {
            std::string ersetzt;
            std::string::size_type pos = 0;
            // Each pass copies the text from pos up to the next "%t" plus the ticket and moves pos
            // past the two characters. For "x%ty%t" and ticket T: "xT" with pos 3, then "xTyT"
            // with pos 6; the empty rest is appended after the loop.
            for (auto p = text.find("%t"); p != std::string::npos; p = text.find("%t", pos)) {
                ersetzt += text.substr(pos, p - pos) + nutzdatenticket;
                pos = p + 2;
            }
            pfad->setPath(ersetzt + text.substr(pos));
        } else {
            // Without "%t" the path is split and rebuilt: a stem a with extension pdf becomes a_T
            // with the same extension in the same directory.
            std::string verzeichnis, stamm, endung;
            pfad->split(verzeichnis, stamm, endung);
            pfad->setPath(verzeichnis);
            pfad->setStammUndEndung(stamm + "_" + nutzdatenticket, endung);
        }
    }
    return pfad->getPath();
}

const char* const DRUCKVORLAGE_EINSTELLUNG = "druck.vorlage";

namespace {

// Whether a setting without XML preamble is template text all the same: its
// first character other than white space opens an element.
bool istVorlagentext(const std::string& text) {
    // Only space, tab, CR and LF are skipped; an all-blank setting is not template text.
    const auto erstes = text.find_first_not_of(" \t\r\n");
    return erstes != std::string::npos && text[erstes] == '<';
}

// Reads the template file that the setting `text` names into `text`. A
// setting that names no file is kept as it is when it is empty or template
// text itself. False, after one level-4 line naming the file and the cause,
// when the file is missing, is a directory, cannot be read or is no
// well-formed XML.
bool leseVorlagendatei(iface::IFileSystemObject& datei, std::string& text) {
    // The setting is first tried as a path; getKind then tells whether it names an existing file.
    datei.setPath(text);
    const std::string pfad = "\"" + datei.getPath() + "\"";
    const int art = datei.getKind();
    if (art != iface::PFAD_DATEI) {
        // An empty setting or inline template text is passed on unchanged, so the caller goes on
        // to the embedded template or uses the text itself.
        if (text.empty() || istVorlagentext(text)) return true;
        logZeile(4, "Die in den Einstellungen uebergebene Druckvorlage " + pfad +
                        (art == iface::PFAD_VERZEICHNIS ? " ist ein Verzeichnis, keine Datei" : " wurde nicht gefunden"));
        return false;
    }
    // The file's content replaces the setting text in place; on a read failure text may hold
    // partial content, which the caller clears.
    logZeile(2, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                "Interpretiere sie als Dateipfad.");
    if (!datei.readAll(text)) {
        logZeile(4, "Die Druckvorlage " + pfad + " konnte nicht gelesen werden");
        return false;
    }
    const std::string fehler = quor::util::xml::findWellFormednessError(text);
    if (!fehler.empty()) {
        logZeile(4, "Die Druckvorlage " + pfad + " ist kein wohlgeformtes XML: " + fehler);
        return false;
    }
    return true;
}

} // namespace

bool getPageDescription(iface::IPluginContext* context, const unsigned char* vorlage, unsigned long laenge,
                        const DruckvorlageInfo& info, std::string& text) {
    // text starts empty so that every failing path below can rely on emptiness to mean no external
    // template.
    text.clear();
    iface::IEinstellungen* einstellungen = nullptr;
    if (const auto factory = iface::getFactoryFunc<iface::FACTORY_EINSTELLUNGEN>()) {
        einstellungen = factory(context);
    } else {
        logZeile(4, "Factory fuer Quor-Einstellungen koennen nicht instanziiert werden");
    }
    if (einstellungen == nullptr) {
        logZeile(4, "Kann Objekt fuer Quor-Einstellungen nicht instanziieren");
    } else {
        // A failing getText is only logged; whatever text holds afterwards is still examined
        // below.
        if (einstellungen->getText(DRUCKVORLAGE_EINSTELLUNG, &text) != 0) {
            logZeile(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
        }
        // Text containing "<?xml" is used as template text directly; anything else is a path or
        // inline element text, which leseVorlagendatei sorts out.
        if (text.find("<?xml") == std::string::npos) {
            const auto factory = iface::getFactoryFunc<iface::FACTORY_DATEISYSTEM>();
            const std::unique_ptr<iface::IFileSystemObject> datei(factory != nullptr ? factory(context) : nullptr);
            if (!datei) {
                logZeile(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
            } else if (!leseVorlagendatei(*datei, text)) {
                // A template the settings ask for and that cannot be used is
                // not replaced by the embedded one: the print fails.
                text.clear();
                return false;
            }
        }
    }
    // A non-empty external template wins over the embedded one.
    if (!text.empty()) {
        logZeile(2, "quor::zrv2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    // Only a template of exactly the described size is printed: a failed or
    // short inflation must not reach the engine as an empty or cut template.
    if (vorlage == nullptr || laenge == 0 || info.groesse <= 0) {
        logZeile(4, "Es ist keine Druckvorlage vorhanden");
        return false;
    }
    // The buffer is sized to the described length in advance, because uncompress writes into
    // caller memory and reports the bytes written through ziel.
    text.assign(static_cast<std::size_t>(info.groesse), '\0');
    // ziel is both the buffer capacity on input and the inflated length on output; a template
    // larger than groesse fails with a zlib error, a smaller one passes Z_OK with a shorter ziel.
    uLongf ziel = static_cast<uLongf>(info.groesse);
    const int code = uncompress(reinterpret_cast<Bytef*>(&text[0]), &ziel, vorlage, static_cast<uLong>(laenge));
    if (code != Z_OK || ziel != static_cast<uLongf>(info.groesse)) {
        logZeile(4, "Die Druckvorlage " + info.dateiname + " kann nicht entpackt werden (zlib-Code " +
                        quor::util::toString(code) + ", " + quor::util::toString(static_cast<unsigned long>(ziel)) +
                        " statt " + quor::util::toString(info.groesse) + " Bytes)");
        text.clear();
        return false;
    }
    return true;
}

int printNutzdaten(iface::IPluginContext* context, iface::IProcessingRequest* request, quor::print2::IPrintEngine* engine,
                   quor::print2::ObjectFactory& factory, iface::ISteuernummerService* steuernummern,
                   const std::string& vorlage, varnokrules_35_0::IVRValidator* validator) {
    // The request is only dereferenced when non-null; a list obtained from it also means request
    // is usable in the loop.
    ZRVNutzdatenListe* liste = request != nullptr ? nutzdatenListe(*request) : nullptr;
    if (liste == nullptr) {
        logZeile(4, "Keine Nutzdaten vorhanden");
        return RC_KEINE_NUTZDATEN;
    }
    const std::size_t anzahl = liste->size();
    logZeile(2, "Beginne PDF-Erstellung von " + quor::util::toString(static_cast<unsigned long>(anzahl)) +
                    " Nutzdatenbloecken");
    // Only with several blocks does the ticket reach the file name, so only then are tickets
    // tested.
    const bool mehrere = anzahl > 1;
    if (mehrere) {
        // A ticket enters the file names: every one is tested before any PDF is made.
        for (std::size_t i = 0; i < anzahl; ++i) {
            const std::string& ticket = liste->get(i)->getNutzdatenticket();
            if (!istSichererDateinamensteil(ticket)) {
                logZeile(4, unsicheresTicketMeldung(ticket));
                return RC_PDF_NICHT_SCHREIBBAR;
            }
        }
    }
    // The engine is checked only after the ticket test and only when there is something to print;
    // an empty list ends with RC_OK and no call.
    if (anzahl > 0 && engine == nullptr) {
        logZeile(4, "Keine Druckkomponente vorhanden");
        return RC_KEINE_NUTZDATEN;
    }
    // code stays RC_OK when the list is empty, which is what the final test returns.
    int code = RC_OK;
    for (std::size_t i = 0; i < anzahl; ++i) {
        ZRVDaten* block = liste->get(i);
        // Every block uses the same control data, so all share one base PDF name that differs only
        // by ticket.
        iface::IControlData* steuerdaten = request->getControlData();
        const std::string datei =
            getPdfFileName(context, steuerdaten->getPdfName(), block->getNutzdatenticket(), mehrere);
        // The PrintDaten lives for one iteration only; the engine must not keep the pointer past
        // createPdf.
        PrintDaten daten(block, static_cast<int>(i), static_cast<int>(anzahl), validator, steuerdaten, datei,
                         steuernummern);
        const std::string nummer = quor::util::toString(static_cast<unsigned long>(i));
        // Only std::exception is caught; it ends the loop with RC_KEINE_NUTZDATEN, and the
        // remaining blocks are left unprinted.
        try {
            // The block number in the log is zero-based, as i is.
            logZeile(1, "Beginn PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks");
            code = engine->createPdf(request, &daten, factory, vorlage, mehrere, 0);
        } catch (const std::exception& e) {
            logZeile(4, std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + e.what());
            code = RC_KEINE_NUTZDATEN;
            break;
        }
        if (code != RC_OK) {
            logZeile(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " + quor::util::toString(code));
            break;
        }
        logZeile(1, "Beende PDF-Erstellung des " + nummer + "-ten Nutzdatenblocks: Keine Fehler");
    }
    if (code != RC_OK) {
        logZeile(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
        return code;
    }
    logZeile(2, "Beende PDF-Erstellung: Keine Fehler");
    return RC_OK;
}

std::string getDruckvorlageInformation(const DruckvorlageInfo& info) {
    // For file name a.xml and version v the result is a.xml*v.
    static const std::string stern = "*";
    return info.dateiname + stern + info.version;
}

} // namespace quor::zrv2::PrintUtils

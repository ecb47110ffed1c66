/*
 * Writes and reads the result document that a run hands to the host. writeErgebnisXml reads the
 * two limits from the host settings and decides how many errors and hints are wanted. It then
 * reserves the output and writes the findings through the public element writers, adding an Erfolg
 * element only when no finding was written. readErgebnisXml queries both finding elements under
 * the root and turns each matched row into a Meldung. The column tables, texte() and the query
 * columns share one index order, so changing one means changing all three.
 */
#include "comp/quorzrv2/ErgebnisXml.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/XmlError.h"
#include "host/iface/Factories.h"
#include "util/Scramble.h"
#include "util/xml/XmlQueryNode.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quor::zrv2 {

using quor::util::xml::XmlQueryNode;
using quor::util::xml::XmlResultSet;
using quor::util::xml::XmlStreamWriter;
namespace iface = quor::plugin2::iface;

const char* const kQuorNamespaceBasis = "http://www.quor.example";
const char* const kErgebnisNamespace = "http://www.quor.example/QuorXML/1.0/QuorBearbeiteVorgang";

namespace {

constexpr int kStandardLimit = 20;

// Scrambled "ergebnis.maxFehler" and "ergebnis.maxHinweise".
const char* const kMaxFehlerVerschluesselt = "BLEPICNGFKEOKCNHBLiaeoighchllpdckeia";
const char* const kMaxHinweiseVerschluesselt = "BLEPICNGFKEOKCNGBKFPkadapieihchllpdckeia";

const char* const kWurzel = "QuorBearbeiteVorgang";
const char* const kFehlerElement = "FehlerRegelpruefung";
const char* const kHinweisElement = "Hinweis";

// Element names of the nine texts of a finding; the eighth differs between
// errors and hints.
const char* const kSpaltenFehler[9] = {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                                       "LfdNrVordruck",   "Untersachbereich",  "PrivateKennnummer",
                                       "RegelName",       "FachlicheFehlerId", "Text"};
// The order matches kSpaltenFehler and texte(). Index 7 is named FachlicheHinweisId here, while
// the Meldung keeps it in FachlicheFehlerId.
const char* const kSpaltenHinweis[9] = {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                                        "LfdNrVordruck",   "Untersachbereich",  "PrivateKennnummer",
                                        "RegelName",       "FachlicheHinweisId", "Text"};

// The nine texts of a finding in document order (const or changeable).
template <class M>
auto texte(M& m) -> std::array<decltype(&m.Text), 9> {
    // This order defines the index mapping used by both writers and by alsMeldung, and a hint's id
    // is stored in FachlicheFehlerId too.
    return {&m.Nutzdatenticket, &m.Feldidentifikator, &m.Mehrfachzeilenindex, &m.LfdNrVordruck,
            &m.Untersachbereich, &m.PrivateKennnummer, &m.RegelName,         &m.FachlicheFehlerId,
            &m.Text};
}

// The element names as the writer takes them, made once: no text is built per finding.
using Namen = std::array<std::string, 9>;

template <std::size_t... I>
Namen alsNamen(const char* const (&spalten)[9], std::index_sequence<I...>) {
    return {std::string(spalten[I])...};
}

const Namen& namenFehler() {
    // A function-local static, built on the first call and then shared by every finding written.
    static const Namen namen = alsNamen(kSpaltenFehler, std::make_index_sequence<9>());
    return namen;
}

const Namen& namenHinweis() {
    static const Namen namen = alsNamen(kSpaltenHinweis, std::make_index_sequence<9>());
    return namen;
}

// The element of a finding with its texts that are not empty; `ticket` stands for
// the first text when given.
void schreibeMeldung(XmlStreamWriter& writer, const std::string& element, const Meldung& meldung, const Namen& namen,
                     const std::string* ticket = nullptr) {
    // These are pointers into the Meldung, so no text is copied.
    auto felder = texte(meldung);
    if (ticket != nullptr) {
        // Only the pointer is replaced and the Meldung stays unchanged. The given ticket must live
        // until the element is written.
        felder[0] = ticket;
    }
    writer.writeElementOfTexts(element, namen.data(), felder.data(), felder.size());
}

// Room for the document: its fixed parts and the texts of the findings written,
// so that it is not copied while it grows.
std::size_t geschaetzteLaenge(const Verarbeitungsergebnis& ergebnis, std::size_t fehler, std::size_t hinweise) {
    // 512 covers the fixed parts and each finding adds 400 for its tags plus its text lengths.
    // Example: one error with 100 characters of text gives 512 + 400 + 100 = 1012.
    std::size_t laenge = 512;
    const auto zaehle = [&laenge](const Meldung& m) {
        laenge += 400;
        for (const std::string* text : texte(m)) {
            laenge += text->size();
        }
    };
    // This counts only the findings that will be written, not all findings of the result.
    for (std::size_t i = 0; i < fehler; ++i) zaehle(ergebnis.getFehler(i));
    for (std::size_t i = 0; i < hinweise; ++i) zaehle(ergebnis.getHinweis(i));
    return laenge;
}

// A limit from the settings: the value read when it is 0 or more, else 20.
int leseLimit(const iface::IEinstellungen* einstellungen, const std::string& schluessel) {
    int wert = 0;
    // Only a 0 answer from getInt counts as read. A read value of 0 is kept, and then no finding
    // of that kind is written.
    if (einstellungen != nullptr && einstellungen->getInt(schluessel, &wert) == 0 && wert >= 0) {
        return wert;
    }
    return kStandardLimit;
}

void logFehler(const std::string& text) {
    if (auto* logger = getHostLogger()) {
        logger->log(4, text);
    }
}

Meldung alsMeldung(const XmlResultSet& zeile) {
    Meldung m;
    const auto felder = texte(m);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        *felder[i] = zeile.getString(i);
    }
    return m;
}

XmlQueryNode abfrage(const char* element, const char* const (&spalten)[9]) {
    // Example: for "Hinweis" the path is "/QuorBearbeiteVorgang[1]/Hinweis".
    XmlQueryNode knoten(std::string("/") + kWurzel + "[1]/" + element, -1);
    // Column i of the query becomes getString(i) in alsMeldung, so this order must match texte().
    for (const char* spalte : spalten) {
        knoten.addChild(XmlQueryNode(spalte, -1));
    }
    return knoten;
}

} // namespace

// Unscrambled on each call; writeErgebnisXml keeps its own copies in statics.
std::string maxFehlerSchluessel() { return quor::util::unscrambleText(kMaxFehlerVerschluesselt); }

std::string maxHinweiseSchluessel() { return quor::util::unscrambleText(kMaxHinweiseVerschluesselt); }

std::string writeErgebnisXml(iface::IPluginContext* pluginContext, const iface::IControlData& controlData,
                             const Verarbeitungsergebnis& ergebnis) {
    const iface::IEinstellungen* einstellungen = nullptr;
    // The factory may be absent. Then einstellungen stays null and both limits fall back to 20.
    if (const auto fabrik = iface::getFactoryFunc<iface::FACTORY_EINSTELLUNGEN>()) {
        einstellungen = fabrik(pluginContext);
    }
    // The keys are unscrambled once; their values are read for every document.
    static const std::string maxFehlerText = maxFehlerSchluessel();
    static const std::string maxHinweiseText = maxHinweiseSchluessel();
    const int maxFehler = leseLimit(einstellungen, maxFehlerText);
    const int maxHinweise = leseLimit(einstellungen, maxHinweiseText);

    // Example: with 35 errors and a limit of 20, 20 are written if errors are wanted and 0 if not.
    const std::size_t fehlerAnzahl =
        controlData.isFehlerGewuenscht() ? std::min(ergebnis.getFehlerAnzahl(), static_cast<std::size_t>(maxFehler)) : 0;
    const std::size_t hinweisAnzahl = controlData.isHinweiseGewuenscht()
                                          ? std::min(ergebnis.getHinweisAnzahl(), static_cast<std::size_t>(maxHinweise))
                                          : 0;
    std::string xml;
    xml.reserve(geschaetzteLaenge(ergebnis, fehlerAnzahl, hinweisAnzahl));
    static const std::string kodierung("UTF-8");
    static const std::string namensraum(kErgebnisNamespace);
    static const std::string wurzel(kWurzel);
    XmlStreamWriter writer(xml, kodierung, true);
    writer.setDefaultNamespace(namensraum);
    writer.writeStartDocument();
    writer.writeStartElement(namensraum, wurzel);

    for (std::size_t i = 0; i < fehlerAnzahl; ++i) {
        writeFehlerRegelpruefung(writer, ergebnis.getFehler(i));
    }
    for (std::size_t i = 0; i < hinweisAnzahl; ++i) {
        writeHinweis(writer, ergebnis.getHinweis(i));
    }
    // Once hints are written the document ends here with no Erfolg, even when no error was
    // written.
    if (hinweisAnzahl > 0) {
        writer.writeEndDocument();
        return xml;
    }
    // Erfolg is written only when neither errors nor hints were written; with errors but no hints
    // the document holds the errors alone.
    if (fehlerAnzahl == 0) {
        // Only these two dispatch modes carry Telenummer and Ordnungsbegriff; otherwise the Erfolg
        // element is empty.
        if (controlData.isVersand1() || controlData.isVersand2()) {
            writeErfolg(writer, ergebnis.getTelenummer(), ergebnis.getOrdnungsbegriff());
        } else {
            writeErfolg(writer, std::string(), std::string());
        }
    }
    writer.writeEndDocument();
    return xml;
}

void writeFehlerRegelpruefung(XmlStreamWriter& writer, const Meldung& meldung) {
    static const std::string element(kFehlerElement);
    static const std::string strich("-");
    const Namen& namen = namenFehler();
    // The ticket is always written: "-" when the finding has none.
    schreibeMeldung(writer, element, meldung, namen,
                    meldung.Nutzdatenticket.empty() ? &strich : &meldung.Nutzdatenticket);
}

void writeHinweis(XmlStreamWriter& writer, const Meldung& meldung) {
    static const std::string element(kHinweisElement);
    schreibeMeldung(writer, element, meldung, namenHinweis());
}

void writeErfolg(XmlStreamWriter& writer, const std::string& telenummer, const std::string& ordnungsbegriff) {
    // When both texts are empty, a single empty element is written.
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeTextElementIfNotEmpty("Telenummer", telenummer);
    writer.writeTextElementIfNotEmpty("Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

Verarbeitungsergebnis readErgebnisXml(const std::string& xml) {
    Verarbeitungsergebnis ergebnis;
    // An empty text is never handed to the parser.
    if (xml.empty()) {
        return ergebnis;
    }
    XmlQueryNode wurzel;
    // Child 0 collects errors and child 1 hints, and getSubResults uses the same indices below.
    wurzel.addChild(abfrage(kFehlerElement, kSpaltenFehler));
    wurzel.addChild(abfrage(kHinweisElement, kSpaltenHinweis));
    try {
        const XmlResultSet gelesen = quor::util::xml::readXml(xml.data(), xml.size(), wurzel, std::string(),
                                                               nullptr, "UTF-8");
        // A reported read error is logged at level 4 and then raised as the same XmlError as a
        // parse exception.
        if (gelesen.hasError()) {
            logFehler("Fehler beim Einlesen des Ergebnis-XML-Dokuments");
            throw XmlError("Fehler beim Einlesen des XML-Dokuments");
        }
        for (const XmlResultSet& zeile : gelesen.getSubResults(0)) {
            ergebnis.addFehler(alsMeldung(zeile));
        }
        for (const XmlResultSet& zeile : gelesen.getSubResults(1)) {
            ergebnis.addHinweis(alsMeldung(zeile));
        }
    } catch (const XmlResultSet::ParseException& e) {
        // The XPath of the failing node goes only to the log; the exception carries the generic
        // text.
        logFehler(std::string("Fehler beim Einlesen des Ergebnis-XML-Dokuments: ") + e.what() + " (" +
                  e.getXPath() + ")");
        throw XmlError("Fehler beim Einlesen des XML-Dokuments");
    }
    return ergebnis;
}

} // namespace quor::zrv2

#pragma once
#include "comp/quorzrv2/Meldung.h"
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "host/iface/IControlData.h"
#include "host/iface/IPluginContext.h"
#include "util/xml/XmlStreamWriter.h"

#include <string>

namespace quor::zrv2 {

// The result document "QuorBearbeiteVorgang" that a processing run hands to
// the host, and its reader for the findings of an earlier run.
//
// Namespace of the document (stable; the base is ours, the path is fixed):
//   "http://www.quor.example/QuorXML/1.0/QuorBearbeiteVorgang"
// Host settings read through the settings object (factory 1), stored scrambled
// in the binary; both are integers, default 20, a negative or unreadable value
// keeps the default:
//   "ergebnis.maxFehler"    most "FehlerRegelpruefung" elements written
//   "ergebnis.maxHinweise"  most "Hinweis" elements written

// The namespace base of the plug-in's documents.
extern const char* const kQuorNamespaceBasis;
// The namespace of the result document.
extern const char* const kErgebnisNamespace;

// The plain names of the two limit settings (the binary keeps them scrambled).
std::string maxFehlerSchluessel();
std::string maxHinweiseSchluessel();

// The result document of a run: errors and hints as far as wanted and within
// the limits, otherwise one "Erfolg" element. `pluginContext` is handed to the
// host's settings factory.
std::string writeErgebnisXml(quor::plugin2::iface::IPluginContext* pluginContext,
                             const quor::plugin2::iface::IControlData& controlData,
                             const Verarbeitungsergebnis& ergebnis);

// The findings of a result document (errors, then hints, in document order);
// the success texts are not read back. An empty text gives an empty result.
// A document that cannot be read raises XmlError "Fehler beim Einlesen des XML-Dokuments".
// The XML parser library must be initialised by the host.
Verarbeitungsergebnis readErgebnisXml(const std::string& xml);

// Element "FehlerRegelpruefung": the non-empty texts in document order;
// "Nutzdatenticket" always, "-" when empty.
void writeFehlerRegelpruefung(quor::util::xml::XmlStreamWriter& writer, const Meldung& meldung);
// Element "Hinweis": the non-empty texts in document order, the id as "FachlicheHinweisId".
void writeHinweis(quor::util::xml::XmlStreamWriter& writer, const Meldung& meldung);
// Element "Erfolg" with "Telenummer" and "Ordnungsbegriff" when not empty; empty when both are.
void writeErfolg(quor::util::xml::XmlStreamWriter& writer, const std::string& telenummer,
                 const std::string& ordnungsbegriff);

} // namespace quor::zrv2

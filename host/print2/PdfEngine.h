#pragma once
#include "host/iface/HostApi.h"
#include "host/print2/IPrintEngine.h"

#include <string>

// The stand-in host's print engine: reads a print template of our own
// template language, walks it together with one payload block, calls the
// plug-in's print classes on the way and sets the result as PDF with cairo.
//
// Template language (UTF-8 XML, root "quorprint"):
//   konfiguration name=swhersteller|server   (the server one when the global
//     "quor.betriebsmodus" is "1")
//     komponente name=renderer
//       attendant name=... klasse=...          iterator attendant, created by class name
//         parameter name=... wert=...          its parameter map
//   variablen / variable name=... wert=...     variables of the document's local store
//   beschriftungen / beschriftung feld=ID      label of a field (text), see "felder"
//   fixierungsklasse name=CLASS                fixation, created by class name
//     variable varname=... varstringwert=...   its parameters
//     exportvariablen                          comma-separated names to export
//   dokument                                   what is printed, with:
//     kopfzeile, fusszeile                     text on every page ("${seite.nummer}")
//     seite                                    next content on a new page
//     text [groesse fett=ja ausrichtung=links|mitte|rechts einzug platzDavor]
//     zeile [platzDavor] / spalte [breite groesse fett ausrichtung]   table row
//     linie [platzDavor], abstand hoehe=...
//     bedingung auswerten=CLASS [further attributes = its parameters]
//     bedingung variable=NAME [gleich=TEXT] [nicht=ja]   the engine's own test
//     block                                    a block (attendant events, own store)
//     vordruck name=FORM|* [titel]             once per instance of the form in the
//       data ("*": every form no other "vordruck" names, in data order)
//       felder                                 once per value of the form instance,
//         ordered by sub-area, section, row and field; the body is printed per field
// Texts and attribute values may hold "${name}": the variable's text (local
// stores from the innermost outwards, then the global store; absent: empty),
// expanded again when the value itself holds references.
//
// How variables flow. The global store (scope 1) lives for one PDF; the
// engine puts the print mode (getQUORPRINT2_CONTEXT_PRINT_MODE: 1 preview
// when the control data ask for one, else 2 live), "quor.betriebsmodus" and
// "quor.print.quorPrintVersion" there; the fixations (run once per PDF,
// before anything is printed) set their global variables there themselves,
// and the engine exports the variables they hand back into it as well, so
// that conditions, which read scope 1, see them; print classes keep there
// what must survive from one field to the next (the last Sachbereich). Local
// stores (scope 2) nest like the template inside the global store: the
// document's store holds the template's "variablen"; each "block",
// "vordruck" and "felder" opens a store inside it, and each printed field one
// more, in which the attendants publish the field's variables (beginField)
// and which is dropped after the field (endField). Reads look outwards
// through the enclosing stores and end in the global store; writes stay in
// the store written to.
namespace quor::print2 {

class QUOR_HOST_API PdfEngine : public IPrintEngine {
public:
    // Code of a print that failed (bad template, unknown class, no file name,
    // file not writable); the reason is logged at level 4.
    static constexpr int RC_FEHLER = 610001001;

    // `betriebsmodus` is the global "quor.betriebsmodus" ("1" server, "2" client).
    explicit PdfEngine(std::string betriebsmodus = "2");
    ~PdfEngine() override;

    // Prints the block into the file named by daten->getDateiname(), the only
    // file written; it is written only after the whole PDF is made, so a failed
    // print leaves no file. Exceptions of the print classes pass to the caller.
    int createPdf(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* daten,
                  ObjectFactory& factory, const std::string& vorlage, bool mehrere, int reserviert) override;

    // Version text of the print component, published as "quor.print.quorPrintVersion".
    static const char* const VERSION;

private:
    std::string betriebsmodus_;
};

} // namespace quor::print2

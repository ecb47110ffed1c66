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
//   vordrucktitel / titel vordruck=FORM        title of a form (text), see "vordruck";
//                                              the list's order is the forms' order
//                                              under "vordruck name=*"
//   fixierungsklasse name=CLASS                fixation, created by class name
//     variable varname=... varstringwert=...   its parameters
//     exportvariablen                          comma-separated names to export
//   dokument                                   what is printed, with:
//     kopfzeile, fusszeile                     text on every page, wrapped within the
//       margins and shortened to three lines; "${seite.nummer}" is the page's
//       number, "${seite.anzahl}" the number of pages
//     seite                                    next content on a new page
//     text [groesse fett=ja ausrichtung=links|mitte|rechts einzug platzDavor freiDanach]
//       freiDanach: the text starts on the next page unless that much room
//       (points) stays below it; a heading so stays with what follows
//     zeile [platzDavor] / spalte [breite groesse fett ausrichtung]   table row;
//       a row taller than the rest of the page goes on over the next pages
//     linie [platzDavor], abstand hoehe=...
//     bedingung auswerten=CLASS [further attributes = its parameters]
//     bedingung variable=NAME [gleich=TEXT] [nicht=ja]   the engine's own test of a
//       variable: its text equals TEXT, or without "gleich" is not empty
//     bedingung text=TEXT [gleich=TEXT] [nicht=ja]       the same test of a text
//       with references ("${a}${b}": a or b is not empty)
//     block                                    a block (attendant events, own store)
//     vordruck name=FORM|* [titel]             once per instance of the form that
//       holds a value ("*": every form no other "vordruck" names, those of
//       "vordrucktitel" in its order, then the others in data order, and the
//       values outside every form). The title (the form's "vordrucktitel",
//       else "titel", else the form's name) is expanded after the attendants'
//       beginPrintout and published as "vordruck.titel"; a page that the
//       form's fields flow onto starts with the title and "(Fortsetzung)"
//       felder [reihenfolge=ID,ID,...]         once per value of the form instance,
//         ordered by sub-area, then section by section (the path's containers
//         between form and field id; a section's own fields before its
//         subsections; sections in the order the print data give
//         (getAbschnittsfolge), those of unknown order after them where
//         their first field with a form line stands, sections without lines
//         last), within a section by line of the paper form (fields without
//         one first), field id and row; the fields "reihenfolge" names come
//         first, in its order. The
//         body is printed per field. The engine publishes "feld.beschriftung"
//         (the template's label of the field, else its print text; its id when
//         it has neither print text nor Kennzahl), "feld.zeilennummer" ("2."
//         for row 2 of a field that has several rows, else empty) and the
//         headings that begin with the field, else empty: "feld.abschnitt" of
//         its section (again when the section's own fields follow its
//         subsections), "feld.unterabschnitt" of its innermost subsection;
//         the print data give the headings (getAbschnittstitel)
// Texts and attribute values of the template may hold "${name}": the
// variable's text (local stores from the innermost outwards, then the global
// store; absent: empty). The text is inserted as it is: references in a value
// are expanded only when the value is template text itself (the template's
// "variablen", labels, and what print classes set with setVorlagentext),
// never in a value that comes from the declaration. A "${" without its "}", a
// variable whose template text leads back to itself and template text nested
// more than four deep print as written and are logged once per print at level 3.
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
    // a page cairo cannot set, file not writable); the reason is logged at level 4.
    static constexpr int RC_FEHLER = 610001001;

    // `betriebsmodus` is the global "quor.betriebsmodus" ("1" server, "2" client).
    explicit PdfEngine(std::string betriebsmodus = "2");
    ~PdfEngine() override;

    // Prints the block into the file named by daten->getDateiname(), the only
    // file written; it is written only after the whole PDF is made and cairo
    // reported no error for any page or for the document, so a failed print
    // leaves no file. Exceptions of the print classes pass to the caller.
    int createPdf(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* daten,
                  ObjectFactory& factory, const std::string& vorlage, bool mehrere, int reserviert) override;

    // Version text of the print component, published as "quor.print.quorPrintVersion".
    static const char* const VERSION;

    // Why the last createPdf failed (the text of its level-4 line); empty after success.
    const std::string& getFehler() const { return fehler_; }

private:
    // Logs the reason at level 4, keeps it and answers RC_FEHLER.
    int scheitere(const std::string& grund);

    std::string betriebsmodus_;
    std::string fehler_;
};

} // namespace quor::print2

#pragma once
#include <string>

// Names the print preparation shares with the host's print engine: print
// variables, their values and the parameters of the iterator attendants.
// Made when the library is loaded, never changed; compared case-sensitively.
namespace quor::zrv2 {

// Parameters and variables of the iterator attendants.
namespace attendant {
extern const std::string EXPORT_MODUS;              // "exportModus": mode of the property-publishing attendant
extern const std::string MAPPING;                   // "MAPPING": the mapping mode (compared in upper case)
extern const std::string FELD_PRAEFIX;              // "feld.": prefix of published field properties
extern const std::string AKTUELLER_MZI;             // "mzibereich.aktuellerMZI": current multi-line area
extern const std::string AKTUELLER_USB;             // "untersachbereich.aktuellerUSB": current sub-area
} // namespace attendant

// Print variables and their values.
extern const std::string PRINT_DEBUG_VARIABLE;          // "QuorPrintDebugVariable"
extern const std::string IST_ERSTE_SEITE_DRUCK;         // "export.ist_erste_seite_druck"
extern const std::string BETRIEBSMODUS;                 // "quor.betriebsmodus"
extern const std::string EXPORT_BETRIEBSMODUS;          // "export.quorprint.betriebsmodus"
extern const std::string BETRIEBSMODUS_CLIENT;          // "client"
extern const std::string BETRIEBSMODUS_SERVER;          // "server"
extern const std::string BETRIEBSMODUS_UNBEKANNT;       // "unbekannt"
extern const std::string IST_SIGNIERT;                  // "export.steuerfall.istSigniert"
extern const std::string IST_TESTFALL;                  // "export.steuerfall.istTestfall"
extern const std::string DATENSATZ_TESTMERKER;          // "datensatz.testmerker"
extern const std::string JA;                            // "ja"
extern const std::string NEIN;                          // "nein"
extern const std::string STPFL_NAME_JA;                 // "ja", the value the tax-payer names use
extern const std::string META_UNTERFALLART;             // "export.meta.unterfallart"
extern const std::string DRUCKMODUS_HINWEIS;            // "export.druckmodus.hinweis"
extern const std::string HASHCODE;                      // "export.hashcode"
extern const std::string UEBERMITTLUNG_DATUM;           // "export.meta.datenuebermittlung.datum"
extern const std::string UEBERMITTLUNG_ZEIT;            // "export.meta.datenuebermittlung.zeit"
extern const std::string META_FUSSTEXT;                 // "export.meta.fusstext"
extern const std::string META_PROGRAMMVERSION;          // "export.meta.programmversion"
extern const std::string META_VERANLAGUNGSZEITRAUM;     // "export.meta.veranlagungszeitraum"
extern const std::string STPFL_NAME_OPTIONAL;           // "stpfl.name.optional"
extern const std::string FELDID_STPFL1_NACHNAME;        // "feldid.stpfl1.nachname"
extern const std::string FELDID_STPFL1_VORNAME;         // "feldid.stpfl1.vorname"
extern const std::string FELDID_STPFL2_NACHNAME;        // "feldid.stpfl2.nachname"
extern const std::string FELDID_STPFL2_VORNAME;         // "feldid.stpfl2.vorname"
extern const std::string PREFIX_STEUERNUMMER;           // "prefix.steuernummer"

} // namespace quor::zrv2

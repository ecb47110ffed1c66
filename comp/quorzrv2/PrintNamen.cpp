/*
 * Defines the texts of the print names that the header declares, in two groups: the parameters of
 * the iterator attendants and the print variables. Each name is a std::string at namespace scope,
 * so it is built while the library's static objects are initialised. Code in another translation
 * unit that reads one of these during its own static initialisation may find it still empty,
 * because the order between units is not fixed.
 */
#include "comp/quorzrv2/PrintNamen.h"

namespace quor::zrv2 {

namespace attendant {
// Only the attendant names live in the nested namespace; callers must qualify them with
// attendant::.
const std::string EXPORT_MODUS = "exportModus";
const std::string MAPPING = "MAPPING";
const std::string FELD_PRAEFIX = "feld.";
const std::string AKTUELLER_MZI = "mzibereich.aktuellerMZI";
const std::string AKTUELLER_USB = "untersachbereich.aktuellerUSB";
} // namespace attendant

const std::string PRINT_DEBUG_VARIABLE = "QuorPrintDebugVariable";
const std::string IST_ERSTE_SEITE_DRUCK = "export.ist_erste_seite_druck";
const std::string BETRIEBSMODUS = "quor.betriebsmodus";
const std::string EXPORT_BETRIEBSMODUS = "export.quorprint.betriebsmodus";
const std::string BETRIEBSMODUS_CLIENT = "client";
const std::string BETRIEBSMODUS_SERVER = "server";
const std::string BETRIEBSMODUS_UNBEKANNT = "unbekannt";
const std::string IST_SIGNIERT = "export.steuerfall.istSigniert";
const std::string IST_TESTFALL = "export.steuerfall.istTestfall";
const std::string DATENSATZ_TESTMERKER = "datensatz.testmerker";
const std::string JA = "ja";
const std::string NEIN = "nein";
// JA and STPFL_NAME_JA hold the same text but are separate objects: a comparison by value treats
// them alike, a comparison by address does not.
const std::string STPFL_NAME_JA = "ja";
const std::string META_UNTERFALLART = "export.meta.unterfallart";
const std::string DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
const std::string HASHCODE = "export.hashcode";
const std::string UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
const std::string UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
const std::string META_FUSSTEXT = "export.meta.fusstext";
const std::string META_PROGRAMMVERSION = "export.meta.programmversion";
const std::string META_VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
const std::string STPFL_NAME_OPTIONAL = "stpfl.name.optional";
const std::string FELDID_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
const std::string FELDID_STPFL1_VORNAME = "feldid.stpfl1.vorname";
const std::string FELDID_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
const std::string FELDID_STPFL2_VORNAME = "feldid.stpfl2.vorname";
const std::string PREFIX_STEUERNUMMER = "prefix.steuernummer";

} // namespace quor::zrv2

/*
 * Fills a print job's variable maps with the values that declaration print-outs share. evaluate
 * fetches the data-set service, the print data and the global variables, raising PrintException if
 * any of them is missing, and then runs the export steps in a fixed order. The signature status
 * and operating mode go into the global variables and are kept there for later calls and for the
 * print conditions. Every other result goes into the per-call map variablen. The remaining public
 * operations are not called from evaluate; they take their inputs as arguments, and the helpers
 * feldwert and parameterText read a field or parameter as text.
 */
#include "comp/quorzrv2/print/fixations/BaseFixation2.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ZRVDaten.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNamen.h"
#include "util/ByteText.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/QuorDate.h"

#include <sstream>

namespace quor::print2::businesslogic {

namespace iface = quor::plugin2::iface;
using quor::zrv2::logZeile;

namespace {

// Source name passed, together with a number, to every PrintException raised in this file.
const char* const kQuelle = "comp/quorzrv2/print/fixations/BaseFixation2";
// Whitespace trimmed from assembled names and addresses: space, tab, carriage return and line
// feed.
const char* const kLeer = " \t\r\n";

// da becomes true only when a service exists, the name is non-empty and the field is found. An
// existing but blank field therefore yields "" with da true, which lets callers tell a blank field
// from a missing one.
std::string feldwert(const IntrusivePtr<DataSetServiceQuorDataImpl>& service, const std::string& name, bool& da) {
    da = false;
    if (!service || name.empty()) return std::string();
    const IntrusivePtr<DataField> feld = service->getDataField(name);
    if (!feld) return std::string();
    da = true;
    return feld->getWert();
}

} // namespace

// Whether the lookup succeeded is discarded; callers only compare the text, for example with "ja".
std::string parameterText(const SimplyTypedMap& parameter, const std::string& name) {
    std::string wert;
    parameter.getStringVariable(name, wert);
    return wert;
}

// Each step runs once per call. Values stored in the global map by an earlier call are kept, while
// all other results are rewritten into variablen.
void BaseFixation2::evaluate(FormatState* state, std::list<std::string>, SimplyTypedMap& parameter,
                             SimplyTypedMap& variablen) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", kQuelle, 100);
    }
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             kQuelle, 105);
    }
    IntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, SCOPE_GLOBAL, global)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", kQuelle, 111);
    }
    // exportSignaturStatus and exportOperatingMode leave an existing global value untouched, so
    // the first evaluate on a state decides both.
    exportSignaturStatus(*global, daten);
    exportTestmerker(service, variablen);
    exportOperatingMode(state, *global);
    exportPrintVersion(daten, *global, parameter, variablen);
    exportHashcode(daten->getControlData()->getHashcode(), variablen);
    exportUebermittlungszeitpunkt(daten, variablen);
    // The required list is exported first and the optional list second. Both use the same
    // "prefix.feldvariablen" prefix.
    exportFeldvariablen(state, parameter, variablen, "feldvariablen.feldids", false);
    exportFeldvariablen(state, parameter, variablen, "feldvariablen.feldids.optional", true);
    // This has an effect only in print mode DEBUG.
    exportDebugVariablen(state, variablen, "QuorPrintDebugVariable");
    int druckmodus = 0;
    // If the print-mode variable is missing, druckmodus stays 0, which exportDruckmodus reports as
    // UNKNOWN.
    global->getIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    exportDruckmodus(druckmodus, variablen);
    // The value is "1" when the control data reports a Teilpruefung and "0" otherwise.
    variablen.setStringVariable("export.ist_erste_seite_druck", daten->getControlData()->isTeilpruefung() ? "1" : "0");
    variablen.setStringVariable("export.meta.copyright", "");
}

// There is nothing to release, because the class holds no state.
void BaseFixation2::finalize(FormatState*) {}

// Returns without output when the list parameter is absent. Example: list "A,B" with prefix "f."
// exports fields A and B as "f.A" and "f.B", and the optional flag is passed on to
// exportDataField.
void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                        const std::string& listenparameter, bool optional) {
    std::string liste;
    if (!parameter.getStringVariable(listenparameter, liste)) return;
    const std::string praefix = parameterText(parameter, "prefix.feldvariablen");
    for (const std::string& feld : PrintUtil_splitStringX(liste, ",")) {
        exportDataField(state, feld, variablen, praefix + feld, optional, "");
    }
}

// Walks the fields basisname.1, basisname.2 and so on, stopping at the first number with no field.
// Each found DataItem field names its target variable in its property basisname, and the field's
// value is stored under that name. Example: field "QuorPrintDebugVariable.1" with property "x.y"
// and value "5" sets x.y to "5".
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap& variablen, const std::string& basisname) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return;
    if (service->getPrintDaten() == nullptr) {
        logZeile(4, "Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    IntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, SCOPE_GLOBAL, global)) return;
    int druckmodus = 0;
    global->getIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    // Any other mode exports nothing, and that includes an unset mode, which reads as 0.
    if (druckmodus != DRUCKMODUS_DEBUG) {
        logZeile(1, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                    "moeglich ist!");
        return;
    }
    for (int n = 1;; ++n) {
        const std::string name = basisname + "." + quor::util::toString(n);
        const IntrusivePtr<DataField> feld = service->getDataField(name);
        if (!feld) return;
        const auto* item = dynamic_cast<const DataItemDataField*>(feld.get());
        if (item == nullptr || !item->getDataItem()) {
            logZeile(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                        "neuen Data API benutzt werden!");
            // A skipped field does not end the loop; only a missing number does, so a gap in the
            // numbering hides every later field.
            continue;
        }
        const PropertyWert* wert = item->getDataItem()->getProperty(basisname);
        // The property must hold the string alternative of PropertyWert; any other alternative is
        // logged and skipped.
        if (wert == nullptr || !std::holds_alternative<std::string>(*wert)) {
            logZeile(4, "Bei Feld mit ID >" + name + "< ist die Eigenschaft >" + basisname +
                            "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
            continue;
        }
        variablen.setStringVariable(std::get<std::string>(*wert), feld->getWert());
    }
}

// Returns the control data's authentication flag. Null print data is logged and then raised as
// PrintException.
bool BaseFixation2::isAuthentifiziertVersendet(iface::IPrintDaten* daten) {
    if (daten == nullptr) {
        logZeile(4, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kQuelle, 666);
    }
    logZeile(1, "Steuerfall Versandart: " + daten->getControlData()->getVorgang());
    return daten->getControlData()->isAuthentifiziert();
}

// The authentication is evaluated first, so null data throws even when a status already exists. An
// existing global "export.steuerfall.istSigniert" is kept and only logged; otherwise "ja" or
// "nein" is written, which Bedingung_mitSendAuthVersendet and Bedingung_nichtFuerFABestimmt
// compare with "ja".
void BaseFixation2::exportSignaturStatus(FormatStateVariables& global, iface::IPrintDaten* daten) {
    const bool signiert = isAuthentifiziertVersendet(daten);
    std::string bisher;
    if (global.hasVariable("export.steuerfall.istSigniert")) {
        global.getStringVariable("export.steuerfall.istSigniert", bisher);
        logZeile(1, "Ausdruck gilt bereits als signiert: " + bisher);
        return;
    }
    logZeile(1, "Steuerfall Versandart: " + daten->getControlData()->getVorgang());
    global.setStringVariable("export.steuerfall.istSigniert", signiert ? "ja" : "nein");
    logZeile(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Without a service or print data the marker is "", and the case counts as no test case.
void BaseFixation2::exportTestmerker(IntrusivePtr<DataSetServiceQuorDataImpl> service, SimplyTypedMap& variablen) {
    const iface::IControlData* steuerdaten =
        service && service->getPrintDaten() != nullptr ? service->getPrintDaten()->getControlData() : nullptr;
    const std::string merker = steuerdaten != nullptr ? steuerdaten->getTestmerker() : std::string();
    variablen.setStringVariable("datensatz.testmerker", merker);
    logZeile(1, "Testmerker: " + merker);
    logZeile(1, "Hersteller: " + (steuerdaten != nullptr ? steuerdaten->getHerstellerId() : std::string()));
    // Only "", "0" and "000000000" mark a real case; a marker such as "123" sets istTestfall to
    // "ja".
    if (!merker.empty() && merker != "0" && merker != "000000000") {
        logZeile(1, "Steuerfall ist ein Testfall");
        variablen.setStringVariable("export.steuerfall.istTestfall", "ja");
    } else {
        logZeile(1, "Steuerfall ist kein Testfall");
        variablen.setStringVariable("export.steuerfall.istTestfall", "nein");
    }
}

// The service is a strict precondition: its absence throws PrintException even when a mode was
// exported before.
void BaseFixation2::exportOperatingMode(FormatState* state, FormatStateVariables& global) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", kQuelle, 167);
    }
    // A mode set by an earlier call is kept, so the client and server hooks run at most once per
    // global map.
    if (global.hasVariable("export.quorprint.betriebsmodus")) return;
    std::string text;
    // A missing quor.betriebsmodus is assumed to mean client mode.
    if (!global.getStringVariable("quor.betriebsmodus", text)) {
        logZeile(3, "Betriebsmodus per Variable quor.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb");
        global.setStringVariable("export.quorprint.betriebsmodus", "client");
        exportClientVariablen(global);
        return;
    }
    // "1" gives server and "2" gives client. Any other value, including one that converts to the
    // default 0, becomes "unbekannt" and calls neither hook; Bedingung_nichtFuerFABestimmt treats
    // that like a missing mode.
    const int modus = quor::util::fromStringOrDefault<int>(text, 0);
    std::string gesetzt;
    if (modus == 1) {
        gesetzt = "server";
        global.setStringVariable("export.quorprint.betriebsmodus", gesetzt);
        exportServerVariablen(global);
    } else if (modus == 2) {
        gesetzt = "client";
        global.setStringVariable("export.quorprint.betriebsmodus", gesetzt);
        exportClientVariablen(global);
    } else {
        gesetzt = "unbekannt";
        global.setStringVariable("export.quorprint.betriebsmodus", gesetzt);
        logZeile(4, "Unbekannter Betriebsmodus von quorprint: " + quor::util::toString(modus));
    }
    logZeile(1, "QuorPrint Betriebsmodus: " + gesetzt);
}

// These are hooks run by exportOperatingMode after the mode is written; here they do nothing.
void BaseFixation2::exportClientVariablen(FormatStateVariables&) {}
void BaseFixation2::exportServerVariablen(FormatStateVariables&) {}

// The footer text is exported only when non-empty. Example: print version "3,1,0,7", plugin name
// "plausESt" and plugin version "2,4" end the version line with "3.1.0/ESt 2". Missing globals
// leave their part empty.
void BaseFixation2::exportPrintVersion(iface::IPrintDaten* daten, FormatStateVariables& global, SimplyTypedMap&,
                                       SimplyTypedMap& variablen) {
    const std::string fusstext = daten->getControlData()->getFusstext();
    if (!fusstext.empty()) variablen.setStringVariable("export.meta.fusstext", fusstext);
    std::string printVersion, pluginName, pluginVersion;
    global.getStringVariable("quor.print.quorPrintVersion", printVersion);
    global.getStringVariable("quor.print.PluginName", pluginName);
    global.getStringVariable("quor.print.PluginVersion", pluginVersion);
    variablen.setStringVariable("export.meta.programmversion", "gedruckt mit Quor-Print " + formatGanzzahl(printVersion) +
                                                                   "/" + stripPluginPrefix(pluginName) + " " +
                                                                   formatGanzzahl(pluginVersion));
}

// Drops everything from the last comma on, turns the remaining commas into dots and removes
// spaces. Example: "1, 2, 3,4" becomes "1, 2, 3", then "1. 2. 3", then "1.2.3". Text without a
// comma only loses its spaces.
std::string BaseFixation2::formatGanzzahl(const std::string& text) {
    const auto komma = text.rfind(',');
    std::string rest = komma == std::string::npos ? text : text.substr(0, komma);
    rest = quor::util::replaceAll(rest, ",", ".");
    return quor::util::replaceAll(rest, " ", "");
}

std::string BaseFixation2::stripPluginPrefix(const std::string& text) {
    // The prefix is the first five characters of the literal, "plaus". A name starting with it
    // loses them, so "plausESt" becomes "ESt"; any other name passes unchanged.
    static const std::string praefix = std::string("plausESt").substr(0, 5);
    return text.compare(0, praefix.size(), praefix) == 0 ? text.substr(praefix.size()) : text;
}

// An empty hash code writes nothing, so any value already in variablen stays.
void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap& variablen) {
    if (!hashcode.empty()) variablen.setStringVariable("export.hashcode", hashcode);
}

// Parses the compact timestamp and exports the date as dd.mm.yyyy and the time as hh:mm:ss, each
// only when its formatted text is non-empty. Null data or an empty timestamp exports neither.
void BaseFixation2::exportUebermittlungszeitpunkt(iface::IPrintDaten* daten, SimplyTypedMap& variablen) {
    if (daten == nullptr) {
        logZeile(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string zeit = daten->getControlData()->getUebermittlungszeitpunkt();
    if (zeit.empty()) {
        logZeile(1, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    quor::util::QuorDate zeitpunkt;
    quor::util::QuorDate::parseCompactTimestamp(zeit, zeitpunkt);
    const std::string datum = zeitpunkt.format("%d.%m.%Y");
    if (!datum.empty()) variablen.setStringVariable("export.meta.datenuebermittlung.datum", datum);
    const std::string uhrzeit = zeitpunkt.format("%H:%M:%S");
    if (!uhrzeit.empty()) variablen.setStringVariable("export.meta.datenuebermittlung.zeit", uhrzeit);
}

// Maps print mode 0 to 3 onto UNKNOWN, PREVIEW, LIVE and DEBUG, each with a note for the template.
// LIVE gets a single space as its note, and any value outside 0 to 3 becomes UNGUELTIG. Only the
// unknown and invalid cases are logged as warnings.
void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap& variablen) {
    const char* modus;
    const char* hinweis;
    switch (druckmodus) {
    case 0: modus = "UNKNOWN"; hinweis = "Unbekannter Druckmodus"; logZeile(4, "Unbekannter Druckmodus"); break;
    case 1: modus = "PREVIEW"; hinweis = "*** Entwurf ***"; break;
    case 2: modus = "LIVE"; hinweis = " "; break;
    case 3: modus = "DEBUG"; hinweis = "*** Debugversion ***"; break;
    default: modus = "UNGUELTIG"; hinweis = "Ungueltiger Druckmodus"; logZeile(4, "Ungueltiger Druckmodus"); break;
    }
    variablen.setStringVariable("export.druckmodus", modus);
    variablen.setStringVariable("export.druckmodus.hinweis", hinweis);
}

// The parameters hold field IDs, not names. Person 1 is written as surname then first name, and
// person 2 is joined after " und ". Example: values A, B, C and D give "A B und C D". The method
// returns early when neither ID for person 1 is configured.
void BaseFixation2::exportSteuernamen(IntrusivePtr<DataSetServiceQuorDataImpl> service, SimplyTypedMap& parameter,
                                      SimplyTypedMap& variablen) {
    const std::string nachnameA = parameterText(parameter, "feldid.stpfl1.nachname");
    const std::string vornameA = parameterText(parameter, "feldid.stpfl1.vorname");
    const std::string nachnameB = parameterText(parameter, "feldid.stpfl2.nachname");
    const std::string vornameB = parameterText(parameter, "feldid.stpfl2.vorname");
    if (nachnameA.empty() && vornameA.empty()) return;
    bool da = false;
    std::string namen = feldwert(service, nachnameA, da);
    const std::string vorname = feldwert(service, vornameA, da);
    // At this point da reflects only the first-name lookup; a missing surname simply leaves namen
    // empty.
    if (da) namen += " " + vorname;
    namen = quor::util::trim(namen, kLeer);
    // If person 1 yields no text, nothing is exported. The parameter "stpfl.name.optional" = "ja"
    // silences the warning.
    if (namen.empty()) {
        if (parameterText(parameter, "stpfl.name.optional") != "ja") {
            logZeile(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + nachnameA + "< oder >" +
                            vornameA + "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    bool und = false;
    const std::string nachB = feldwert(service, nachnameB, da);
    if (da) {
        namen += " und " + nachB;
        und = true;
    }
    const std::string vorB = feldwert(service, vornameB, da);
    // When the second surname is missing, its first name still gets " und ". Example: only D
    // present gives "A B und D".
    if (da) namen += (und ? " " : " und ") + vorB;
    variablen.setStringVariable("export.steuernamen", quor::util::trim(namen, kLeer));
}

// The office name is looked up only for recipient ID "F" when a print argument exists. A return of
// 0 exports name1, followed by name2 when that is non-empty; every other path logs and exports the
// recipient number instead.
void BaseFixation2::exportFinanzamtname(iface::IPrintDaten* daten, SimplyTypedMap& variablen) {
    if (daten == nullptr) {
        logZeile(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The user data block must be a ZRVDaten; otherwise nothing is exported.
    const auto* block = dynamic_cast<const quor::zrv2::ZRVDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        logZeile(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& nummer = block->getEmpfaenger();
    if (block->getEmpfaengerId() == "F" && daten->getPrintArgument() != nullptr) {
        std::string name1, name2;
        if (daten->getPrintArgument()->getFinanzamtAdresse(nummer, &name1, &name2, nullptr, nullptr, nullptr, nullptr) ==
            0) {
            variablen.setStringVariable("export.meta.finanzamtname", name2.empty() ? name1 : name1 + " " + name2);
            return;
        }
    }
    logZeile(4, "Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
    variablen.setStringVariable("export.meta.finanzamtname", nummer);
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& variablen) {
    variablen.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportDateiname(iface::IControlData* steuerdaten, const std::string& zeitraum,
                                    const std::string& suffix, SimplyTypedMap& variablen) {
    // Only a print variable for the template: never used to name a file.
    std::string name = zeitraum + steuerdaten->getDatenart() + suffix;
    // Preview prints get "_Preview" before the extension. Example: zeitraum "2023", data kind "K"
    // and suffix "_1" give "2023K_1_Preview.pdf".
    if (steuerdaten->isVorschau()) name += "_Preview";
    variablen.setStringVariable("quorprint.output.filename", name + ".pdf");
}

// The lang and kurz arguments are parameter names, not texts. rueckuebermittlung picks the long
// name over the short one, and authentifiziert picks the 1031 pair over the 1030 pair. The
// document type is read from variablen, so it only takes effect if exported there beforehand.
void BaseFixation2::exportBlock103031(bool authentifiziert, bool rueckuebermittlung, const std::string& lang1031,
                                      const std::string& kurz1031, const std::string& lang1030,
                                      const std::string& kurz1030, const std::string& unterschriftlinie,
                                      SimplyTypedMap& parameter, SimplyTypedMap& variablen) {
    std::string typ;
    variablen.getStringVariable("export.dokument.typ", typ);
    if (authentifiziert) {
        const std::string text = parameterText(parameter, rueckuebermittlung ? lang1031 : kurz1031);
        // Document types other than FZD and KEeU get the whole text in one variable.
        if (typ != "FZD" && typ != "KEeU") {
            variablen.setStringVariable("export.block103031.beschreibung", text);
            return;
        }
        // The text is split after each ". " and keeps its period. Example: "A. B. C" gives "A.",
        // "B." and "C" in beschreibung.1 to .3, and the single variable is set to "-". A text
        // without ". " yields one part.
        std::vector<std::string> teile;
        std::string::size_type pos = 0;
        for (auto p = text.find(". ", pos); p != std::string::npos; p = text.find(". ", pos)) {
            teile.push_back(text.substr(pos, p + 1 - pos));
            pos = p + 2;
        }
        teile.push_back(text.substr(pos));
        for (std::size_t i = 0; i < teile.size(); ++i) {
            variablen.setStringVariable("export.block103031.beschreibung." + quor::util::toString(static_cast<unsigned int>(i + 1)),
                                        teile[i]);
        }
        variablen.setStringVariable("export.block103031.beschreibung", "-");
        return;
    }
    // Only the unsigned path exports the signature line; the signed path never sets it.
    variablen.setStringVariable("export.block103031.beschreibung",
                                parameterText(parameter, rueckuebermittlung ? lang1030 : kurz1030));
    variablen.setStringVariable("export.block1030.unterschriftlinie", parameterText(parameter, unterschriftlinie));
}

// Returns false without writing when no service is given or the conversion returns non-zero. On
// success it stores the "prefix.steuernummer" parameter followed by the converted number.
bool BaseFixation2::convertSteuernummer(iface::ISteuernummerService* service, const std::string& steuernummer,
                                        SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                        const std::string& variable) {
    std::string gedruckt;
    if (service == nullptr || service->convertSteuernummer(steuernummer, gedruckt) != 0) {
        logZeile(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    variablen.setStringVariable(variable, parameterText(parameter, "prefix.steuernummer") + gedruckt);
    return true;
}

// An empty zeitraum counts as code 19. With jahr "2023", code 19 gives "Kalenderjahr 2023", "3"
// gives "März 2023" and "42" gives "2. Kalendervierteljahr 2023". Any other code is logged and
// leaves only " 2023", and the method always returns true.
bool BaseFixation2::formatVeranlagungszeitraum(SimplyTypedMap& variablen, const std::string& variable,
                                               const std::string& jahr, const std::string& zeitraum) {
    static const char* const monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    std::ostringstream text;
    // The classic locale keeps number output free of locale-specific formatting.
    text.imbue(std::locale::classic());
    const int code = zeitraum.empty() ? 19 : quor::util::fromString<int>(zeitraum);
    if (code == 19) {
        text << "Kalenderjahr";
    } else if (code >= 1 && code <= 12) {
        text << monate[code - 1];
    } else if (code >= 41 && code <= 44) {
        text << (code - 40) << ". Kalendervierteljahr";
    } else {
        logZeile(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + zeitraum + " - wird ignoriert");
    }
    text << " " << jahr;
    variablen.setStringVariable(variable, text.str());
    return true;
}

// Field names follow the header's order, and indices beyond the vector read as empty, which
// feldwert reports as absent. The method returns false without a service or when neither name
// field 2 nor name field 3 exists; name field 1 alone is only a prefix.
bool BaseFixation2::exportAbsenderFelder(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                         int absender, const std::string& ueberschrift,
                                         const std::vector<std::string>& felder) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) {
        logZeile(4, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    auto f = [&](std::size_t i) { return i < felder.size() ? felder[i] : std::string(); };
    const std::string basis = "export.absender." + quor::util::toString(absender);
    const std::string praefixTelefon = parameterText(parameter, "absender.prefix.telefonnr");
    const std::string praefixMail = parameterText(parameter, "absender.prefix.email");
    bool da1 = false, da2 = false, da3 = false, da = false;
    const std::string n1 = feldwert(service, f(0), da1);
    const std::string n2 = feldwert(service, f(1), da2);
    const std::string n3 = feldwert(service, f(2), da3);
    if (!da2 && !da3) return false;
    // Example: name fields "Dr.", "Muster" and an absent third give "Dr. Muster".
    std::string name = (da1 ? n1 + " " : std::string()) + (da2 ? n2 : std::string()) + (da3 ? " " + n3 : std::string());
    variablen.setStringVariable(basis + ".name", quor::util::trim(name, kLeer));
    variablen.setStringVariable(basis + ".ueberschrift", ueberschrift);
    // da is overwritten by each lookup, so the house number and addition are appended whenever
    // they exist, even when the street is absent. The house number is normalized first.
    std::string strasse = feldwert(service, f(3), da);
    const std::string hausnummer = feldwert(service, f(4), da);
    if (da) strasse += " " + quor::util::normalizeNumberText(hausnummer);
    const std::string zusatz = feldwert(service, f(5), da);
    if (da) strasse += " " + zusatz;
    // The postcode sources are tried in order and the first present one wins. The place from index
    // 7 serves as the fallback where a set's own place is missing.
    std::string plzort;
    const std::string ort = feldwert(service, f(7), da);
    const bool ortDa = da;
    // First set: postcode at index 6 with place at index 7.
    if (const std::string plz = feldwert(service, f(6), da); da) {
        plzort = plz + (ortDa ? " " + ort : std::string());
    } else if (const std::string plz2 = feldwert(service, f(8), da); da) {
        plzort = plz2 + (ortDa ? " " + ort : std::string());
        const std::string z = feldwert(service, f(9), da);
        if (da) plzort += " " + z;
    } else if (const std::string plz3 = feldwert(service, f(10), da); da) {
        const std::string ort3 = feldwert(service, f(11), da);
        plzort = plz3 + (da ? " " + ort3 : (ortDa ? " " + ort : std::string()));
    } else if (const std::string postfach = feldwert(service, f(12), da); da) {
        strasse = "Postfach " + postfach;
        bool plzDa = false;
        const std::string plzPostfach = feldwert(service, f(13), plzDa);
        const std::string ortPostfach = feldwert(service, f(14), da);
        plzort = (plzDa ? plzPostfach : std::string()) + (da ? " " + ortPostfach : (ortDa ? " " + ort : std::string()));
    }
    if (!strasse.empty()) variablen.setStringVariable(basis + ".strasseMitHausNr", strasse);
    variablen.setStringVariable(basis + ".plzort", plzort);
    // The telephone is always looked up as optional with its prefix; the e-mail only when a field
    // name is given.
    exportDataField(state, f(15), variablen, basis + ".telefonnr", true, praefixTelefon);
    if (!f(16).empty()) exportDataField(state, f(16), variablen, basis + ".email", true, praefixMail);
    return true;
}

// The heading is written before the range check, so it is set even when a namensart outside 0 to 3
// returns false. Every field name gets pfadPraefix, while empty names stay empty.
bool BaseFixation2::exportAbsenderDefinition(FormatState* state, SimplyTypedMap& parameter, SimplyTypedMap& variablen,
                                             int absender, AbsenderDefinition definition) {
    const std::string basis = "export.absender." + quor::util::toString(absender);
    variablen.setStringVariable(basis + ".ueberschrift", definition.ueberschrift);
    if (definition.namensart < 0 || definition.namensart > 3) return false;
    std::vector<std::string> felder;
    auto mitPfad = [&](const std::string& n) { return n.empty() ? n : definition.pfadPraefix + n; };
    auto name = [&](std::size_t i) { return i < definition.namensfelder.size() ? mitPfad(definition.namensfelder[i]) : std::string(); };
    // The name kind picks the fields that make the name; address sets are tried in turn.
    if (definition.namensart == 1 || definition.namensart == 3) felder = {"", name(4), ""};
    else if (definition.namensart == 2) felder = {"", name(1), ""};
    else felder = {name(0), name(1), name(2)};
    // The lookup's result is not checked. A missing service makes every lookup absent, and
    // exportAbsenderFelder then returns false.
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    getDataSetService(state, service);
    // The first address set whose first field exists wins. Its up to eight names fill indices 3 to
    // 10, while indices 11 to 16, telephone and e-mail among them, stay empty.
    for (const auto& adresse : definition.adressen) {
        bool da = false;
        if (adresse.empty() || (feldwert(service, mitPfad(adresse[0]), da), !da)) continue;
        std::vector<std::string> alle = felder;
        for (std::size_t i = 0; i < 8; ++i) alle.push_back(i < adresse.size() ? mitPfad(adresse[i]) : std::string());
        alle.resize(17);
        return exportAbsenderFelder(state, parameter, variablen, absender, definition.ueberschrift, alle);
    }
    // When no address set matches, only the name slots are filled, so the street stays unset and
    // plzort is exported empty.
    std::vector<std::string> ohneAdresse = felder;
    ohneAdresse.resize(17);
    return exportAbsenderFelder(state, parameter, variablen, absender, definition.ueberschrift, ohneAdresse);
}

} // namespace quor::print2::businesslogic

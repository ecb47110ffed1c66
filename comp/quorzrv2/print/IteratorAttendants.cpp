/*
 * Fills the print variables that templates and print conditions read, as the iteration reports the
 * start of a block, row group, sub-area, form and field. PropertyPublisherAttendant copies each
 * data item's properties into the local scope, renamed through a fixed table in mapping mode.
 * BasicIteratorAttendant writes each field's printed value, Kennzahl, Kennzahl value and
 * Sachbereich, taking the printed value from the formatter chosen by the field's format name. A
 * flag in the local scope, raised at each block and row-group start and lowered by the next field,
 * gives that field its spacing. Lookup tables turn legal-form and religion keys into text.
 */
#include "comp/quorzrv2/print/IteratorAttendants.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/print/Formatter.h"
#include "host/print2/PrintNamen.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/NumberText.h"

#include <map>

namespace quor::print2 {

using quor::zrv2::logZeile;
namespace fmt = quor::print2::businesslogic::formatter;

namespace {

// The flag is an int variable: 1 means the next field is the first of its block or row group;
// beginField lowers it to 0.
const std::string kAbstandFlag = "setzeAbstandVorErstemFeld";
const std::string kAbstandVariable = "layout.pdf.zeilenabstand.erstesFeldImBlock";
// Spacing used when the template defines no kAbstandVariable.
const std::string kAbstandVorgabe = "5";

// Host property name -> print variable name, for the mapping mode.
const std::map<std::string, std::string>& abbildung() {
    using D = DataItemSetQuorData2;
    // Built on the first call and shared afterwards; the index entry is used as a prefix, so
    // "feld.index." gets the rest of the property name appended.
    static const std::map<std::string, std::string> tabelle = {
        {D::getPropertyFeldkennung(), "feld.kennung"},
        {D::getPropertyKennzahl(), "feld.kennzahl"},
        {D::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
        {D::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
        {D::getPropertyMzi(), "feld.mzi"},
        {D::getPropertySachbereich(), "feld.sachbereich"},
        {D::getPropertySonderdruck(), "feld.sonderdruck"},
        {D::getPropertyUntersachbereich(), "feld.untersachbereich"},
        {D::getPropertyWert(), "feld.wert"},
        {D::getPropertyWertlaenge(), "feld.wert.laenge"},
        {D::getPropertyFormat(), "feld.format"},
        {D::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
        {D::getPropertyIndex(), "feld.index."},
        {D::getPropertyFeldformat(), "feld.feldformat.wird.nicht.exportiert"},
        {D::getPropertyErste_seite_feld(), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
    };
    return tabelle;
}

// One legal-form key and its printed text; searched linearly by rechtsformText.
struct Rechtsform {
    int schluessel;
    const char* text;
};

const Rechtsform kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12, "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42, "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// One religion key, matched as text, so "1" does not match "01".
struct Religion {
    const char* schluessel;
    const char* bis2011;  // assessment years below 2012
    const char* ab2012;
    int bis2011Ab;        // 0, or the first year from which the text before 2012 is known
};

const Religion kReligionen[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch", 0},
    {"02", "evangelisch", "Evangelisch", 0},
    {"03", "römisch-katholisch", "Römisch-katholisch", 0},
    {"04", "altkatholisch", "Altkatholisch", 0},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert", 0},
    {"06", "evangelisch-uniert", "Schlüssel unbekannt", 0},
    {"07", "franz. reformiert", "Französisch-reformiert", 0},
    {"08", "israelitisch", "Schlüssel unbekannt", 0},
    {"09", "jüdisch", "Schlüssel unbekannt", 0},
    {"10", "sonstige", "Sonstige", 0},
    {"11", "keine Religion", "nicht kirchensteuerpflichtig", 0},
    {"12", "israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg", 0},
    {"13", "freireligiös - badisch", "Freireligiöse Landesgemeinde Baden", 0},
    {"14", "freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz", 0},
    {"15", "freireligiös - Mainz", "Freireligiöse Gemeinde Mainz", 0},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey", 0},
    {"17", "freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach", 0},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)", 0},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen", 0},
    {"20", "evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000},
    {"24", "jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006},
    {"25", "Schlüssel unbekannt", "Israelitische Religionsgemeinschaft Baden", 0},
    {"26", "Schlüssel unbekannt", "Landesverband der israelitischen Kultusgemeinden in Bayern", 0},
    {"27", "Schlüssel unbekannt", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", 0},
    {"28", "Schlüssel unbekannt", "Israelitisch (Saarland)", 0},
    {"29", "Schlüssel unbekannt", "Nordrhein-Westfalen: Israelitisch (jüdisch)", 0},
};

} // namespace

// Answered for keys that are not numbers or appear in no table.
const std::string SCHLUESSEL_UNBEKANNT = "Schlüssel unbekannt";

// "/a/b/123" gives "123"; a path without "/" comes back whole, and one ending in "/" gives an
// empty id.
std::string feldkennungAusPfad(const std::string& pfad) {
    const auto schraegstrich = pfad.rfind('/');
    return schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
}

// Read once per iteration: the mode is 2 only if the parameter exists and reads "MAPPING" in any
// letter case, otherwise 1, so a missing or misspelt parameter falls back to publishing under the
// properties' own names.
void PropertyPublisherAttendant::beginIteration(FormatState*, void*) {
    std::string modus;
    const bool gegeben = getParameterMap()->getStringVariable("exportModus", modus);
    exportModus_ = gegeben && quor::util::toUpper(modus) == "MAPPING" ? 2 : 1;
}

// Mode 1 publishes every property under its own name; mode 2 goes through abbildung().
bool PropertyPublisherAttendant::publishProperty(const std::string& name, std::string& variable) const {
    if (exportModus_ == 1) {
        variable = name;
        return true;
    }
    if (exportModus_ != 2) {
        logZeile(4, "Unbekannter Exportmodus: " + quor::util::toString(exportModus_));
        return false;
    }
    // Index properties carry a suffix after the index property name, so they are matched by prefix
    // before the exact lookup.
    const std::string& index = DataItemSetQuorData2::getPropertyIndex();
    const auto& tabelle = abbildung();
    // The suffix is kept: index name plus "3" becomes "feld.index.3".
    if (name.compare(0, index.size(), index) == 0) {
        const auto it = tabelle.find(index);
        variable = (it == tabelle.end() ? std::string() : it->second) + name.substr(index.size());
        return true;
    }
    // In mapping mode a property missing from the table, or mapped to an empty name, is not
    // published.
    const auto it = tabelle.find(name);
    if (it == tabelle.end() || it->second.empty()) return false;
    variable = it->second;
    return true;
}

// Needs a DataItemDataField that has a data item; any other field, or a missing local scope, is
// logged and publishes nothing.
void PropertyPublisherAttendant::beginField(FormatState* state, void*, const IntrusivePtr<DataField>& feld) {
    const IntrusivePtr<FormatStateVariables> lokal = state->getVariables(SCOPE_LOKAL);
    const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld.get());
    if (itemFeld == nullptr || !itemFeld->getDataItem()) {
        logZeile(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                    "Data API benutzt werden!");
        return;
    }
    if (!lokal) {
        logZeile(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!");
        return;
    }
    // Each property is handled on its own; one that cannot be named or has an unsupported type is
    // logged and skipped while the rest go on.
    for (const auto& [name, wert] : itemFeld->getDataItem()->getProperties()) {
        std::string variable;
        if (!publishProperty(name, variable)) {
            logZeile(4, "Fehlende Information, worunter die Property [" + name +
                            "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        // Only string, int and unsigned values have a setter; any other alternative of the variant
        // is logged at level 3 and not set.
        if (const std::string* t = std::get_if<std::string>(&wert)) {
            lokal->setStringVariable(variable, *t);
        } else if (const int* i = std::get_if<int>(&wert)) {
            lokal->setIntVariable(variable, *i);
        } else if (const unsigned int* u = std::get_if<unsigned int>(&wert)) {
            lokal->setUnsignedVariable(variable, *u);
        } else {
            logZeile(3, "Property nicht exportiert: " + name);
        }
    }
}

// A null state is treated like a missing scope: logged, false, and `variablen` left unchanged.
bool BasicIteratorAttendant::getVariables(FormatState* state, int scope,
                                          IntrusivePtr<FormatStateVariables>& variablen) const {
    IntrusivePtr<FormatStateVariables> gefunden = state != nullptr ? state->getVariables(scope) : nullptr;
    if (!gefunden) {
        logZeile(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich " + quor::util::toString(scope) +
                        " nicht zugreifen - wird ignoriert!");
        return false;
    }
    variablen = gefunden;
    return true;
}

// The service is looked up by its name and must be a DataSetServiceQuorDataImpl; a service of
// another type counts as missing.
bool BasicIteratorAttendant::getDataSetService(FormatState* state,
                                               IntrusivePtr<DataSetServiceQuorDataImpl>& service) const {
    const auto gefunden = state != nullptr ? boost::dynamic_pointer_cast<DataSetServiceQuorDataImpl>(state->getService(
                                                 DataSetServiceQuorDataImpl::getDataSetServiceName()))
                                           : nullptr;
    if (!gefunden) {
        logZeile(4, "Kann Service " + DataSetServiceQuorDataImpl::getDataSetServiceName() +
                        " zum Zugriff auf QuorData nicht auffinden - wird ignoriert");
        return false;
    }
    service = gefunden;
    return true;
}

// Empty when there is no state, no local scope or no such variable; the formatters receive it as
// the assessment year.
std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState* state) const {
    std::string jahr;
    if (state != nullptr) {
        if (const auto lokal = state->getVariables(SCOPE_LOKAL)) lokal->getStringVariable("export.meta.veranlagungszeitraum", jahr);
    }
    return jahr;
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& variablen) const {
    variablen.setIntVariable(kAbstandFlag, 1);
}

// Unlike the other begin callbacks, this one and beginField call state->getVariables directly, so
// they expect a non-null state.
void BasicIteratorAttendant::beginBlock(FormatState* state, void*) {
    const auto lokal = state->getVariables(SCOPE_LOKAL);
    if (!lokal) {
        logZeile(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    setzeAbstandVorErstemFeld(*lokal);
}

// The row-group number is stored as text, and the first field of the group gets first-field
// spacing, as after beginBlock.
void BasicIteratorAttendant::beginMzi(FormatState* state, void*, int mzi) {
    IntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(state, SCOPE_LOKAL, lokal)) return;
    lokal->setStringVariable("mzibereich.aktuellerMZI", quor::util::toString(mzi));
    setzeAbstandVorErstemFeld(*lokal);
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState* state, void*, int usb) {
    IntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(state, SCOPE_LOKAL, lokal)) return;
    lokal->setStringVariable("untersachbereich.aktuellerUSB", quor::util::toString(usb));
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, FormatTemplateInstanceAbstract* vordruck,
                                           int vordrucknr) {
    IntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(state, SCOPE_LOKAL, lokal)) return;
    lokal->setStringVariable("vordrucknr", quor::util::toString(vordrucknr));
    lokal->setStringVariable("vordruck.name", vordruck != nullptr ? vordruck->getTemplate() : std::string());
}

// Order matters: the spacing flag is checked and lowered first, then the Sachbereich key, the
// printed value and the Kennzahl variables are set.
void BasicIteratorAttendant::beginField(FormatState* state, void*, const IntrusivePtr<DataField>& feld) {
    const auto lokal = state->getVariables(SCOPE_LOKAL);
    if (!lokal) {
        logZeile(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    const std::string& pfad = feld->getPfadName();
    logZeile(1, "Befuellung des Contexts mit Context-ID=" + quor::util::toString(lokal->getContextId()) +
                    "mit Werten aus Feld mit Kennung = " + pfad);
    // Spacing is applied only when the flag exists and is exactly 1.
    int ersterImBlock = 0;
    if (lokal->getIntVariable(kAbstandFlag, ersterImBlock) && ersterImBlock == 1) {
        // Preset to the default, so the default is what is set when the template does not define
        // kAbstandVariable.
        std::string abstand = kAbstandVorgabe;
        if (!lokal->getStringVariable(kAbstandVariable, abstand)) {
            logZeile(1, "Abstandswert nicht als Variable '" + kAbstandVariable +
                            "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: " + kAbstandVorgabe);
        }
        lokal->setStringVariable("haru.platzDavor", abstand);
        // The flag is lowered in the block variables of the local scope, not in `lokal`.
        if (const auto block = state->getBlockVariables(SCOPE_LOKAL)) block->setIntVariable(kAbstandFlag, 0);
    }
    // The Sachbereich key variable gets "99" for every field, whether or not it has a Sachbereich.
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (feld->hasSachbereich()) {
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_SB(), feld->getSachbereich());
        logZeile(1, "\t" + getPrintOutput_VAR_FIELD_SB() + "\t:\t" + feld->getSachbereich());
    } else {
        logZeile(1, "Kein Sachbereich fuer Feld mit ID=" + pfad + " gesetzt");
    }
    std::string druckwert;
    std::string kennzahlwert;
    // The printed value is set even when empty; the Kennzahl value below is stored only for fields
    // with a Kennzahl, so a formatter's Kennzahl value is dropped for the others.
    getDruckwert(state, feld, druckwert, kennzahlwert);
    lokal->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), druckwert);
    if (feld->hasKennzahl()) {
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), feld->getKennzahl());
        logZeile(1, "\t" + getPrintOutput_VAR_FIELD_KZ() + "\t:\t" + feld->getKennzahl());
        lokal->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlwert);
    } else {
        logZeile(1, "Keine Kennzahl fuer Feld mit ID=" + pfad + " gesetzt");
    }
}

// The context lives on the stack only for this call; a missing data-set service leaves printDaten
// null and the formatter still runs.
void BasicIteratorAttendant::getDruckwert(FormatState* state, const IntrusivePtr<DataField>& feld, std::string& wert,
                                          std::string& kennzahlwert) {
    // An unknown format name still yields a formatter (the String formatter), so `formatter` is
    // used without a null check; the factory keeps the object.
    const fmt::Formatter* formatter = fmt::FormatterFactory::instance().getFormatter(feld->getFeldformatName());
    fmt::FieldContext kontext(feld.get());
    kontext.veranlagungszeitraum = getVeranlagungszeitraum(state);
    kontext.state = state;
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (getDataSetService(state, service)) {
        kontext.printDaten = service->getPrintDaten();
    } else {
        logZeile(4, "DataSetService nicht gefunden - wird ignoriert");
    }
    formatter->format(wert, kontext, &kennzahlwert);
}

// "21" gives "Offene Handelsgesellschaft"; "abc" and "10" both give SCHLUESSEL_UNBEKANNT, the
// first as no integer, the second as absent from the table.
std::string BasicIteratorAttendant::rechtsformText(const IntrusivePtr<DataField>& feld) {
    const std::string& wert = feld->getWert();
    if (!quor::util::isInteger(wert)) return SCHLUESSEL_UNBEKANNT;
    const int schluessel = quor::util::fromStringOrDefault<int>(wert, 0);
    for (const Rechtsform& r : kRechtsformen) {
        if (r.schluessel == schluessel) return r.text;
    }
    return SCHLUESSEL_UNBEKANNT;
}

// `jahr` picks between the texts for years before 2012 and from 2012 on.
std::string BasicIteratorAttendant::religionText(FormatState* state, const IntrusivePtr<DataField>& feld, int jahr) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    // Without the data-set service the result is an empty string, not SCHLUESSEL_UNBEKANNT.
    if (!getDataSetService(state, service)) return std::string();
    const std::string& schluessel = feld->getWert();
    const std::string id = feldkennungAusPfad(feld->getPfadName());
    logZeile(1, "Veranlagerungszeitraum fuer Religion: " + quor::util::toString(jahr));
    logZeile(1, "Religionskey wird ersetzt");
    // Key "10" is handled here and never reaches the table loop, so the table's "10" row is not
    // used.
    if (schluessel == "10") {
        logZeile(1, "freieReligionField gelesen.");
        // The partner needs a field id of exactly seven digits: "0001234" plus 20 gives "1254",
        // padded to "0001254".
        if (quor::util::isInteger(id) && id.size() == 7) {
            const std::string partner = quor::util::padLeft(quor::util::toString(std::stoi(id) + 20), 7, '0');
            if (const IntrusivePtr<DataField> frei = service->getDataField(partner)) return frei->getWert();
        }
        // Without a partner field in the block, the generic text for the year is printed.
        return jahr < 2012 ? "sonstige" : "Sonstige";
    }
    // The first row whose key matches decides.
    for (const Religion& r : kReligionen) {
        if (schluessel != r.schluessel) continue;
        if (jahr >= 2012) return r.ab2012;
        // Key "24" in 2005 gives SCHLUESSEL_UNBEKANNT because 2005 < 2006; in 2008 it gives the
        // text before 2012; from 2012 on the year limit plays no part.
        return r.bis2011Ab > 0 && jahr < r.bis2011Ab ? SCHLUESSEL_UNBEKANNT : std::string(r.bis2011);
    }
    return SCHLUESSEL_UNBEKANNT;
}

// The value is stored in the global scope so it outlives the field and is seen by the next field's
// conditions.
void ErklIteratorAttendant::endField(FormatState* state, void*, const IntrusivePtr<DataField>& feld) {
    // A field without a Sachbereich leaves the previous field's value in place.
    if (!feld || !feld->hasSachbereich()) return;
    IntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, SCOPE_GLOBAL, global)) return;
    global->setStringVariable(getContext_KEY_LETZTER_SB(), feld->getSachbereich());
    logZeile(1, "Setze >" + getContext_KEY_LETZTER_SB() + "< auf >" + feld->getSachbereich() + "<");
}

} // namespace quor::print2

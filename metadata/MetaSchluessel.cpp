/*
 * Defines the key texts shared by the metadata classes and, for each entity class, its allowed
 * keys as a null-ended array of literals plus a list built once from that array. The arrays repeat
 * the texts as literals rather than referring to the std::string constants, so an array entry and
 * its constant agree only if both are spelled alike. Entities take their list from the matching
 * accessor and use the constants as keys for setWert and getWert.
 */
#include "metadata/MetaSchluessel.h"

#include "metadata/MetaEntity.h"

namespace varnokrules_35_0 {
namespace MetaKey {

// Name, PfadName and Fehlertext belong to more than one entity class; one constant serves every
// list that holds the text.
const std::string Name = "Name";
const std::string PfadName = "PfadName";
const std::string ContainerListe = "ContainerListe";
const std::string RegelListe = "RegelListe";
const std::string FelderListe = "FelderListe";
const std::string MaxIndices = "MaxIndices";
// MaxIndex appears only in the container list, while MaxIndices is allowed for both containers and
// fields.
const std::string MaxIndex = "MaxIndex";
const std::string MaxUSB = "MaxUSB";
const std::string USBIndexFeld = "USBIndexFeld";
const std::string IndexFields = "IndexFields";
const std::string Container = "Container";
const std::string Fehlercode = "Fehlercode";
const std::string Fehlertext = "Fehlertext";
const std::string Regelart = "Regelart";
const std::string RefVordrucke = "RefVordrucke";
const std::string RefFelder = "RefFelder";
const std::string RefIdentifier = "RefIdentifier";
const std::string ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";
const std::string Fehlerfeld = "Fehlerfeld";
const std::string Quelleinheit = "Quelleinheit";
const std::string Zieleinheit = "Zieleinheit";
const std::string BenutzerEntscheidet = "BenutzerEntscheidet";
const std::string GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";
const std::string Datenart = "Datenart";
const std::string LangName = "LangName";
const std::string VZ = "VZ";
const std::string AppVersion = "AppVersion";
const std::string VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
const std::string Anwendung = "Anwendung";
const std::string Version = "Version";
const std::string VRVersion = "VRVersion";
const std::string BranchUrsprung = "BranchUrsprung";
const std::string Dezimaltrenner = "Dezimaltrenner";
const std::string VZbasiert = "VZbasiert";
const std::string MetaContainer = "MetaContainer";
const std::string ApplikationsBedingungen = "ApplikationsBedingungen";
const std::string MetaFeld = "MetaFeld";
// Inside MetaKey this string hides the class MetaRegel of the enclosing namespace, so code within
// MetaKey that means the class must qualify it.
const std::string MetaRegel = "MetaRegel";
const std::string MaxAnzahlUSB = "MaxAnzahlUSB";
const std::string VRServletname = "VRServletname";
const std::string VRHostname = "VRHostname";
const std::string Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
const std::string MitOberflaeche = "MitOberflaeche";
const std::string Teilgenerierung = "Teilgenerierung";
const std::string AdditivPflichtfeld = "AdditivPflichtfeld";
const std::string PflichtFelder = "PflichtFelder";
const std::string Jahressteuer = "Jahressteuer";
const std::string ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
const std::string QuellDatenarten = "QuellDatenarten";
const std::string ZielDatenart = "ZielDatenart";
const std::string ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
const std::string ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
const std::string EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
const std::string DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";
const std::string XMLReader = "XMLReader";
const std::string XMLWriter = "XMLWriter";
const std::string SortedData = "SortedData";
const std::string SortInfo = "SortInfo";
const std::string EncodingUTF8 = "EncodingUTF8";
const std::string MaxZeile = "MaxZeile";
const std::string MaxLaenge = "MaxLaenge";
const std::string MinLaenge = "MinLaenge";
const std::string Feldtyp = "Feldtyp";
const std::string Muster = "Muster";
const std::string Zeilenumbruch = "Zeilenumbruch";
const std::string Vorzeichen = "Vorzeichen";
const std::string Nachkommastellen = "Nachkommastellen";
const std::string MaxNachkommastellen = "MaxNachkommastellen";
const std::string Vorkommastellen = "Vorkommastellen";
const std::string NullErlaubt = "NullErlaubt";
const std::string FuehrendeNullen = "FuehrendeNullen";
const std::string Format = "Format";
const std::string WertWahr = "WertWahr";
const std::string WertFalsch = "WertFalsch";
const std::string EnumerationWerte = "EnumerationWerte";
const std::string DezimalTrenner = "DezimalTrenner";
const std::string FormatKennzeichen = "FormatKennzeichen";
// MetaRegel reads this key from a field to name each referenced identifier.
const std::string UniqueName = "UniqueName";
const std::string Sonderdruck = "Sonderdruck";
const std::string EingefuegtKennzeichen = "EingefuegtKennzeichen";
const std::string ErsteSeiteFeld = "ErsteSeiteFeld";
const std::string Pflichtfeld = "Pflichtfeld";
const std::string VordruckPflichtfeld = "VordruckPflichtfeld";
const std::string EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
const std::string VordruckZeilennummer = "VordruckZeilennummer";
const std::string EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
const std::string DruckText = "DruckText";
const std::string OberflaechenText = "OberflaechenText";
const std::string TeilBekanntArt = "TeilBekanntArt";
const std::string SValue = "SValue";
const std::string ExplicitlyMandatory = "ExplicitlyMandatory";
const std::string EnumerationCategoryValues = "EnumerationCategoryValues";
const std::string NoValueValidation = "NoValueValidation";
const std::string InterneNr = "InterneNr";
const std::string Validierung = "Validierung";
const std::string WertZuordnung = "WertZuordnung";
const std::string GlobalesFeld = "GlobalesFeld";
const std::string TransientField = "TransientField";
const std::string SbKzRepetition1 = "SbKzRepetition1";
const std::string SbKz = "SbKz";
const std::string IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
// MetaFeldEindeutig, Zusatzpruefung and WertTransformation are in none of the allowed-key arrays
// below.
const std::string MetaFeldEindeutig = "MetaFeldEindeutig";
const std::string Zusatzpruefung = "Zusatzpruefung";
const std::string WertTransformation = "WertTransformation";

// Ten container keys. The trailing nullptr must stay last, since other files see these arrays
// without a size.
const char* const CONTAINER_KEYS[] = {
    "Name",
    "PfadName",
    "ContainerListe",
    "RegelListe",
    "FelderListe",
    "MaxIndices",
    "MaxIndex",
    "MaxUSB",
    "USBIndexFeld",
    "IndexFields",
    nullptr,
};

// Eleven rule keys, of which MetaRegel's constructor fills eight; Container, RefVordrucke and
// RefIdentifier are not set there.
const char* const REGEL_KEYS[] = {
    "Container",
    "Name",
    "PfadName",
    "Fehlercode",
    "Fehlertext",
    "Regelart",
    "RefVordrucke",
    "RefFelder",
    "RefIdentifier",
    "ReferenzierteFeldIdentifierIntern",
    "Fehlerfeld",
    nullptr,
};

// Four mapping keys, matching the four values MetaZuordnung stores.
const char* const ZUORDNUNG_KEYS[] = {
    "Quelleinheit",
    "Zieleinheit",
    "BenutzerEntscheidet",
    "GruppenIDFuerNaechsteFreie",
    nullptr,
};

// The data kind list holds no Name key. It shares ContainerListe and IndexFields with the
// container list, and EncodingUTF8 with the field list.
const char* const DATENART_KEYS[] = {
    "Datenart",
    "LangName",
    "VZ",
    "AppVersion",
    "VZFuerDatumsErgaenzung",
    "Anwendung",
    "Version",
    "VRVersion",
    "BranchUrsprung",
    "Dezimaltrenner",
    "VZbasiert",
    "MetaContainer",
    "ContainerListe",
    "ApplikationsBedingungen",
    "MetaFeld",
    "MetaRegel",
    "MaxAnzahlUSB",
    "VRServletname",
    "VRHostname",
    "Feldnamen_Eindeutig",
    "MitOberflaeche",
    "Teilgenerierung",
    "AdditivPflichtfeld",
    "PflichtFelder",
    "Jahressteuer",
    "ZuordnungReferenzierteQuellfelder",
    "QuellDatenarten",
    "ZielDatenart",
    "ZuordnungEinfuelldaten",
    "ZuordnungBenoetigteZielFelder",
    "EinfuelldatenAusVorjahr",
    "DatenuebernahmeInnerhalbVonVZ",
    "XMLReader",
    "XMLWriter",
    "SortedData",
    "SortInfo",
    "IndexFields",
    "EncodingUTF8",
    nullptr,
};

// Field keys. A text added here also needs its MetaKey constant and its declaration before callers
// can use it by name, since the two are kept separately.
const char* const FELD_KEYS[] = {
    "Name",
    "PfadName",
    "MaxZeile",
    "MaxLaenge",
    "MinLaenge",
    "Feldtyp",
    "Muster",
    "Fehlertext",
    "Zeilenumbruch",
    "Vorzeichen",
    "Nachkommastellen",
    "MaxNachkommastellen",
    "Vorkommastellen",
    "NullErlaubt",
    "FuehrendeNullen",
    "Format",
    "WertWahr",
    "WertFalsch",
    "EnumerationWerte",
    "DezimalTrenner",
    "FormatKennzeichen",
    "UniqueName",
    "Sonderdruck",
    "EingefuegtKennzeichen",
    "ErsteSeiteFeld",
    "Pflichtfeld",
    "VordruckPflichtfeld",
    "EnumerationFreitextBezeichnung",
    "VordruckZeilennummer",
    "MaxIndices",
    "EnumerationOberflaechenwerte",
    "DruckText",
    "OberflaechenText",
    "TeilBekanntArt",
    "SValue",
    "ExplicitlyMandatory",
    "EnumerationCategoryValues",
    "NoValueValidation",
    "InterneNr",
    "Validierung",
    "WertZuordnung",
    "GlobalesFeld",
    "TransientField",
    "EncodingUTF8",
    "SbKzRepetition1",
    "SbKz",
    "IndexFieldRequired4SbKzQuery",
    nullptr,
};

// Each accessor builds its list on first call as a function-local static. The arrays are
// constant-initialized, so a call made during another file's static initialization does not depend
// on when the std::string constants above are constructed. C++11 also constructs each static
// exactly once, even when first calls race.
const Schluesselliste& containerSchluessel() {
    static const Schluesselliste liste(CONTAINER_KEYS);
    return liste;
}

// MetaRegel constructs its entity from this list.
const Schluesselliste& regelSchluessel() {
    static const Schluesselliste liste(REGEL_KEYS);
    return liste;
}

// MetaZuordnung constructs its entity from this list.
const Schluesselliste& zuordnungSchluessel() {
    static const Schluesselliste liste(ZUORDNUNG_KEYS);
    return liste;
}

// Like the others, the returned reference stays valid until static destruction at program exit.
const Schluesselliste& datenartSchluessel() {
    static const Schluesselliste liste(DATENART_KEYS);
    return liste;
}

// Built from FELD_KEYS, the longest of the arrays.
const Schluesselliste& feldSchluessel() {
    static const Schluesselliste liste(FELD_KEYS);
    return liste;
}

} // namespace MetaKey
} // namespace varnokrules_35_0

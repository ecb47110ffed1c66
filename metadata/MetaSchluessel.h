/*
 * Declares the shared key texts as extern std::string constants in MetaKey, the allowed-key array
 * of each entity class, and accessors that return a Schluesselliste built from each array. Entity
 * classes pass an accessor's result to MetaEntity and use the constants when they set or read
 * values.
 */
#pragma once

#include <string>

// The key texts of the metadata classes. Each text exists once; classes and readers share it.
// Keys are compared byte for byte (the data kind has "Dezimaltrenner", a field "DezimalTrenner").

namespace varnokrules_35_0 {

// Only declared here, which is enough to declare the accessors; a caller that uses a returned list
// needs the full class definition.
class Schluesselliste;

namespace MetaKey {

// These are dynamically initialized in their defining file. Reading them from a static initializer
// in another file depends on the unspecified order of initialization across files.
extern const std::string Name;
extern const std::string PfadName;
extern const std::string ContainerListe;
extern const std::string RegelListe;
extern const std::string FelderListe;
extern const std::string MaxIndices;
extern const std::string MaxIndex;
extern const std::string MaxUSB;
extern const std::string USBIndexFeld;
extern const std::string IndexFields;
extern const std::string Container;
extern const std::string Fehlercode;
extern const std::string Fehlertext;
extern const std::string Regelart;
extern const std::string RefVordrucke;
extern const std::string RefFelder;
extern const std::string RefIdentifier;
extern const std::string ReferenzierteFeldIdentifierIntern;
extern const std::string Fehlerfeld;
extern const std::string Quelleinheit;
extern const std::string Zieleinheit;
extern const std::string BenutzerEntscheidet;
extern const std::string GruppenIDFuerNaechsteFreie;
extern const std::string Datenart;
extern const std::string LangName;
extern const std::string VZ;
extern const std::string AppVersion;
extern const std::string VZFuerDatumsErgaenzung;
extern const std::string Anwendung;
extern const std::string Version;
extern const std::string VRVersion;
extern const std::string BranchUrsprung;
extern const std::string Dezimaltrenner;
extern const std::string VZbasiert;
extern const std::string MetaContainer;
extern const std::string ApplikationsBedingungen;
extern const std::string MetaFeld;
// Within MetaKey this constant hides the class of the same name.
extern const std::string MetaRegel;
extern const std::string MaxAnzahlUSB;
extern const std::string VRServletname;
extern const std::string VRHostname;
extern const std::string Feldnamen_Eindeutig;
extern const std::string MitOberflaeche;
extern const std::string Teilgenerierung;
extern const std::string AdditivPflichtfeld;
extern const std::string PflichtFelder;
extern const std::string Jahressteuer;
extern const std::string ZuordnungReferenzierteQuellfelder;
extern const std::string QuellDatenarten;
extern const std::string ZielDatenart;
extern const std::string ZuordnungEinfuelldaten;
extern const std::string ZuordnungBenoetigteZielFelder;
extern const std::string EinfuelldatenAusVorjahr;
extern const std::string DatenuebernahmeInnerhalbVonVZ;
extern const std::string XMLReader;
extern const std::string XMLWriter;
extern const std::string SortedData;
extern const std::string SortInfo;
extern const std::string EncodingUTF8;
extern const std::string MaxZeile;
extern const std::string MaxLaenge;
extern const std::string MinLaenge;
extern const std::string Feldtyp;
extern const std::string Muster;
extern const std::string Zeilenumbruch;
extern const std::string Vorzeichen;
extern const std::string Nachkommastellen;
extern const std::string MaxNachkommastellen;
extern const std::string Vorkommastellen;
extern const std::string NullErlaubt;
extern const std::string FuehrendeNullen;
extern const std::string Format;
extern const std::string WertWahr;
extern const std::string WertFalsch;
extern const std::string EnumerationWerte;
extern const std::string DezimalTrenner;
extern const std::string FormatKennzeichen;
// MetaRegel reads it from a field to name each referenced identifier. A value that is not a
// std::string yields an empty name.
extern const std::string UniqueName;
extern const std::string Sonderdruck;
extern const std::string EingefuegtKennzeichen;
extern const std::string ErsteSeiteFeld;
extern const std::string Pflichtfeld;
extern const std::string VordruckPflichtfeld;
extern const std::string EnumerationFreitextBezeichnung;
extern const std::string VordruckZeilennummer;
extern const std::string EnumerationOberflaechenwerte;
extern const std::string DruckText;
extern const std::string OberflaechenText;
extern const std::string TeilBekanntArt;
extern const std::string SValue;
extern const std::string ExplicitlyMandatory;
extern const std::string EnumerationCategoryValues;
extern const std::string NoValueValidation;
extern const std::string InterneNr;
extern const std::string Validierung;
extern const std::string WertZuordnung;
extern const std::string GlobalesFeld;
extern const std::string TransientField;
extern const std::string SbKzRepetition1;
extern const std::string SbKz;
extern const std::string IndexFieldRequired4SbKzQuery;
// These last three constants belong to none of the allowed-key arrays.
extern const std::string MetaFeldEindeutig;
extern const std::string Zusatzpruefung;
extern const std::string WertTransformation;

// Allowed-key lists of the entity classes, in their defined order, each ended by a null entry.
extern const char* const CONTAINER_KEYS[];
// Declared without a bound, so other files cannot apply sizeof and must walk an array up to its
// null entry.
extern const char* const REGEL_KEYS[];
extern const char* const ZUORDNUNG_KEYS[];
// Texts recur across arrays; for example, Fehlertext is in both REGEL_KEYS and FELD_KEYS.
extern const char* const DATENART_KEYS[];
extern const char* const FELD_KEYS[];

// The same lists, each built once per process and shared by all entities of its class.
const Schluesselliste& containerSchluessel();
// Each accessor returns a reference to a static that lives until program exit, never a null.
const Schluesselliste& regelSchluessel();
const Schluesselliste& zuordnungSchluessel();
const Schluesselliste& datenartSchluessel();
const Schluesselliste& feldSchluessel();

} // namespace MetaKey
} // namespace varnokrules_35_0

#pragma once

#include <cstddef>
#include <cstdint>

// Layouts of the constant tables that the rule generator writes for a data kind and from which
// MetaDatenartVZApp builds its entities. All texts are null-terminated UTF-8; the tables outlive
// the metadata, which reads them in place and copies a text only when an entity is first asked.

namespace varnokrules_35_0 {

// One (field name, sort order code) pair of a sort entry; a null feldName ends the array.
struct GenSortFeldRecord {
    const char* feldName;
    int sortOrder;             // 0 ascending, anything else descending
};

// One entry of the sort information; a null key ends the list.
struct GenSortInfoRecord {
    const char* key;           // group path whose instances are sorted
    const GenSortFeldRecord* felder;
};

// The header of a data kind's tables.
struct GenHeaderRecord {
    const char* vrVersion;             // "VRVersion", last part of the data-kind name
    char dezimaltrenner;               // "Dezimaltrenner"
    bool uebernahme;                   // transfer flag: keeps the transfer keys of a target kind
    bool quelldatenart;                // source flag: the data kind is a source data kind
    const char* const* applikationsBedingungen;  // condition names, ended by null
    const GenSortInfoRecord* sortInfo; // "SortInfo", ended by an entry with a null key
    const char* datenart;              // "Datenart"
    const char* langName;              // "LangName"
    int vz;                            // assessment year, "VZ" when not 0
    int vzFuerDatumsErgaenzung;        // year whose 1 January completes partial dates
    const char* appVersion;            // "AppVersion" when neither null nor empty
    const char* anwendung;             // "Anwendung", first part of the data-kind name
    const char* version;               // "Version"
    const char* branchUrsprung;        // "BranchUrsprung"
    bool vzBasiert;                    // "VZbasiert"
    int maxAnzahlUsb;                  // "MaxAnzahlUSB", -1 for none
    const char* vrServletname;         // "VRServletname"
    const char* vrHostname;            // "VRHostname"
    bool feldnamenEindeutig;           // "Feldnamen_Eindeutig"
    bool teilgenerierung;              // "Teilgenerierung"
    bool mitOberflaeche;               // "MitOberflaeche"
    bool jahressteuer;                 // "Jahressteuer"
    bool encodingUtf8;                 // "EncodingUTF8"
};

// One Kennzahl entry of a field: index values of the repeating levels (-1 where none is needed),
// then the Sachbereich and Kennzahl texts.
struct GenKennzahlRecord {
    int indizes[5];
    const char* sachbereich;
    const char* kennzahl;
};

// One field of the data kind. A chunk of records ends with a record whose pfadName is null.
struct GenFeldRecord {
    int interneNummer;                 // position in the field table, "Validierung"
    int anzahlVordruckPflicht;
    const int* vordruckPflicht;        // form instances where the field is mandatory on its form, 0 = all
    int anzahlPflicht;
    const int* pflicht;                // form instances where the field is mandatory, 0 = all
    const char* uniqueName;            // field id, "UniqueName"
    const char* pfadName;              // "PfadName"; null ends a chunk
    int maxZeile;                      // "MaxZeile"
    bool globalPflicht;                // global-mandatory flag, read by the data kind only
    int formatArt;                     // format kind code 0..8
    const void* formatParameter;       // parameter record of the format kind
    const char* formatKennzeichen;     // "FormatKennzeichen"
    const char* sonderdruck;           // "Sonderdruck"
    const char* eingefuegtKennzeichen; // "EingefuegtKennzeichen"
    bool ersteSeiteFeld;               // "ErsteSeiteFeld"
    const char* vordruckZeilennummer;  // "VordruckZeilennummer"
    bool globalesFeld;                 // "GlobalesFeld"
    bool transientField;               // "TransientField"
    const char* druckText;             // "DruckText"
    const char* oberflaechenText;      // "OberflaechenText"
    bool explicitlyMandatory;          // "ExplicitlyMandatory"
    const char* indexFieldRequired4SbKzQuery;  // may be null (reads as "")
    int anzahlSbKzRepetition;
    const int* sbKzRepetition;         // levels where the Kennzahl ignores the index; may be null
    int anzahlSbKz;
    const GenKennzahlRecord* sbKz;
};

// One field reference of a rule.
struct GenFeldReferenzRecord {
    int interneFeldnummer;             // internal number of the referenced field
    const char* indizes;               // decimal index values separated by ","
    int usb;                           // sub-area number, -2 for none
    const char* schluessel;            // key of a text-keyed level, empty for none
    const GenFeldReferenzRecord* verschachtelt;  // selects the level by another field's value; may be null
};

// One rule of the data kind. A chunk of records ends with a record whose pfadName is null.
struct GenRegelRecord {
    const char* name;                  // "Name"
    const char* pfadName;              // "PfadName"; null ends a chunk
    const char* fehlercode;            // "Fehlercode"
    const char* fehlertext;            // "Fehlertext"
    const char* regelart;              // "Regelart"
    int anzahlReferenzen;
    const GenFeldReferenzRecord* referenzen;  // may be null
    const char* fehlerfeld;            // path or field id of the field the rule reports on
};

// One form or section. The table ends with a record whose pfadName is null.
struct GenContainerRecord {
    const char* pfadName;              // "/" form id, then "/" section per level
    int maxAnzahl;                     // maximum instances of a form, 0 for a section
    const char* indexFelder;           // index-field names separated by ","; empty for none
    int maxUsb;                        // maximum sub-area number, -1 for none
    const char* usbIndexFeld;          // path of the form's sub-area index field; empty for none
};

// The hash of a text as the generator and the data kind compute it: 32-bit FNV-1a over its bytes.
inline std::uint32_t textHash(const char* text, std::size_t laenge) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < laenge; ++i) {
        h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
    }
    return h;
}

// Lookup tables of a data kind worked out by the generator, so that building the metadata
// neither hashes nor searches a text. A field's position is its place in the chunk order, which
// is also its internal number; a container's is its place in the container table. Field ids and
// paths are unique. The slot tables use open addressing over textHash with linear probing
// (slot = hash & (slots - 1), then the next slots); -1 marks a free slot.
struct GenIndexRecord {
    int anzahlFelder;
    int anzahlContainer;
    const int* feldContainer;          // field -> container whose path is the field's parent path
    const int* containerEltern;        // container -> parent container, -1 for a form
    const int* containerVordruck;      // container -> its form (itself for a form)
    unsigned feldSlots;                // slots of the two field tables, a power of two
    const int* felderNachPfad;         // field path -> field
    const int* felderNachId;           // field id -> field
    unsigned containerSlots;           // a power of two
    const int* containerNachPfad;      // container path -> container
};

} // namespace varnokrules_35_0

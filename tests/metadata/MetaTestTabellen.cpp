/*
 * Defines a complete set of metadata tables in the generated layout and wires them into one data
 * kind. Each field record points at a format parameter set, and when the data kind needs a format,
 * testFormatFabrik turns the record's kind number and that parameter set into a MetaTestFormat.
 * Field, rule, sort and container arrays each end in an all-null row, and the chunk lists end in
 * nullptr, so readers walk them without stored lengths. testDatenart hands the header, field
 * chunks, rule chunks, containers and factory to MetaDatenartVZApp once and returns that same
 * object on every later call.
 */
#include "MetaTestTabellen.h"

#include <string>
#include <vector>

#include "MetaTestFormat.h"

namespace metatest {

using namespace varnokrules_35_0;

// Only kinds 0 through 8 are accepted, which are exactly the kind numbers the field records below
// use. A kind outside that range, or a missing parameter, yields nullptr instead of a format. The
// parameter pointer is read as a TestFormatParameter, so callers must pass one of the sets defined
// here; the returned format is a fresh heap object.
IFormatDefinition* testFormatFabrik(int art, const void* parameter) {
    if (art < 0 || art > 8 || parameter == nullptr) {
        return nullptr;
    }
    return new MetaTestFormat(art, static_cast<const TestFormatParameter*>(parameter)->werte);
}

namespace {

using Werte = std::vector<std::string>;

// Each parameter set is a list of name/value pairs whose values are strings, ints, string lists or
// nested maps, and its "Feldtyp" entry names the format kind of the field that uses it.
const TestFormatParameter kJa{{{"Feldtyp", std::string("Ja")}, {"WertWahr", std::string("X")}}};
const TestFormatParameter kText{{{"Feldtyp", std::string("String")}, {"MaxLaenge", 25}, {"MinLaenge", 1}}};
const TestFormatParameter kDatum{{{"Feldtyp", std::string("Datum")}, {"Format", std::string("dd.MM.yyyy")}}};
// The enumeration values include non-ASCII text, and the category map holds an entry only for
// "04", so looking up either of the other two values in that map finds nothing.
const TestFormatParameter kEnum{{{"Feldtyp", std::string("Enumeration")},
                                 {"EnumerationWerte", Werte{"04", "Ärzte", "Evangelisch13"}},
                                 {"EnumerationCategoryValues",
                                  std::map<std::string, std::map<std::string, std::string>>{{"04", {{"k", "t"}}}}},
                                 {"Zusatzpruefung", std::string("zp")}}};
// Its category map is keyed by "x", which is not one of its own enumeration values.
const TestFormatParameter kOffen{{{"Feldtyp", std::string("NichtAbgeschlosseneEnumeration")},
                                  {"EnumerationWerte", Werte{"Afghanistan", "Ägypten"}},
                                  {"EnumerationCategoryValues",
                                   std::map<std::string, std::map<std::string, std::string>>{{"x", {}}}},
                                  {"MaxLaenge", 50}}};
const TestFormatParameter kZahl{{{"Feldtyp", std::string("Zahl")}, {"Vorkommastellen", 12}, {"MaxLaenge", 12}}};
const TestFormatParameter kIdNr{{{"Feldtyp", std::string("IDNr")}, {"MaxLaenge", 11}}};
const TestFormatParameter kJaNein{{{"Feldtyp", std::string("JaNein")}, {"WertWahr", std::string("1")},
                                   {"WertFalsch", std::string("2")}}};
const TestFormatParameter kBereich{{{"Feldtyp", std::string("DatumBereich")}, {"Format", std::string("dd.MM")}}};
const TestFormatParameter kUsbEnum{{{"Feldtyp", std::string("Enumeration")}, {"EnumerationWerte", Werte{"1", "2", "3"}}}};

// Single-element int arrays for the count/array column pairs of the field records; kNull and
// kEbeneNull hold the same value but feed different columns.
const int kNull[] = {0};
const int kDrei[] = {3};
const int kEbeneNull[] = {0};

// Kennzahl entries pair a five-int key with two texts; the first entry differs from the other two
// only in the first key position.
const GenKennzahlRecord kKindSbKz[] = {
    {{2, 1, -1, -1, -1}, "36", "200"},
    {{1, 1, -1, -1, -1}, "36", "100"},
    {{1, 1, -1, -1, -1}, "36", "101"},  // same key: the later entry wins
};
const GenKennzahlRecord kEinSbKz[] = {{{-1, -1, -1, -1, -1}, "18", "169"}};
// Used only by record 12 of form V, the field that also names an index field.
const GenKennzahlRecord kUsbSbKz[] = {{{1, 2, -1, -1, -1}, "50", "777"}};

// Columns: number, form-mandatory, mandatory, id, path, rows, global flag, kind, parameters, mark,
// special print, inserted mark, first page, line, global field, transient, print text, screen text,
// explicitly mandatory, index field, repetition levels, Kennzahl entries.
const GenFeldRecord kChunk1[] = {
    {0, 1, kNull, 1, kNull, "0100001", "/ESt1A/Allgemeine_Angaben/0100001", 1, true, 4, &kJa, "X", "", "", true, "0",
     false, false, "Einkommensteuererklärung", "Einkommensteuererklärung", false, nullptr, 0, nullptr, 0, nullptr},
    {1, 0, nullptr, 1, kDrei, "0100008", "/ESt1A/Allgemeine_Angaben/0100008", 1, false, 1, &kText, "C", "", "S",
     false, "6", true, true, "Telefon", "Telefon (Bildschirm)", true, nullptr, 0, nullptr, 0, nullptr},
    {2, 0, nullptr, 0, nullptr, "0100401", "/ESt1A/Allgemeine_Angaben/0100401", 1, false, 2, &kDatum, "D", "", "",
     false, "8", false, false, "Geburtsdatum", "Geburtsdatum", false, nullptr, 0, nullptr, 0, nullptr},
    {3, 0, nullptr, 0, nullptr, "0100402", "/ESt1A/Allgemeine_Angaben/0100402", 1, false, 7, &kEnum, "H", "", "",
     false, "11", false, false, "Religion", "Religion", false, nullptr, 0, nullptr, 0, nullptr},
    {4, 0, nullptr, 0, nullptr, "0101403", "/ESt1A/Allgemeine_Angaben/0101403", 1, false, 8, &kOffen, "C", "", "",
     false, "13", false, false, "Wohnsitzstaat", "Wohnsitzstaat", false, nullptr, 0, nullptr, 0, nullptr},
    {5, 0, nullptr, 0, nullptr, "0104307", "/ESt1A/Sonderausgaben/0104307", 99, false, 0, &kZahl, "G", "ha/a/m", "",
     false, "38", false, false, "Betrag", "Betrag", false, nullptr, 0, nullptr, 0, nullptr},
    {0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, false, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr,
     false, false, nullptr, nullptr, false, nullptr, 0, nullptr, 0, nullptr},
};

// In both chunks each count column matches the length of the array beside it, for example record 9
// gives 3 with kKindSbKz, which has three entries, and every count of 0 goes with nullptr. Record
// numbers run from 0 to 12 across the two chunks. Record 9 gives an empty index-field text, while
// record 12 names 0500001, the field of record 11 that container /V also names as its index path.
const GenFeldRecord kChunk2[] = {
    {6, 0, nullptr, 0, nullptr, "0100081", "/ESt1A/Allgemeine_Angaben/0100081", 1, false, 6, &kIdNr, "I", "", "P",
     false, "7", false, false, "Identifikationsnummer", "Identifikationsnummer", false, nullptr, 0, nullptr, 0,
     nullptr},
    {7, 0, nullptr, 0, nullptr, "0109812", "/ESt1A/Sonderausgaben/0109812", 1, false, 5, &kJaNein, "Y", "", "",
     false, "9", false, false, "Frage", "Frage", false, nullptr, 1, kEbeneNull, 1, kEinSbKz},
    {8, 0, nullptr, 0, nullptr, "0120104", "/ESt1A/Sonderausgaben/0120104", 12, false, 3, &kBereich, "B", "", "",
     false, "8", false, false, "Zeitraum", "Zeitraum", false, nullptr, 0, nullptr, 0, nullptr},
    {9, 1, kNull, 0, nullptr, "0300100", "/Kind/Angaben_zum_Kind/0300100", 9, false, 1, &kText, "C", "", "", false,
     "4", false, false, "Vorname", "Vorname", false, "", 0, nullptr, 3, kKindSbKz},
    {10, 0, nullptr, 0, nullptr, "0300200", "/Kind/Angaben_zum_Kind/0300200", 1, false, 1, &kText, "C", "", "",
     false, "5", false, false, "Name", "Name", false, nullptr, 0, nullptr, 0, nullptr},
    {11, 0, nullptr, 0, nullptr, "0500001", "/V/Allgemein/0500001", 1, false, 7, &kUsbEnum, "U", "", "", false, "1",
     false, false, "Objekt", "Objekt", false, nullptr, 0, nullptr, 0, nullptr},
    {12, 0, nullptr, 0, nullptr, "0500002", "/V/Allgemein/Unter/0500002", 5, false, 0, &kZahl, "G", "", "", false,
     "2", false, false, "Miete", "Miete", false, "0500001", 1, kEbeneNull, 1, kUsbSbKz},
    {0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, false, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr,
     false, false, nullptr, nullptr, false, nullptr, 0, nullptr, 0, nullptr},
};

// The reference that the last entry of kReferenzen nests below itself; it points at record 11, a
// field of form V.
const GenFeldReferenzRecord kVerschachtelt{11, "1", -2, "", nullptr};
const GenFeldReferenzRecord kReferenzen[] = {
    {0, "1,x,1", -2, "", nullptr},   // "x" is no index and is skipped
    {999, "1", -2, "", nullptr},     // names no field: skipped
    {9, "2,3", 1, "abc", nullptr},   // text-keyed level
    {10, "1,1", -2, "", &kVerschachtelt},
};

// The last column names the field a rule belongs to, as a full path for Regel_1 and as a bare
// field id for Regel_2. Regel_3 gives 0999999, which no field record carries, and pairs its
// reference array with a count of 0.
const GenRegelRecord kRegelChunk1[] = {
    {"Regel_1", "/ESt1A/Allgemeine_Angaben/Regel_1", "101", "Fehler im Feld", "FEHLER", 4, kReferenzen,
     "/ESt1A/Allgemeine_Angaben/0100001"},
    {"Regel_2", "/Kind/Angaben_zum_Kind/Regel_2", "102", "Hinweis", "HINWEIS", 3, nullptr, "0100008"},
    {"Regel_3", "/ESt1A/Regel_3", "103", "", "FEHLER", 0, kReferenzen, "0999999"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
// A chunk holding only the terminator row, so a reader sees a chunk with no rules; kKeineRegeln
// consists of two of these.
const GenRegelRecord kLeererRegelChunk[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

// Name lists end in nullptr, so kKeineNamen is a list with no names.
const char* const kKeineNamen[] = {nullptr};
const char* const kBedingungen[] = {"BedA", "BedB", nullptr};
// Sort field lists pair a field id with an int and end in {nullptr, 0}; 0300300 in the second list
// matches no field record of these tables.
const GenSortFeldRecord kSortFelder1[] = {{"0300100", 0}, {"0300200", 7}, {nullptr, 0}};
const GenSortFeldRecord kSortFelder2[] = {{"0300300", 0}, {nullptr, 0}};
// Both sort entries name the same path /Kind, each with its own field list.
const GenSortInfoRecord kSortInfo[] = {
    {"/Kind", kSortFelder1}, {"/Kind", kSortFelder2}, {nullptr, nullptr}};
const GenSortInfoRecord kKeineSortInfo[] = {{nullptr, nullptr}};

} // namespace

// The headers and chunk lists have external linkage, unlike the tables above, so other tests can
// build data kinds from them. kKopfOhneVZ gives empty name and sort lists where kKopf gives
// kBedingungen and kSortInfo.
const GenHeaderRecord kKopf = {"35.0.1", ',', false, false, kBedingungen, kSortInfo, "10", "10", 2018, 2018, "",
                               "quor", "1.4", "2.10", true, -1, "generator version 5.0.1", "host1", true, false, false,
                               true, true};

const GenHeaderRecord kKopfOhneVZ = {"35.0.1", '.', false, false, kKeineNamen, kKeineSortInfo, "10", "10L", 0, 2018,
                                     "2.0", "quor", "1.4", "2.10", false, 4, "g", "h", false, true, true, false,
                                     false};

const GenFeldRecord* const kFeldChunks[] = {kChunk1, kChunk2, nullptr};
// kRegelChunks places an empty chunk after the filled one, so a reader meets both a chunk with
// rules and one without before the final nullptr.
const GenRegelRecord* const kRegelChunks[] = {kRegelChunk1, kLeererRegelChunk, nullptr};
const GenRegelRecord* const kKeineRegeln[] = {kLeererRegelChunk, kLeererRegelChunk, nullptr};

// Container rows give a path, an int, a comma-separated field list, an int that is -1 except for
// /V, and an index field path that only /V sets. Only /Kind/Angaben_zum_Kind has a field list,
// naming 0300200 before 0300100. The row with a nullptr path ends the table.
const GenContainerRecord kContainer[] = {
    {"/ESt1A", 1, "", -1, ""},
    {"/ESt1A/Allgemeine_Angaben", 0, "", -1, ""},
    {"/ESt1A/Sonderausgaben", 0, "", -1, ""},
    {"/Kind", 14, "", -1, ""},
    {"/Kind/Angaben_zum_Kind", 0, "/Kind/Angaben_zum_Kind/0300200,0300100", -1, ""},
    {"/V", 999, "", 3, "/V/Allgemein/0500001"},
    {"/V/Allgemein", 0, "", -1, ""},
    {"/V/Allgemein/Unter", 0, "", -1, ""},
    {nullptr, 0, nullptr, 0, nullptr},
};

} // namespace metatest

#include "metadata/MetaDatenartVZApp.h"

namespace metatest {

// The data kind is a function-local static, so it is built on the first call and the same object
// is returned afterwards. It is given the addresses of this file's tables, all of which have
// static storage.
const varnokrules_35_0::MetaDatenartVZApp& testDatenart() {
    static const varnokrules_35_0::MetaDatenartVZApp datenart(&kKopf, kFeldChunks, kRegelChunks, kContainer,
                                                              &testFormatFabrik);
    return datenart;
}

} // namespace metatest

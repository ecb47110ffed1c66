// Field metadata over the real field formats: the answers of each format kind, the value
// check, conversions and lengths in the caller's representation.

#include <gtest/gtest.h>

#include "formats/FormatParameter.h"
#include "formats/IDefdatenSteuernummer.h"
#include "formats/IFormatDefinition.h"
#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/ValidType.h"
#include "runtime/DarstellungsInformation.h"
#include "runtime/Exceptions.h"

using namespace varnokrules_35_0;

namespace {

// Parallel, null-terminated arrays: the code at each position pairs with the display text at the
// same position. The codes are what the enumeration's length answers measure.
const char* const kEnumWerte[] = {"04", "02", "Ärzte", nullptr};
const char* const kEnumAnzeige[] = {"Altkatholisch", "Evangelisch", "Ä", nullptr};
// Value list of the open enumeration, ended by nullptr like the arrays above.
const char* const kLaender[] = {"Afghanistan", "Ägypten", nullptr};

// Each format parameter record is filled positionally and is paired with a kind code in kFelder.
// The field reaches it only through a const void pointer.
const FormatParameterZahl kZahl{false, true, false, 12, 0, -1, -1, 1, -1, 12, false, "", ""};
const FormatParameterString kText{-1, 999, 0, 500, "", "", true, false};
// The pattern admits digits only. The message template carries the $Feld$ and $Feld.Wert$
// placeholders.
const FormatParameterString kMuster{-1, -1, 1, 5, "\\d+", "Das Feld '$Feld$' enthält '$Feld.Wert$'.", false, false};
const FormatParameterString kOhnePruefung{-1, 3, 0, 3, "\\d+", "", false, true};
const FormatParameterEnumeration kEnum{"Das Feld '$Feld$' enthält einen ungültigen Wert.", kEnumWerte, kEnumAnzeige,
                                       nullptr, nullptr, ""};
const FormatParameterNichtAbgeschlosseneEnumeration kOffen{50, kLaender};
const FormatParameterDatum kDatum{"dd.MM.yyyy", false, 0};
const FormatParameterDatumBereich kBereich{"dd.MM", false, "-", 0};
const FormatParameterJa kJa{"X"};
const FormatParameterJaNein kJaNein{"1", "2"};
// A predefined type whose name, "IDNr", is what the field reports as its Feldtyp.
const FormatParameterVordefiniert kIdNr{11, 11, "IDNr"};
const FormatParameterVordefiniert kStNr{0, 0, "Steuernummer"};

// Every column except number, id, path, kind code and parameter holds the same fixed value in each
// record, so cases differ only in their format.
GenFeldRecord feld(int nr, const char* id, const char* pfad, int art, const void* parameter) {
    return GenFeldRecord{nr, 0, nullptr, 0, nullptr, id, pfad, 1, false, art, parameter, "C", "", "", false, "1",
                         false, false, "", "", false, nullptr, 0, nullptr, 0, nullptr};
}

// The ids are the keys f and findFormat look up. Every path lies below the two containers in
// kContainer. The entry with null id and path ends the table.
const GenFeldRecord kFelder[] = {
    feld(0, "0000000", "/F/A/0000000", 0, &kZahl),
    feld(1, "0000001", "/F/A/0000001", 1, &kText),
    feld(2, "0000002", "/F/A/0000002", 1, &kMuster),
    feld(3, "0000003", "/F/A/0000003", 1, &kOhnePruefung),
    feld(4, "0000004", "/F/A/0000004", 7, &kEnum),
    feld(5, "0000005", "/F/A/0000005", 8, &kOffen),
    feld(6, "0000006", "/F/A/0000006", 2, &kDatum),
    feld(7, "0000007", "/F/A/0000007", 3, &kBereich),
    feld(8, "0000008", "/F/A/0000008", 4, &kJa),
    feld(9, "0000009", "/F/A/0000009", 5, &kJaNein),
    feld(10, "0000010", "/F/A/0000010", 6, &kIdNr),
    feld(11, "0000011", "/F/A/0000011", 6, &kStNr),
    feld(0, nullptr, nullptr, 0, nullptr),
};
// Chunk lists are null-terminated arrays of tables. The single rule table holds only its all-null
// terminator, so this datenart has no rules.
const GenFeldRecord* const kFeldChunks[] = {kFelder, nullptr};
const GenRegelRecord kKeineRegel[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const GenRegelRecord* const kRegelChunks[] = {kKeineRegel, nullptr};
// One container record for each path level, "/F" and "/F/A", ended by an all-null record.
const GenContainerRecord kContainer[] = {
    {"/F", 1, "", -1, ""}, {"/F/A", 0, "", -1, ""}, {nullptr, 0, nullptr, 0, nullptr}};
const char* const kKeineNamen[] = {nullptr};
const GenSortInfoRecord kKeineSortInfo[] = {{nullptr, nullptr}};
// Header record, filled positionally. kKeineNamen and kKeineSortInfo give it name and sort lists
// that hold only their terminators.
const GenHeaderRecord kKopf = {"35.0.1", ',', false, false, kKeineNamen, kKeineSortInfo, "10", "10", 2018, 2018, "",
                               "quor", "1.4", "2.10", true, -1, "g", "h", true, false, false, true, true};

// A function-local static: the datenart is built on the first call and shared by every test in the
// file, so all cases see the same field and format objects.
const MetaDatenartVZApp& datenart() {
    static const MetaDatenartVZApp d(&kKopf, kFeldChunks, kRegelChunks, kContainer);  // the real format factory
    return d;
}

// Dereferences findFeld's result unchecked, so the id must be one listed in kFelder.
const IMetaFeld& f(const char* id) { return *datenart().findFeld(id); }

// Throws boost::bad_any_cast when the value is empty or not a std::string. A wrong type then shows
// up as an exception, not as a mismatch.
std::string text(const boost::any& a) { return boost::any_cast<std::string>(a); }

struct ArtFall {
    const char* name;
    const char* id;
    const char* feldtyp;
    int maxLaenge;  // -99: as the format answers
    int minLaenge;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ArtFall& c, std::ostream* os) { *os << c.name; }

class FormatArt : public ::testing::TestWithParam<ArtFall> {};

// Checks that the field's Feldtyp, MaxLaenge and MinLaenge agree with the case. A -99 entry checks
// only that the field passes on the format's own answer.
TEST_P(FormatArt, TypeAndLengths) {
    const ArtFall& c = GetParam();
    const IMetaFeld& feld = f(c.id);
    const IFormatDefinition* format = datenart().findFormat(c.id);
    ASSERT_NE(nullptr, format);
    EXPECT_EQ(c.feldtyp, text(feld.getWert("Feldtyp")));
    // The "Ja" case fixes both lengths at 1. For "Zahl" both are -99, so both expected values are
    // read from format->getWert.
    const int maxErwartet = c.maxLaenge == -99 ? boost::any_cast<int>(format->getWert("MaxLaenge")) : c.maxLaenge;
    const int minErwartet = c.minLaenge == -99 ? boost::any_cast<int>(format->getWert("MinLaenge")) : c.minLaenge;
    EXPECT_EQ(maxErwartet, boost::any_cast<int>(feld.getWert("MaxLaenge")));
    EXPECT_EQ(minErwartet, boost::any_cast<int>(feld.getWert("MinLaenge")));
    // Without a representation the lengths are those of getWert.
    EXPECT_EQ(maxErwartet, boost::any_cast<int>(feld.getWertParams("MaxLaenge", {})));
}

// The name lambda makes each case name the test's suffix, so names may use only letters, digits
// and underscores. The open enumeration's expected 50 equals the first value of kOffen. The
// predefined field reports its type's name, "IDNr", as its Feldtyp.
INSTANTIATE_TEST_SUITE_P(
    Arten, FormatArt,
    ::testing::Values(ArtFall{"Zahl", "0000000", "Zahl", -99, -99},
                      // a text reports the lengths of its metadata, not those it checks (999, 1)
                      ArtFall{"String", "0000001", "String", 500, 0},
                      // an enumeration measures its values: "Ärzte" has 5 code points
                      ArtFall{"Enumeration", "0000004", "Enumeration", 5, 2},
                      ArtFall{"OffeneEnumeration", "0000005", "NichtAbgeschlosseneEnumeration", 50, -99},
                      ArtFall{"Datum", "0000006", "Datum", -99, -99},
                      ArtFall{"DatumBereich", "0000007", "DatumBereich", -99, -99},
                      ArtFall{"Ja", "0000008", "Ja", 1, 1}, ArtFall{"JaNein", "0000009", "JaNein", 1, 1},
                      ArtFall{"Vordefiniert", "0000010", "IDNr", -99, -99}),
    [](const ::testing::TestParamInfo<ArtFall>& i) { return i.param.name; });

// Both lookups must yield the same pointer, so each field id has one format object. The
// enumeration values come back without the terminating nullptr.
TEST(MetaFeldFormate, FormatsAreIndexedByFieldId) {
    EXPECT_EQ(datenart().findFormat("0000004"), datenart().getMetaDataValidierung()->getFormatDefinition("0000004"));
    EXPECT_EQ("X", text(f("0000008").getWert("WertWahr")));
    EXPECT_EQ((std::vector<std::string>{"04", "02", "Ärzte"}),
              boost::any_cast<std::vector<std::string>>(f("0000004").getWert("EnumerationWerte")));
}

// Sets each key/value pair on a fresh DarstellungsInformation, in the order given.
DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation d;
    for (const auto& w : werte) {
        d.setWert(w.first, w.second);
    }
    return d;
}

struct LaengenFall {
    const char* name;
    const char* id;
    // Held by value, so each case carries its own representation.
    DarstellungsInformation settings;
    int maxLaenge;
    int minLaenge;
};

void PrintTo(const LaengenFall& c, std::ostream* os) { *os << c.name; }

class LaengeInDarstellung : public ::testing::TestWithParam<LaengenFall> {};

// The representation travels as the single element of the parameter list.
TEST_P(LaengeInDarstellung, Answers) {
    const LaengenFall& c = GetParam();
    EXPECT_EQ(c.maxLaenge, boost::any_cast<int>(f(c.id).getWertParams("MaxLaenge", {c.settings})));
    EXPECT_EQ(c.minLaenge, boost::any_cast<int>(f(c.id).getWertParams("MinLaenge", {c.settings})));
}

// Lengths follow the texts in force. "Jawohl" gives 6 and 6. "ja" and "nein" give a maximum of 4
// and a minimum of 2. "jä" counts 2 code points, and the minimum of 1 matches the field's
// one-character false text "2". The date pattern "dd.MM.yyyy" gives 10. With optional zeros the
// shortest date, for example "1.3.2018", has 8 characters. Keys that a string does not use leave
// its 500 and 0 unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LaengeInDarstellung,
    ::testing::Values(
        LaengenFall{"JaOhneEigenenText", "0000008", {}, 1, 1},
        LaengenFall{"JaMitEigenemText", "0000008", darstellung({{"WertWahr", "Jawohl"}}), 6, 6},
        LaengenFall{"JaNeinFeldtexte", "0000009", {}, 1, 1},
        LaengenFall{"JaNeinEigeneTexte", "0000009", darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}}), 4, 2},
        LaengenFall{"JaNeinUmlaut", "0000009", darstellung({{"WertWahr", "jä"}}), 2, 1},
        LaengenFall{"DatumOhneReihenfolge", "0000006", {}, 10, 10},
        LaengenFall{"DatumNullenOptional", "0000006",
                    darstellung({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"},
                                 {"DatumNullenOptional", "j"}}),
                    10, 8},
        LaengenFall{"DatumBereich", "0000007",
                    darstellung({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}}),
                    13, 11},  // "dd.MM." may end in a point: two dates of 5 or 6 and the separator
        LaengenFall{"StringUnveraendert", "0000001", darstellung({{"WertWahr", "ja"}}), 500, 0}),
    [](const ::testing::TestParamInfo<LaengenFall>& i) { return i.param.name; });

// FAIL() returns from the test when nothing is thrown, so reaching it means the refusal did not
// happen. The first case passes two parameters, the second passes one of the wrong type.
TEST(MetaFeldFormate, LengthQueryRefusals) {
    try {
        f("0000006").getWertParams("MaxLaenge", {DarstellungsInformation(), DarstellungsInformation()});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein", e.what());
    }
    try {
        f("0000006").getWertParams("MinLaenge", {std::string("x")});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).", e.what());
    }
    // An invalid representation is the representation's own error.
    EXPECT_THROW(f("0000006").getWertParams("MaxLaenge", {darstellung({{"DatumReihenfolge", "XYZ"}})}),
                 UngueltigeDarstellungsInformationException);
}

} // namespace

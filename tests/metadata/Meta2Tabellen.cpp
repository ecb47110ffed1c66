/*
 * Builds the test data kind from static record tables: field records, a rule table with no rules,
 * container records and a header. Every table ends with an all-null row, and every chunk list ends
 * with nullptr. The two accessors each build their data kind once on first call, as a
 * function-local static, and return a reference to it for the rest of the run. baue first sets the
 * allowed characters to printable ASCII, 0x20 to 0x7E. It then installs the local mandatory-field
 * rules, which need the data kind's own validation object.
 */
#include "tests/metadata/Meta2Tabellen.h"

#include <memory>

#include "formats/FormatDefinitionFactory.h"
#include "formats/FormatParameter.h"
#include "formats/IFormatDefinition.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"

namespace meta2test {

using namespace varnokrules_35_0;

namespace {

// Format parameters shared by all text fields (kText) and by the one number field (kGanz).
const FormatParameterString kText{-1, 10, 0, 10, "", "", false, false};
const FormatParameterZahl kGanz{false, true, false, 5, 0, -1, -1, 0, -1, 5, false, "", ""};
// One-element index arrays; field records point to them, with the element count as the preceding
// argument.
const int kNull[] = {0};
const int kZwei[] = {2};

// Fills the leading fields from its arguments and gives each later field a fixed empty, false,
// zero or null value, so each row lists only what differs.
#define FELD(nr, anzVp, vp, anzP, p, id, pfad, zeilen, global, art, param)                                          \
    {nr, anzVp, vp, anzP, p, id, pfad, zeilen, global, art, param, "", "", "", false, "1", false, false, "", "", false, \
     nullptr, 0, nullptr, 0, nullptr}

// The last row, with null id and path, ends the table.
const GenFeldRecord kFelder[] = {
    FELD(0, 1, kNull, 1, kNull, "0100001", "/A/Allg/0100001", 1, false, FORMAT_STRING, &kText),
    FELD(1, 1, kZwei, 0, nullptr, "0100002", "/A/Allg/0100002", 1, false, FORMAT_STRING, &kText),
    FELD(2, 0, nullptr, 0, nullptr, "0300100", "/K/Daten/0300100", 1, false, FORMAT_ZAHL, &kGanz),
    FELD(3, 0, nullptr, 0, nullptr, "0300200", "/K/Daten/0300200", 3, false, FORMAT_STRING, &kText),
    FELD(4, 0, nullptr, 0, nullptr, "0300300", "/K/Kinder/0300300", 1, false, FORMAT_STRING, &kText),
    FELD(5, 0, nullptr, 0, nullptr, "0500001", "/V/Obj/0500001", 1, false, FORMAT_STRING, &kText),
    FELD(0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, false, 0, nullptr),
};
#undef FELD

// The rule table holds only its terminator, so the data kind has no generated rules.
const GenFeldRecord* const kFeldChunks[] = {kFelder, nullptr};
const GenRegelRecord kKeineRegel[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const GenRegelRecord* const kRegelChunks[] = {kKeineRegel, nullptr};

const GenContainerRecord kContainer[] = {
    {"/A", 2, "", -1, ""},   {"/A/Allg", 0, "", -1, ""},   {"/K", 5, "", -1, ""}, {"/K/Daten", 0, "", -1, ""},
    {"/K/Kinder", 4, "", -1, ""}, {"/V", 9, "", 3, ""}, {"/V/Obj", 0, "", -1, ""}, {nullptr, 0, nullptr, 0, nullptr},
};

const char* const kKeineNamen[] = {nullptr};
// Sort fields give paths relative to their form, and kSortInfo attaches them to /K and /V. Each
// list ends with a null entry.
const GenSortFeldRecord kNachZahl[] = {{"Daten/0300100", 0}, {nullptr, 0}};
const GenSortFeldRecord kNachText[] = {{"Obj/0500001", 0}, {nullptr, 0}};
const GenSortInfoRecord kSortInfo[] = {{"/K", kNachZahl}, {"/V", kNachText}, {nullptr, nullptr}};
const GenSortInfoRecord kKeineSortInfo[] = {{nullptr, nullptr}};

// The two headers differ only in their sort information.
const GenHeaderRecord kKopf = {"35.0.1", ',', false, false, kKeineNamen, kSortInfo, "10", "10", 2018, 2018, "",
                               "quor", "1.4", "2.10", true, 3, "s", "h", false, false, false, false, true};
const GenHeaderRecord kKopfOhneSortierung = {"35.0.1", ',', false, false, kKeineNamen, kKeineSortInfo, "10", "10",
                                             2018, 2018, "", "quor", "1.4", "2.10", true, 3, "s", "h", false,
                                             false, false, false, true};

// Returns a heap object that the caller owns; the accessors below hand it to a unique_ptr.
MetaDatenartVZApp* baue(const GenHeaderRecord* kopf, bool mitRegel) {
    auto* d = new MetaDatenartVZApp(kopf, kFeldChunks, kRegelChunks, kContainer);
    Zeichensatz zeichen;
    for (char16_t c = 0x20; c < 0x7F; ++c) zeichen.insert(c);
    d->getMetaDataValidierung()->setZeichensatz(zeichen);
    std::vector<MetaLokalePflichtInfo> regeln;
    // The rule is built after the data kind because it takes the data kind's validation object.
    // setAdditivPflichtfeld is also called with an empty list.
    if (mitRegel) {
        regeln.emplace_back(d->getMetaDataValidierung(),
                            std::vector<RtIdentifierPattern>{RtIdentifierPattern("0300100", {-1, 1}, -1)},
                            std::vector<RtIdentifierPattern>{RtIdentifierPattern("0300200", {-1, 1}, -1)}, "1-99", "");
    }
    d->setAdditivPflichtfeld(regeln);
    return d;
}

} // namespace

const MetaDatenartVZApp& datenart() {
    // Built on first call and destroyed at program exit. Every caller gets the same object, so all
    // tests share it.
    static const std::unique_ptr<MetaDatenartVZApp> d(baue(&kKopf, true));
    return *d;
}

const MetaDatenartVZApp& datenartOhneSortierung() {
    static const std::unique_ptr<MetaDatenartVZApp> d(baue(&kKopfOhneSortierung, false));
    return *d;
}

} // namespace meta2test

/*
 * Tests MetaDatenartVZApp through its key-value interface. It covers header keys read with
 * getWert, and the exact refusal texts of getWert and getWertParams. It also checks lookups of
 * fields, containers and rules by path, id or unique name, along with rule references and the
 * mandatory-field lists. Further tests cover ownership of XML readers, building fields on first
 * use from several threads, and refusing a container table with a missing parent. Most tests share
 * metatest::testDatenart(). Tests that need the other header, a reader or an unbuilt instance
 * construct their own from the metatest tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "MetaTestFormat.h"
#include "MetaTestTabellen.h"
#include "metadata/IMetaContainer.h"
#include "metadata/IMetaFeld.h"
#include "metadata/IMetaRegel.h"
#include "metadata/IXMLReader.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaRegel.h"
#include "metadata/SortInfo.h"
#include "runtime/Exceptions.h"
#include "runtime/RtInternalIdentifier.h"

using namespace varnokrules_35_0;
using metatest::testDatenart;

namespace {

using Params = std::vector<boost::any>;

// any_cast by value throws bad_any_cast if the value is empty or holds another type, so a wrong
// type fails the test.
std::string text(const boost::any& a) { return boost::any_cast<std::string>(a); }

// One data-kind key and the value it must read as (compared through its text form).
struct KeyFall {
    const char* name;
    const char* key;
    // Converts the stored value to comparable text; alsLeer only tells empty from set.
    std::function<std::string(const boost::any&)> lies;
    const char* erwartet;
};

void PrintTo(const KeyFall& c, std::ostream* os) { *os << c.name; }

std::string alsBool(const boost::any& a) { return boost::any_cast<bool>(a) ? "true" : "false"; }
// Wraps the single stored char into a one-character string, so ',' compares as ",".
std::string alsChar(const boost::any& a) { return std::string(1, boost::any_cast<char>(a)); }
std::string alsLeer(const boost::any& a) { return a.empty() ? "<leer>" : "<wert>"; }

class DatenartKey : public ::testing::TestWithParam<KeyFall> {};

TEST_P(DatenartKey, ReadsAsGenerated) {
    const KeyFall& f = GetParam();
    EXPECT_EQ(f.erwartet, f.lies(testDatenart().getWert(f.key)));
}

// LangName reads the same "10" as Datenart. For this header, AppVersion, MaxAnzahlUSB,
// PflichtFelder and QuellDatenarten read empty, while XMLReader holds a value. The key
// "Feldnamen_Eindeutig" has an underscore that its case name drops.
INSTANTIATE_TEST_SUITE_P(
    Kopf, DatenartKey,
    ::testing::Values(KeyFall{"Datenart", "Datenart", text, "10"}, KeyFall{"LangName", "LangName", text, "10"},
                      KeyFall{"VZ", "VZ", text, "2018"}, KeyFall{"AppVersionLeer", "AppVersion", alsLeer, "<leer>"},
                      KeyFall{"Anwendung", "Anwendung", text, "quor"}, KeyFall{"Version", "Version", text, "1.4"},
                      KeyFall{"VRVersion", "VRVersion", text, "35.0.1"},
                      KeyFall{"BranchUrsprung", "BranchUrsprung", text, "2.10"},
                      KeyFall{"Dezimaltrenner", "Dezimaltrenner", alsChar, ","},
                      KeyFall{"VZbasiert", "VZbasiert", alsBool, "true"},
                      KeyFall{"MaxAnzahlUSBUnset", "MaxAnzahlUSB", alsLeer, "<leer>"},
                      KeyFall{"VRServletname", "VRServletname", text, "generator version 5.0.1"},
                      KeyFall{"VRHostname", "VRHostname", text, "host1"},
                      KeyFall{"FeldnamenEindeutig", "Feldnamen_Eindeutig", alsBool, "true"},
                      KeyFall{"MitOberflaeche", "MitOberflaeche", alsBool, "false"},
                      KeyFall{"Teilgenerierung", "Teilgenerierung", alsBool, "false"},
                      KeyFall{"Jahressteuer", "Jahressteuer", alsBool, "true"},
                      KeyFall{"EncodingUTF8", "EncodingUTF8", alsBool, "true"},
                      KeyFall{"IndexFields", "IndexFields", alsBool, "true"},
                      KeyFall{"PflichtFelderLeer", "PflichtFelder", alsLeer, "<leer>"},
                      KeyFall{"QuellDatenartenLeer", "QuellDatenarten", alsLeer, "<leer>"},
                      KeyFall{"XMLReaderGesetzt", "XMLReader", alsLeer, "<wert>"}),
    [](const ::testing::TestParamInfo<KeyFall>& i) { return i.param.name; });

// The name joins Anwendung, Datenart, VZ and VRVersion with "_". There are 33 supported keys, and
// QuellDatenarten is not among them even though getWert answers it with an empty value.
TEST(MetaDatenartVZApp, NameSupportedKeysAndDates) {
    const MetaDatenartVZApp& d = testDatenart();
    EXPECT_EQ("quor_10_2018_35.0.1", d.getName());
    EXPECT_EQ(33u, d.getSchluessel().size());
    EXPECT_EQ(0u, d.getSchluessel().count("QuellDatenarten"));
    EXPECT_EQ(boost::gregorian::date(2018, 1, 1),
              boost::any_cast<boost::gregorian::date>(d.getWert("VZFuerDatumsErgaenzung")));
    EXPECT_EQ((std::set<std::string>{"BedA", "BedB"}),
              boost::any_cast<std::set<std::string>>(d.getWert("ApplikationsBedingungen")));
    EXPECT_FALSE(d.isFlag5());
}

// All sort entries land under "/Kind" as three fields in table order, so entries with the same key
// are appended rather than replaced. Index 1 is 0300200 descending and index 2 is ascending.
TEST(MetaDatenartVZApp, SortInfoAccumulatesEntriesOfTheSameKey) {
    const SortInfo& info = boost::any_cast<const SortInfo&>(testDatenart().getWert("SortInfo"));
    ASSERT_EQ(1u, info.size());
    const auto& felder = info.at("/Kind");
    ASSERT_EQ(3u, felder.size());
    EXPECT_EQ("0300200", felder[1].first);
    EXPECT_EQ(SortOrder(SortOrder_def::DESCENDING), felder[1].second);
    EXPECT_EQ(SortOrder(SortOrder_def::ASCENDING), felder[2].second);
}

// ContainerListe lists the three forms in table order. Only V has a USB index field, 0500001. The
// second sub-area of ESt1A has MaxIndices {1, 0}.
TEST(MetaDatenartVZApp, FormsInTableOrderWithTheirSubAreas) {
    const auto forms = boost::any_cast<std::vector<const IMetaContainer*>>(testDatenart().getWert("ContainerListe"));
    ASSERT_EQ(3u, forms.size());
    EXPECT_EQ("ESt1A", forms[0]->getName());
    EXPECT_EQ("V", forms[2]->getName());
    const IMetaFeld* usbFeld = boost::any_cast<const IMetaFeld*>(forms[2]->getWert("USBIndexFeld"));
    ASSERT_NE(nullptr, usbFeld);
    EXPECT_EQ("0500001", text(usbFeld->getWert("UniqueName")));
    // The value for ESt1A is not empty but holds a null pointer, so the cast succeeds and yields
    // nullptr.
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaFeld*>(forms[0]->getWert("USBIndexFeld")));
    const auto sub = boost::any_cast<std::vector<const IMetaContainer*>>(forms[0]->getWert("ContainerListe"));
    ASSERT_EQ(2u, sub.size());
    EXPECT_EQ((std::vector<long>{1, 0}), boost::any_cast<std::vector<long>>(sub[1]->getWert("MaxIndices")));
}

struct VerweigerungsFall {
    const char* name;
    const char* key;
    const char* text;
};

void PrintTo(const VerweigerungsFall& c, std::ostream* os) { *os << c.name; }

class GetWertVerweigert : public ::testing::TestWithParam<VerweigerungsFall> {};

// Expects getWert to refuse the key; the message must match character for character.
TEST_P(GetWertVerweigert, WithExactText) {
    const VerweigerungsFall& f = GetParam();
    try {
        testDatenart().getWert(f.key);
        FAIL() << "accepted " << f.key;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(f.text, std::string(e.what()));
    }
}

// Keys that need a parameter are refused by getWert, and the message names the internal key form.
// For example, MetaFeldEindeutig is reported as 'KEY_MetaFeldUnique'. That internal form itself is
// an unknown key. The Zuordnung key is refused here for this data kind.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, GetWertVerweigert,
    ::testing::Values(
        VerweigerungsFall{"MetaContainer", "MetaContainer",
                          "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
        VerweigerungsFall{"MetaRegel", "MetaRegel",
                          "Fuer den Schluessel 'KEY_MetaRegel' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
        VerweigerungsFall{"MetaFeld", "MetaFeld",
                          "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
        VerweigerungsFall{"MetaFeldEindeutig", "MetaFeldEindeutig",
                          "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
        VerweigerungsFall{"SortedData", "SortedData",
                          "Fuer den Schluessel 'KEY_SortedData' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."},
        VerweigerungsFall{"Quellfelder", "ZuordnungReferenzierteQuellfelder",
                          "Der Schluessel 'ZuordnungReferenzierteQuellfelder' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."},
        VerweigerungsFall{"Unbekannt", "KEY_MetaFeld",
                          "Unbekannter Schluessel 'KEY_MetaFeld' beim Zugriff auf die Metadatenschnittstelle."}),
    [](const ::testing::TestParamInfo<VerweigerungsFall>& i) { return i.param.name; });

struct ParamFall {
    const char* name;
    const char* key;
    // Stored as boost::any, so the type each literal has decides whether the type check passes.
    Params params;
    const char* text;
};

void PrintTo(const ParamFall& c, std::ostream* os) { *os << c.name; }

class GetWertParamsVerweigert : public ::testing::TestWithParam<ParamFall> {};

TEST_P(GetWertParamsVerweigert, WithExactText) {
    const ParamFall& f = GetParam();
    try {
        testDatenart().getWertParams(f.key, f.params);
        FAIL() << "accepted " << f.key;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(f.text, std::string(e.what()));
    }
}

// The count is checked before the type: {1, 2} yields the count message, not the type message. A
// bare literal such as "0100001" is stored as const char*, not std::string, and is refused. The
// three Zuordnung keys are refused for this data kind whatever parameters they get.
INSTANTIATE_TEST_SUITE_P(
    Parameter, GetWertParamsVerweigert,
    ::testing::Values(
        ParamFall{"FeldZweiParameter", "MetaFeld", {std::string("a"), std::string("b")}, "Anzahl der Parameter muss 1 sein"},
        ParamFall{"FeldKeinParameter", "MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        ParamFall{"EindeutigZweiParameter", "MetaFeldEindeutig", {1, 2}, "Anzahl der Parameter muss 1 sein"},
        ParamFall{"FeldInt", "MetaFeld", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        ParamFall{"RegelInt", "MetaRegel", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."},
        ParamFall{"ContainerInt", "MetaContainer", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        ParamFall{"EindeutigCString", "MetaFeldEindeutig", {"0100001"},
                  "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        ParamFall{"Quellfelder", "ZuordnungReferenzierteQuellfelder", {},
                  "Der Schluessel 'ZuordnungReferenzierteQuellfelder' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."},
        ParamFall{"Einfuelldaten", "ZuordnungEinfuelldaten", {},
                  "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."},
        ParamFall{"ZielFelder", "ZuordnungBenoetigteZielFelder", {},
                  "Der Schluessel 'ZuordnungBenoetigteZielFelder' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."}),
    [](const ::testing::TestParamInfo<ParamFall>& i) { return i.param.name; });

// {name} stores a std::string because name is const std::string&, so the type check passes.
const IMetaFeld* feld(const std::string& key, const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(testDatenart().getWertParams(key, {name}));
}

// MetaFeld accepts a path or an id and returns the same object for both. MetaFeldEindeutig finds
// the id but returns null for the path. findFeldByNummer(0) is the first field, and an
// out-of-range number gives null.
TEST(MetaDatenartVZApp, FieldLookupsByPathIdAndUniqueName) {
    const IMetaFeld* perPfad = feld("MetaFeld", "/ESt1A/Allgemeine_Angaben/0100001");
    ASSERT_NE(nullptr, perPfad);
    EXPECT_EQ(perPfad, feld("MetaFeld", "0100001"));
    EXPECT_EQ(perPfad, feld("MetaFeldEindeutig", "0100001"));
    EXPECT_EQ(nullptr, feld("MetaFeldEindeutig", "/ESt1A/Allgemeine_Angaben/0100001"));
    const boost::any leer = testDatenart().getWertParams("MetaFeld", {std::string()});
    // The empty name still yields a non-empty value; it holds a null pointer that the next line
    // casts.
    ASSERT_FALSE(leer.empty());  // the frame relies on a null inside a value
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaFeld*>(leer));
    EXPECT_EQ(perPfad, testDatenart().findFeldByNummer(0));
    EXPECT_EQ(nullptr, testDatenart().findFeldByNummer(99));
}

TEST(MetaDatenartVZApp, OtherKeysWithParametersAnswerGetWert) {
    // Keys that take no parameter ignore whatever is passed and answer as getWert would.
    EXPECT_EQ("10", text(testDatenart().getWertParams("Datenart", {1, std::string("x")})));
    EXPECT_THROW(testDatenart().getWertParams("Unbekannt", {}), SchluesselNichtDefiniertException);
    // An unknown container path returns a null pointer inside the value rather than throwing.
    const boost::any c = testDatenart().getWertParams("MetaContainer", {std::string("/Kind/Angaben_zum_Kind")});
    ASSERT_NE(nullptr, boost::any_cast<const IMetaContainer*>(c));
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaContainer*>(
                           testDatenart().getWertParams("MetaContainer", {std::string("/Kind/Nichts")})));
}

const IMetaRegel* regel(const std::string& name) {
    return boost::any_cast<const IMetaRegel*>(testDatenart().getWertParams("MetaRegel", {name}));
}

// A rule is found both by its full path and by its bare name. Its RefFelder map has the single key
// "". Its identifier set holds three identifiers, including a semantic index that refers to
// 0500001.
TEST(MetaRegel, KeysReferencesAndErrorField) {
    const IMetaRegel* r = regel("/ESt1A/Allgemeine_Angaben/Regel_1");
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(r, regel("Regel_1"));
    EXPECT_EQ("Regel_1", r->getName());
    EXPECT_EQ("101", text(r->getWert("Fehlercode")));
    EXPECT_EQ("FEHLER", text(r->getWert("Regelart")));
    EXPECT_TRUE(r->getWert("Container").empty());

    const auto refFelder = boost::any_cast<RefFelderMap>(r->getWert("RefFelder"));
    ASSERT_EQ(1u, refFelder.size());
    const auto& felder = refFelder.at("");
    ASSERT_EQ(3u, felder.size());  // the reference to an unknown field number is skipped
    EXPECT_EQ(feld("MetaFeld", "0100001"), felder[0]);
    EXPECT_EQ(feld("MetaFeld", "0300100"), felder[1]);

    const auto& ids = boost::any_cast<const std::set<const RtInternalIdentifier*>&>(
        r->getWert("ReferenzierteFeldIdentifierIntern"));
    ASSERT_EQ(3u, ids.size());
    // The set is ordered by pointer value, so the identifiers are re-keyed by path to be looked up
    // deterministically.
    std::map<std::string, const RtInternalIdentifier*> nachPfad;
    for (const RtInternalIdentifier* id : ids) {
        nachPfad[id->getPath()] = id;
    }
    EXPECT_EQ((IndexVector{1, 1}), nachPfad.at("0100001")->getIndices());
    EXPECT_TRUE(nachPfad.at("0100001")->getSemanticIndex().isNone());
    EXPECT_EQ(1, nachPfad.at("0300100")->getUsbIndex());
    EXPECT_EQ("abc", nachPfad.at("0300100")->getSemanticIndex().getKey());
    const SemanticIndex& verschachtelt = nachPfad.at("0300200")->getSemanticIndex();
    ASSERT_TRUE(verschachtelt.isReference());
    EXPECT_EQ("0500001", verschachtelt.getReference()->getPath());

    EXPECT_EQ(feld("MetaFeld", "0100001"), boost::any_cast<const IMetaFeld*>(r->getWert("Fehlerfeld")));
    // Extra parameters are ignored for Fehlerfeld, and the same field comes back.
    EXPECT_EQ(feld("MetaFeld", "0100001"),
              boost::any_cast<const IMetaFeld*>(r->getWertParams("Fehlerfeld", {1, 2, 3})));
    EXPECT_THROW(r->getWertParams("Gibtsnicht", {}), SchluesselNichtDefiniertException);
}

// Both rules have no references: RefFelder is {"" -> empty} and the identifier set is empty. Only
// Regel_2 still resolves an error field (0100008). Regel_3 yields null, and an unknown rule name
// gives null.
TEST(MetaRegel, WithoutReferencesOrKnownErrorField) {
    const IMetaRegel* ohneArray = regel("Regel_2");
    const IMetaRegel* anzahlNull = regel("Regel_3");
    for (const IMetaRegel* r : {ohneArray, anzahlNull}) {
        ASSERT_NE(nullptr, r);
        EXPECT_EQ((RefFelderMap{{"", {}}}), boost::any_cast<RefFelderMap>(r->getWert("RefFelder")));
        EXPECT_TRUE(boost::any_cast<std::set<const RtInternalIdentifier*>>(r->getWert("ReferenzierteFeldIdentifierIntern"))
                        .empty());
    }
    EXPECT_EQ(feld("MetaFeld", "0100008"), boost::any_cast<const IMetaFeld*>(ohneArray->getWert("Fehlerfeld")));
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaFeld*>(anzahlNull->getWert("Fehlerfeld")));
    EXPECT_EQ(nullptr, regel("Regel_4"));
}

// The container lists only its own rule. IndexFields is held as a pointer to a vector, which is
// why it is cast to a pointer type here.
TEST(MetaDatenartVZApp, ContainersListTheirRulesAndFields) {
    const IMetaContainer* kind = boost::any_cast<const IMetaContainer*>(
        testDatenart().getWertParams("MetaContainer", {std::string("/Kind/Angaben_zum_Kind")}));
    const auto regeln = boost::any_cast<std::vector<const IMetaRegel*>>(kind->getWert("RegelListe"));
    EXPECT_EQ((std::vector<const IMetaRegel*>{regel("Regel_2")}), regeln);
    const auto* indexFelder = boost::any_cast<const std::vector<const IMetaFeld*>*>(kind->getWert("IndexFields"));
    EXPECT_EQ((std::vector<const IMetaFeld*>{feld("MetaFeld", "0300100"), feld("MetaFeld", "0300200")}), *indexFelder);
}

// Form lists are keyed by the form name without a leading slash. V is present but has an empty
// list.
TEST(MetaDatenartVZApp, MandatoryFieldLists) {
    const MetaDatenartVZApp& d = testDatenart();
    // The global flag and the mandatory list each enter the field once; field 1 has only a list.
    EXPECT_EQ((std::vector<const IMetaFeld*>{feld("MetaFeld", "0100001"), feld("MetaFeld", "0100001"),
                                             feld("MetaFeld", "0100008")}),
              d.getGlobalePflichtfelder());
    EXPECT_EQ((std::vector<const IMetaFeld*>{feld("MetaFeld", "0100001")}), d.getVordruckPflichtfelder().at("ESt1A"));
    EXPECT_EQ((std::vector<const IMetaFeld*>{feld("MetaFeld", "0300100")}), d.getVordruckPflichtfelder().at("Kind"));
    EXPECT_TRUE(d.getVordruckPflichtfelder().at("V").empty());
}

// Without VZ, the name uses AppVersion "2.0" in its place and MaxAnzahlUSB reads 4.
// ApplikationsBedingungen, SortInfo and rule Regel_1 are absent.
TEST(MetaDatenartVZApp, WithoutYearNameUsesAppVersion) {
    const MetaDatenartVZApp d(&metatest::kKopfOhneVZ, metatest::kFeldChunks, metatest::kKeineRegeln,
                              metatest::kContainer, &metatest::testFormatFabrik);
    EXPECT_EQ("quor_10_2.0_35.0.1", d.getName());
    EXPECT_TRUE(d.getWert("VZ").empty());
    EXPECT_EQ("2.0", text(d.getWert("AppVersion")));
    EXPECT_EQ(4L, boost::any_cast<long>(d.getWert("MaxAnzahlUSB")));
    EXPECT_TRUE(boost::any_cast<std::set<std::string>>(d.getWert("ApplikationsBedingungen")).empty());
    EXPECT_TRUE(boost::any_cast<SortInfo>(d.getWert("SortInfo")).empty());
    EXPECT_EQ(nullptr, boost::any_cast<const IMetaRegel*>(d.getWertParams("MetaRegel", {std::string("Regel_1")})));
    // Without unique field names the unique-name lookup goes by field id.
    EXPECT_NE(nullptr, boost::any_cast<const IMetaFeld*>(d.getWertParams("MetaFeldEindeutig", {std::string("0100001")})));
}

// Counts its own destruction through the shared counter, so the test can see when the data kind
// deletes a reader.
struct ZaehlenderReader : IXMLReader {
    explicit ZaehlenderReader(int* z) : zaehler(z) {}
    ~ZaehlenderReader() override { ++*zaehler; }
    int* zaehler;
};

// The data kind owns the reader it is given: replacing one deletes the old reader, and its
// destructor deletes the current one, giving 2.
TEST(MetaDatenartVZApp, DeletesItsReaders) {
    int geloescht = 0;
    {
        MetaDatenartVZApp d(&metatest::kKopf, metatest::kFeldChunks, metatest::kKeineRegeln, metatest::kContainer,
                            &metatest::testFormatFabrik);
        d.setXMLReader(new ZaehlenderReader(&geloescht));
        d.setXMLReader(new ZaehlenderReader(&geloescht));  // replacing deletes the earlier one
        EXPECT_EQ(1, geloescht);
    }
    EXPECT_EQ(2, geloescht);
}

// Fields are built on first use: many threads asking a fresh data kind at once all see the same,
// completely built fields (run under ThreadSanitizer, this also checks the build for races).
TEST(MetaDatenartVZApp, FieldsBuiltOnFirstUseAgreeAcrossThreads) {
    // A fresh local instance, so no field has been built before the threads start.
    const MetaDatenartVZApp d(&metatest::kKopf, metatest::kFeldChunks, metatest::kKeineRegeln, metatest::kContainer,
                              &metatest::testFormatFabrik);
    const auto beschreibe = [&d] {
        std::vector<std::string> texte;
        // kFeldChunks is a null-terminated array of chunks, and each chunk ends with a record
        // whose pfadName is null.
        for (const GenFeldRecord* const* chunk = metatest::kFeldChunks; *chunk != nullptr; ++chunk) {
            for (const GenFeldRecord* r = *chunk; r->pfadName != nullptr; ++r) {
                const IMetaFeld* f = d.findFeldEindeutig(r->uniqueName);
                // Puts path, name, maximum indices, Kennzahl and whether a format exists into one
                // text per field. That way any partly built field shows up as a difference.
                std::string t = text(f->getWert("PfadName")) + "|" + f->getName() + "|";
                for (long m : boost::any_cast<std::vector<long>>(f->getWert("MaxIndices"))) t += std::to_string(m) + ",";
                t += "|" + f->getKennzahl({1, 1}, "") + "|" + std::to_string(d.findFormat(r->uniqueName) != nullptr);
                texte.push_back(t);
            }
        }
        return texte;
    };
    std::vector<std::vector<std::string>> gesehen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and join() orders those writes before the comparison.
    for (auto& g : gesehen) threads.emplace_back([&g, &beschreibe] { g = beschreibe(); });
    for (auto& t : threads) t.join();
    for (const auto& g : gesehen) EXPECT_EQ(g, gesehen[0]);
    EXPECT_EQ(gesehen[0], beschreibe());
    // The first field in table order is field number 0.
    EXPECT_EQ(gesehen[0].front().substr(0, gesehen[0].front().find('|')),
              text(d.findFeldByNummer(0)->getWert("PfadName")));
}

// "/B/C" names a parent "/B" that the table lacks. The constructor then throws
// std::invalid_argument naming that parent. The record with a null path ends the table.
TEST(MetaDatenartVZApp, BrokenTablesAreRefused) {
    const GenContainerRecord ohneEltern[] = {{"/A", 1, "", -1, ""}, {"/B/C", 0, "", -1, ""}, {nullptr, 0, nullptr, 0, nullptr}};
    try {
        MetaDatenartVZApp d(&metatest::kKopf, metatest::kFeldChunks, metatest::kKeineRegeln, ohneEltern,
                            &metatest::testFormatFabrik);
        FAIL() << "a container without parent was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Container </B> in Regelmenge nicht definiert", e.what());
    }
}

} // namespace

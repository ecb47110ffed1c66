/*
 * Checks the validation view that a data kind hands out through getMetaDataValidierung. It covers
 * the header texts and flags, what a data kind built from the header without a year falls back to,
 * how the character set is stored, and a table of name lookups. Two parameterized suites pass each
 * lookup in as a lambda. NamensFrage turns the answer into text with small formatters and compares
 * it with the expected string. UnbekannterName expects std::invalid_argument with an exact
 * message. Each generated test is named after its case.
 */
#include <gtest/gtest.h>

#include <boost/any.hpp>

#include "MetaTestFormat.h"
#include "MetaTestTabellen.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"

using namespace varnokrules_35_0;

namespace {

// Dereferences the pointer from the shared test data kind. Every test here that doesn't build its
// own data kind reads through this reference.
const IMetaDataValidierung& meta() { return *metatest::testDatenart().getMetaDataValidierung(); }

TEST(MetaDataValidierung, DataKindTextsAndFlags) {
    const IMetaDataValidierung& m = meta();
    EXPECT_EQ("quor", m.getAnwendung());
    EXPECT_EQ("10", m.getDatenart());
    EXPECT_EQ("2018", m.getVZ());
    EXPECT_EQ("1.4", m.getVersion());
    EXPECT_EQ(',', m.getDezimaltrenner());
    EXPECT_TRUE(m.isVZbasiert());
    EXPECT_TRUE(m.isEncodingUTF8());
    EXPECT_TRUE(m.isFeldnamenEindeutig());
    EXPECT_TRUE(m.hasIndexFields());
    EXPECT_FALSE(m.isQuelldatenart());
    // With VZ "2018", both the supplement year and the date used to complete dates follow that
    // year.
    EXPECT_EQ(2018, m.getErgaenzungsjahr());
    EXPECT_EQ(boost::gregorian::date(2018, 1, 1), m.getVZFuerDatumsErgaenzung());
    EXPECT_EQ((std::vector<std::string>{"0500001"}), m.getUsbIndexFeldnamen());
    EXPECT_THROW(m.getAppVersion(), boost::bad_any_cast);  // the header's text is empty
    EXPECT_EQ(1u, m.getSortInfo().size());
}

// Builds a local data kind from the header table without VZ. The supplement year then falls back
// to 2000, getVZ throws because its value is empty, and AppVersion is "2.0".
TEST(MetaDataValidierung, WithoutYearFallsBackTo2000AndHasNoVZ) {
    const MetaDatenartVZApp d(&metatest::kKopfOhneVZ, metatest::kFeldChunks, metatest::kKeineRegeln,
                              metatest::kContainer, &metatest::testFormatFabrik);
    const IMetaDataValidierung& m = *d.getMetaDataValidierung();
    EXPECT_EQ(2000, m.getErgaenzungsjahr());
    EXPECT_THROW(m.getVZ(), boost::bad_any_cast);
    EXPECT_EQ("2.0", m.getAppVersion());
    EXPECT_FALSE(m.isEncodingUTF8());
    EXPECT_TRUE(m.hasIndexFields());
}

// setZeichensatz keeps its own copy: clearing the caller's set afterwards still leaves two
// characters stored.
TEST(MetaDataValidierung, ZeichensatzIsCopied) {
    MetaDatenartVZApp d(&metatest::kKopf, metatest::kFeldChunks, metatest::kKeineRegeln, metatest::kContainer,
                        &metatest::testFormatFabrik);
    IMetaDataValidierung& m = *d.getMetaDataValidierung();
    EXPECT_TRUE(m.getZeichensatz().empty());
    Zeichensatz z{u'a', u'\u20AC'};
    m.setZeichensatz(z);
    z.clear();
    EXPECT_EQ(2u, m.getZeichensatz().size());
    // Feeds the stored set back into itself; the contents, including the euro character, must
    // survive.
    m.setZeichensatz(m.getZeichensatz());
    EXPECT_EQ(1u, m.getZeichensatz().count(u'\u20AC'));
}

// One name question and its answer, as text.
struct NamensFall {
    const char* name;
    // The lookup under test, which returns its answer as text so that every case fits one string
    // comparison.
    std::function<std::string(const IMetaDataValidierung&)> frage;
    const char* erwartet;
};

// gtest prints parameter values through PrintTo. Printing only the name keeps the std::function
// out of failure output.
void PrintTo(const NamensFall& c, std::ostream* os) { *os << c.name; }

class NamensFrage : public ::testing::TestWithParam<NamensFall> {};

TEST_P(NamensFrage, Answers) { EXPECT_EQ(GetParam().erwartet, GetParam().frage(meta())); }

// The formatters turn answers into text. For example, v({14, 9}) gives "14;9;" with a trailing
// separator, and empty input gives "".
std::string b(bool x) { return x ? "true" : "false"; }
std::string n(long x) { return std::to_string(x); }
std::string v(const std::vector<long>& x) {
    std::string s;
    for (long i : x) s += std::to_string(i) + ";";
    return s;
}
// Iterates the std::set in sorted order. '/' sorts before digits, so "/V/Allgemein/Unter" comes
// before "0500001".
std::string m(const std::set<std::string>& x) {
    std::string s;
    for (const auto& i : x) s += i + ";";
    return s;
}

// getPfadName expands a field id to its full path and returns a container path unchanged;
// getUniqueName maps a path back to the id. getMaxUsb gives -2 both for a form without USB and for
// an unknown name. getMaxZeile gives 0 and getFormatDefinition gives nullptr for unknown ids. The
// last lambda names each test after its case, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Slots, NamensFrage,
    ::testing::Values(
        NamensFall{"PfadNameFeld", [](auto& x) { return x.getPfadName("0100001"); }, "/ESt1A/Allgemeine_Angaben/0100001"},
        NamensFall{"PfadNameContainer", [](auto& x) { return x.getPfadName("/ESt1A"); }, "/ESt1A"},
        NamensFall{"UniqueNamePfad", [](auto& x) { return x.getUniqueName("/ESt1A/Allgemeine_Angaben/0100001"); }, "0100001"},
        NamensFall{"UniqueNameId", [](auto& x) { return x.getUniqueName("0100008"); }, "0100008"},
        NamensFall{"UniqueNameContainer", [](auto& x) { return x.getUniqueName("/ESt1A"); }, "/ESt1A"},
        NamensFall{"HasMetaFeldPfad", [](auto& x) { return b(x.hasMetaFeld("/Kind/Angaben_zum_Kind/0300100")); }, "true"},
        NamensFall{"HasMetaFeldUnbekannt", [](auto& x) { return b(x.hasMetaFeld("0999999")); }, "false"},
        NamensFall{"HasMetaContainer", [](auto& x) { return b(x.hasMetaContainer("/V/Allgemein/Unter")); }, "true"},
        NamensFall{"HasMetaFeldEindeutigPfad", [](auto& x) { return b(x.hasMetaFeldEindeutig("/V/Allgemein/0500001")); }, "false"},
        NamensFall{"MaxIndicesFeld", [](auto& x) { return v(x.getMaxIndicesFeld("0300100")); }, "14;9;"},
        NamensFall{"MaxIndicesFeldEinfach", [](auto& x) { return v(x.getMaxIndicesFeld("0100001")); }, "1;1;"},
        NamensFall{"MaxIndicesContainer", [](auto& x) { return v(x.getMaxIndicesContainer("/V/Allgemein/Unter")); }, "999;0;0;"},
        NamensFall{"InterneFeldnummerErstes", [](auto& x) { return n(x.getInterneFeldnummer("0100001")); }, "0"},
        NamensFall{"InterneFeldnummer", [](auto& x) { return n(x.getInterneFeldnummer("0500002")); }, "12"},
        NamensFall{"IndexFeldNachPfad", [](auto& x) { return b(x.isIndexFeld("0300200")); }, "true"},
        NamensFall{"KeinIndexFeld", [](auto& x) { return b(x.isIndexFeld("0100001")); }, "false"},
        NamensFall{"IndexFeldContainer", [](auto& x) { return b(x.isIndexFeld("/Kind")); }, "false"},
        NamensFall{"ExplicitlyMandatory", [](auto& x) { return b(x.isExplicitlyMandatory("0100008")); }, "true"},
        NamensFall{"ExplicitlyMandatoryUnbekannt", [](auto& x) { return b(x.isExplicitlyMandatory("0999999")); }, "false"},
        NamensFall{"FeldNamen", [](auto& x) { return m(x.getFeldNamen("/ESt1A/Sonderausgaben")); }, "0104307;0109812;0120104;"},
        NamensFall{"ContainerPfade", [](auto& x) { return m(x.getContainerPfade("/ESt1A")); },
                   "/ESt1A/Allgemeine_Angaben;/ESt1A/Sonderausgaben;"},
        NamensFall{"ElementNamenOhneEigeneFelder", [](auto& x) { return m(x.getElementNamen("/V")); }, "/V/Allgemein;"},
        NamensFall{"ElementNamen", [](auto& x) { return m(x.getElementNamen("/V/Allgemein")); },
                   "/V/Allgemein/Unter;0500001;"},
        NamensFall{"ContainerPfadeUnbekannt", [](auto& x) { return m(x.getContainerPfade("/X")); }, ""},
        NamensFall{"MaxUsbFeld", [](auto& x) { return n(x.getMaxUsb("0500002")); }, "3"},
        NamensFall{"MaxUsbContainer", [](auto& x) { return n(x.getMaxUsb("/V/Allgemein")); }, "3"},
        NamensFall{"MaxUsbFormOhne", [](auto& x) { return n(x.getMaxUsb("0100001")); }, "-2"},
        NamensFall{"MaxUsbUnbekannt", [](auto& x) { return n(x.getMaxUsb("nichts")); }, "-2"},
        NamensFall{"MaxZeile", [](auto& x) { return n(x.getMaxZeile("0104307")); }, "99"},
        NamensFall{"MaxZeileUnbekannt", [](auto& x) { return n(x.getMaxZeile("0999999")); }, "0"},
        NamensFall{"FormatUnbekannt", [](auto& x) { return b(x.getFormatDefinition("0999999") == nullptr); }, "true"},
        NamensFall{"Format", [](auto& x) { return n(x.getFormatDefinition("0104307")->getFormatArt()); }, "0"},
        NamensFall{"IdentifierUnbekannteRegel", [](auto& x) { return n(x.getReferenzierteFeldIdentifier("X").size()); }, "0"},
        NamensFall{"IdentifierRegel", [](auto& x) { return n(x.getReferenzierteFeldIdentifier("Regel_1").size()); }, "3"}),
    [](const ::testing::TestParamInfo<NamensFall>& i) { return i.param.name; });

// A lookup called only for the exception it must throw, with the exact message text expected.
struct FehlerFall {
    const char* name;
    std::function<void(const IMetaDataValidierung&)> frage;
    const char* text;
};

void PrintTo(const FehlerFall& c, std::ostream* os) { *os << c.name; }

class UnbekannterName : public ::testing::TestWithParam<FehlerFall> {};

// A normal return fails through FAIL(). Any exception other than std::invalid_argument escapes the
// catch, and gtest reports it as a failure.
TEST_P(UnbekannterName, RaisesInvalidArgument) {
    try {
        GetParam().frage(meta());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(GetParam().text, std::string(e.what()));
    }
}

// The message wording depends on the method, not the kind of name. getPfadName and isIndexFeld
// report an unknown id as "Container". getInterneFeldnummer accepts only an id, so even a valid
// field path is refused.
INSTANTIATE_TEST_SUITE_P(
    Slots, UnbekannterName,
    ::testing::Values(
        FehlerFall{"PfadName", [](auto& x) { x.getPfadName("0999999"); }, "Container <0999999> in Regelmenge nicht definiert"},
        FehlerFall{"MaxIndicesContainer", [](auto& x) { x.getMaxIndicesContainer("/X"); }, "Container </X> in Regelmenge nicht definiert"},
        FehlerFall{"IndexFields", [](auto& x) { x.getIndexFields("/X"); }, "Container </X> in Regelmenge nicht definiert"},
        FehlerFall{"MaxIndicesFeld", [](auto& x) { x.getMaxIndicesFeld("/ESt1A"); }, "Feld </ESt1A> in Regelmenge nicht definiert"},
        FehlerFall{"InterneFeldnummerPfad", [](auto& x) { x.getInterneFeldnummer("/ESt1A/Allgemeine_Angaben/0100001"); },
                   "Feld </ESt1A/Allgemeine_Angaben/0100001> in Regelmenge nicht definiert"},
        FehlerFall{"UniqueName", [](auto& x) { x.getUniqueName("/X/Y"); }, "Feld </X/Y> in Regelmenge nicht definiert"},
        FehlerFall{"IsIndexFeld", [](auto& x) { x.isIndexFeld("0999999"); }, "Container <0999999> in Regelmenge nicht definiert"}),
    [](const ::testing::TestParamInfo<FehlerFall>& i) { return i.param.name; });

} // namespace

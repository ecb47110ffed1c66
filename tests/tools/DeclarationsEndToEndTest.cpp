// Whole declarations through the plug-in as quorcheck's check command runs them:
// every bundled sample with its result code (the mistakes sample with exactly
// its deliberate findings), both forms of a sample holding the same
// declaration, and realistic declarations as an adviser fills the forms, which
// must pass without any finding.
#include "tools/PluginLauf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using quor::hosttest::alsNds;
using quor::hosttest::Befund;
using quor::hosttest::befunde;
using quor::hosttest::dateiInhalt;
using quor::hosttest::fixture;
using quor::hosttest::kErfolg;
using quor::hosttest::kFehler;
using quor::hosttest::Lauf;
using quor::hosttest::pruefe;
using quor::hosttest::Sendung;

std::string beispielPfad(const std::string& name) { return std::string(QUOR_SOURCE_DIR) + "/examples/" + name; }

bool istNds(const std::string& name) {
    return name.size() > 8 && name.compare(name.size() - 8, 8, "_nds.xml") == 0;
}

std::string befundListe(const std::vector<Befund>& liste) {
    std::string text;
    for (const Befund& b : liste) text += ::testing::PrintToString(b) + "\n";
    return text;
}

// The first line in which two texts differ, both versions; empty when they agree.
std::string ersteAbweichung(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string za, zb;
    for (int zeile = 1;; ++zeile) {
        const bool ea = !std::getline(sa, za), eb = !std::getline(sb, zb);
        if (ea && eb) return "";
        if (ea || eb || za != zb) return "line " + std::to_string(zeile) + ": " + za + " | " + zb;
    }
}

struct Beispiel {
    const char* name;
    const char* datei;
    int code;
    std::vector<Befund> befunde;  // all findings, in any order
};

// The mistakes sample's deliberate mistakes; its wrong identification number of
// person A reaches no finding, since the header's number is checked elsewhere.
const std::vector<Befund> kFehlerBeispiel = {
    {'F', "0100401", "1", "1", "formalePruefung", "datumFormatFalsch", ""},     // 31 February
    {'F', "0100402", "1", "1", "formalePruefung", "stringFalschesMuster", ""},  // religion "99"
    {'F', "0500406", "1", "1", "formalePruefung", "ungueltigeIDNummer", ""},    // the child's number
    {'F', "0101601", "1", "1", "/ESt1A/Allgemeine_Angaben/Bankverbindungen_1036", "1036", ""},  // no holder
};

const Beispiel kBeispiele[] = {
    {"Single", "est2018_single_fds.xml", kErfolg, {}},
    {"SingleNds", "est2018_single_nds.xml", kErfolg, {}},
    {"CoupleChildren", "est2018_couple_children_fds.xml", kErfolg, {}},
    {"CoupleChildrenNds", "est2018_couple_children_nds.xml", kErfolg, {}},
    {"Mistakes", "est2018_mistakes_fds.xml", kFehler, kFehlerBeispiel},
};

void PrintTo(const Beispiel& b, std::ostream* out) { *out << b.datei; }

class BundledSample : public ::testing::TestWithParam<Beispiel> {};

TEST_P(BundledSample, EndsWithItsCodeAndFindings) {
    const Beispiel& b = GetParam();
    const Lauf lauf = pruefe(dateiInhalt(beispielPfad(b.datei)), istNds(b.datei));
    ASSERT_EQ(lauf.leseCode, 0) << b.datei;
    const std::vector<Befund> ist = befunde(lauf.ergebnis);
    EXPECT_EQ(lauf.code, b.code) << befundListe(ist);
    std::multiset<Befund> erwartet(b.befunde.begin(), b.befunde.end());
    EXPECT_EQ(std::multiset<Befund>(ist.begin(), ist.end()), erwartet)
        << "found:\n" << befundListe(ist) << "expected:\n" << befundListe(b.befunde);
    if (b.code == kErfolg) {
        EXPECT_NE(lauf.ergebnis.find("<Erfolg/>"), std::string::npos) << lauf.ergebnis;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, BundledSample, ::testing::ValuesIn(kBeispiele),
                         [](const ::testing::TestParamInfo<Beispiel>& info) { return std::string(info.param.name); });

// A sample added to examples/ needs its expected outcome above.
TEST(BundledSamples, EverySampleHasItsExpectedOutcome) {
    std::set<std::string> bekannt;
    for (const Beispiel& b : kBeispiele) bekannt.insert(b.datei);
    std::set<std::string> vorhanden;
    for (const auto& eintrag : fs::directory_iterator(std::string(QUOR_SOURCE_DIR) + "/examples")) {
        if (eintrag.path().extension() == ".xml") vorhanden.insert(eintrag.path().filename().string());
    }
    EXPECT_EQ(vorhanden, bekannt);
}

// The FDS and the NDS form of a sample hold one declaration: both, written
// back as NDS, give the same text.
TEST(BundledSamples, BothFormsHoldTheSameDeclaration) {
    int paare = 0;
    for (const Beispiel& b : kBeispiele) {
        const std::string nds = b.datei;
        if (!istNds(nds)) continue;
        const std::string fds = nds.substr(0, nds.size() - 8) + "_fds.xml";
        SCOPED_TRACE(nds);
        const std::string ausFds = alsNds(dateiInhalt(beispielPfad(fds)), false);
        ASSERT_FALSE(ausFds.empty()) << fds;
        EXPECT_EQ(ersteAbweichung(alsNds(dateiInhalt(beispielPfad(nds)), true), ausFds), "");
        ++paare;
    }
    EXPECT_GT(paare, 0);
}

struct Erklaerung {
    const char* name;
    const char* datei;
    Sendung sendung;
};

void PrintTo(const Erklaerung& e, std::ostream* out) { *out << e.datei; }

class RealisticDeclaration : public ::testing::TestWithParam<Erklaerung> {};

// Neither a rule nor a field's format may refuse a declaration that a careful
// adviser filled in.
TEST_P(RealisticDeclaration, PassesWithoutAnyFinding) {
    const Erklaerung& e = GetParam();
    const Lauf lauf = pruefe(fixture(e.datei), e.sendung);
    ASSERT_EQ(lauf.leseCode, 0) << e.datei;
    const std::vector<Befund> ist = befunde(lauf.ergebnis);
    EXPECT_EQ(lauf.code, kErfolg) << befundListe(ist);
    EXPECT_TRUE(ist.empty()) << befundListe(ist);
}

const Erklaerung kErklaerungen[] = {
    Erklaerung{"CoupleEmployedFds", "est2018_realistic_couple_fds.xml", {false, false}},
    Erklaerung{"CoupleEmployedNds", "est2018_realistic_couple_nds.xml", {true, false}},
    Erklaerung{"RetireeFds", "est2018_realistic_retiree_fds.xml", {false, false}},
    Erklaerung{"SelfEmployedWithAdviserFds", "est2018_realistic_self_employed_fds.xml", {false, true}},
    Erklaerung{"FarmingFamilyFds", "est2018_realistic_farm_fds.xml", {false, false}},
    Erklaerung{"FarmingFamilyNds", "est2018_realistic_farm_nds.xml", {true, false}},
    Erklaerung{"CrossBorderCoupleFds", "est2018_realistic_cross_border_fds.xml", {false, false}},
    Erklaerung{"CrossBorderCoupleNds", "est2018_realistic_cross_border_nds.xml", {true, false}},
    Erklaerung{"TraderFds", "est2018_realistic_trader_fds.xml", {false, false}},
    Erklaerung{"TraderNds", "est2018_realistic_trader_nds.xml", {true, false}},
    Erklaerung{"WinegrowersFds", "est2018_realistic_winegrowers_fds.xml", {false, false}},
    Erklaerung{"WinegrowersNds", "est2018_realistic_winegrowers_nds.xml", {true, false}},
    Erklaerung{"CommuterWifeFds", "est2018_realistic_commuter_wife_fds.xml", {false, false}},
    Erklaerung{"CommuterWifeNds", "est2018_realistic_commuter_wife_nds.xml", {true, false}},
    Erklaerung{"ForesterFds", "est2018_realistic_forester_fds.xml", {false, false}},
    Erklaerung{"ForesterNds", "est2018_realistic_forester_nds.xml", {true, false}},
    Erklaerung{"DevelopersFds", "est2018_realistic_developers_fds.xml", {false, false}},
    Erklaerung{"DevelopersNds", "est2018_realistic_developers_nds.xml", {true, false}},
};

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RealisticDeclaration, ::testing::ValuesIn(kErklaerungen),
    [](const ::testing::TestParamInfo<Erklaerung>& info) { return std::string(info.param.name); });

// The NDS form of a realistic declaration holds the declaration of its FDS
// twin: both, written back as NDS, give the same text.
TEST(RealisticDeclarations, NdsFormsHoldTheDeclarationsOfTheirFdsTwins) {
    int paare = 0;
    for (const Erklaerung& e : kErklaerungen) {
        if (!e.sendung.nds) continue;
        const std::string nds = e.datei;
        ASSERT_TRUE(istNds(nds)) << nds;
        const std::string fds = nds.substr(0, nds.size() - 8) + "_fds.xml";
        SCOPED_TRACE(nds);
        const std::string ausFds = alsNds(fixture(fds), false);
        ASSERT_FALSE(ausFds.empty()) << fds;
        EXPECT_EQ(ersteAbweichung(alsNds(fixture(nds), true), ausFds), "");
        ++paare;
    }
    EXPECT_GE(paare, 8);
}

} // namespace

// The generator of the rule tables, run over a registry of built rules made up for the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// QUOR_SOURCE_DIR comes from the build as a macro naming the source root where the generator,
// lists and container table live.
const std::string kGenerated = std::string(QUOR_SOURCE_DIR) + "/generated/quor_10_2018";

// One row of rules.tsv: a rule name and its finding field. An empty field is one of the failing
// cases.
struct Registrierung {
    std::string regel;
    std::string feld;
};

// Writes a rule folder that defines `definiert` and registers `registriert`, runs the generator
// and keeps its exit code and its tables text.
class Generatorlauf {
public:
    // mkdtemp fills the XXXXXX in place, so the folder is unique for each run and removed by the
    // destructor.
    Generatorlauf(const std::vector<std::string>& definiert, const std::vector<Registrierung>& registriert) {
        char vorlage[] = "/tmp/quor_rule_tables_XXXXXX";
        verzeichnis_ = mkdtemp(vorlage);
        const std::string ordner = verzeichnis_ + "/rules/test";
        std::system(("mkdir -p " + ordner).c_str());
        std::ofstream cpp(ordner + "/Regeln.cpp");
        // Each defined rule becomes an empty member definition with the rule signature, which is
        // all the generator reads from Regeln.cpp.
        for (const std::string& r : definiert)
            cpp << "void R_quor_10_2018::" << r
                << "(MainValidatorController& ctx, const std::vector<int>& index) {}\n";
        std::ofstream tsv(ordner + "/rules.tsv");
        for (const Registrierung& r : registriert) tsv << r.regel << '\t' << r.feld << '\n';
        // Both files are closed so their contents are flushed before the generator reads them.
        cpp.close();
        tsv.close();
        // The arguments are the list folder, the container table, the rule folder and the two
        // output files; stderr is dropped. Only t.inc is read back.
        const std::string befehl = "python3 " + kGenerated + "/tools/gen_rule_tables.py " + kGenerated + "/lists " +
                                   kGenerated + "/data/containers.tsv " + verzeichnis_ + "/rules " + verzeichnis_ +
                                   "/m.inc " + verzeichnis_ + "/t.inc 2>/dev/null";
        // A system() result of 0 means the generator exited with success; the failing cases expect
        // anything else.
        ergebnis_ = std::system(befehl.c_str());
        std::ifstream t(verzeichnis_ + "/t.inc");
        std::stringstream s;
        s << t.rdbuf();
        tabellen_ = s.str();
    }
    ~Generatorlauf() { std::system(("rm -rf " + verzeichnis_).c_str()); }

    bool erfolgreich() const { return ergebnis_ == 0; }

    // The rule names of the error-dispatch entry of `feld`, in run order.
    std::vector<std::string> eintrag(const std::string& feld) const {
        std::smatch treffer;
        if (!std::regex_search(tabellen_, treffer, std::regex("\\{\"" + feld + "\", \\{(kCalls\\d+),")))
            return {};
        return aufrufe(treffer[1]);
    }
    // The rule names of the error list of `form`.
    std::vector<std::string> liste(const std::string& form) const {
        // The search starts at the error drivers, so a hint or all-rules driver for the same form
        // is not matched first.
        const std::size_t fehler = tabellen_.find("const FormDriver kFormsFehler[]");
        std::smatch treffer;
        const std::string rest = tabellen_.substr(fehler);
        if (!std::regex_search(rest, treffer, std::regex("\\{\"" + form + "\", \\d+, \\{(kCalls\\d+),")))
            return {};
        return aufrufe(treffer[1]);
    }
    bool enthaelt(const std::string& text) const { return tabellen_.find(text) != std::string::npos; }

private:
    // Reads from the array's declaration up to the next "};" and collects the quoted names of
    // entries bound to an R_quor_10_2018 method, in array order.
    std::vector<std::string> aufrufe(const std::string& feld) const {
        std::vector<std::string> namen;
        std::size_t pos = tabellen_.find("const RuleCall " + feld + "[] = {");
        const std::size_t ende = tabellen_.find("};", pos);
        const std::regex name("\\{\"(\\w+)\", &R_quor_10_2018::\\w+\\}");
        const std::string block = tabellen_.substr(pos, ende - pos);
        for (std::sregex_iterator i(block.begin(), block.end(), name), e; i != e; ++i) namen.push_back((*i)[1]);
        return namen;
    }

    std::string verzeichnis_;
    int ergebnis_ = -1;
    std::string tabellen_;
};

// All three rules are registered on one field in this order, yet the expected entry puts the third
// first, so the stored order decides.
TEST(RegeltabellenGeneratorTest, StoredEntryOrderWinsOverRegistrationOrder) {
    const std::vector<std::string> regeln = {"ESt1A_U_AngabenZumHaushalt_3", "ESt1A_U_AngabenZumHaushalt_4",
                                             "Unterhaltszahlungen_100190019"};
    Generatorlauf lauf(regeln, {{regeln[0], "0120103"}, {regeln[1], "0120103"}, {regeln[2], "0120103"}});
    ASSERT_TRUE(lauf.erfolgreich());
    EXPECT_EQ(lauf.eintrag("0120103"), (std::vector<std::string>{"Unterhaltszahlungen_100190019",
                                                                 "ESt1A_U_AngabenZumHaushalt_3",
                                                                 "ESt1A_U_AngabenZumHaushalt_4"}));
}

TEST(RegeltabellenGeneratorTest, OtherEntriesRunContainerByContainerThenInListOrder) {
    // Containers of ESt1A_U in table order: household (declaration-level), expenses, persons.
    const std::vector<std::string> regeln = {"AngabenZurUnterstuetztenPerson_5", "Unterhaltszahlungen_100190002",
                                             "ESt1A_U_AngabenZumHaushalt_7", "Unterhaltszahlungen_100190001"};
    std::vector<Registrierung> reg;
    for (const std::string& r : regeln) reg.push_back({r, "0120999"});
    Generatorlauf lauf(regeln, reg);
    ASSERT_TRUE(lauf.erfolgreich());
    EXPECT_EQ(lauf.eintrag("0120999"),
              (std::vector<std::string>{"ESt1A_U_AngabenZumHaushalt_7", "Unterhaltszahlungen_100190001",
                                        "Unterhaltszahlungen_100190002", "AngabenZurUnterstuetztenPerson_5"}));
    // The form list binds only its built rules, in list order.
    EXPECT_EQ(lauf.liste("ESt1A_U"),
              (std::vector<std::string>{"Unterhaltszahlungen_100190001", "Unterhaltszahlungen_100190002",
                                        "AngabenZurUnterstuetztenPerson_5"}));
}

// A name in no list lets the generator succeed. It lands in kUnlisted and gets no method binding.
TEST(RegeltabellenGeneratorTest, NameInNoListIsReportedNotBound) {
    Generatorlauf lauf({"Keine_Listenregel"}, {{"Keine_Listenregel", "0100001"}});
    ASSERT_TRUE(lauf.erfolgreich());
    EXPECT_TRUE(lauf.enthaelt("const char* const kUnlisted[] = {\n    \"Keine_Listenregel\","));
    EXPECT_FALSE(lauf.enthaelt("&R_quor_10_2018::Keine_Listenregel"));
}

struct FehlerFall {
    const char* name;
    std::vector<std::string> definiert;
    std::vector<Registrierung> registriert;
};

class RegistryFehlerTest : public ::testing::TestWithParam<FehlerFall> {};

// Each case must make the generator exit with a nonzero code.
TEST_P(RegistryFehlerTest, FailsTheBuild) {
    Generatorlauf lauf(GetParam().definiert, GetParam().registriert);
    EXPECT_FALSE(lauf.erfolgreich());
}

const FehlerFall kFehler[] = {
    {"RegisteredButNotDefined", {}, {{"FehlenderMantelbogen_1", "0100001"}}},
    {"RegisteredTwice",
     {"FehlenderMantelbogen_1"},
     {{"FehlenderMantelbogen_1", "0100001"}, {"FehlenderMantelbogen_1", "0100001"}}},
    {"WithoutFindingField", {"FehlenderMantelbogen_1"}, {{"FehlenderMantelbogen_1", ""}}},
};
INSTANTIATE_TEST_SUITE_P(Generator, RegistryFehlerTest, ::testing::ValuesIn(kFehler),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

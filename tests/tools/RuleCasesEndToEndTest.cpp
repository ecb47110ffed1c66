// Rule cases of the main form run end to end: an FDS declaration through the command-line
// host, checked against the result document it prints. Each fixture is the clean single
// declaration with one fault added, so the document must hold exactly that one finding.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Status stays -1 when popen fails or when the child does not end through exit. Output holds
// standard output only, because the command discards standard error.
struct Outcome {
    int status = -1;
    std::string output;  // standard output only
};

// Runs "quorcheck check" on one fixture and collects its printed result document. It reads the
// pipe in chunks of up to 511 characters and appends each, then turns the raw pclose wait status
// into the exit code. A child ended by a signal gives -1.
Outcome checkFixture(const std::string& file) {
    const std::string cmd =
        std::string(QUORCHECK_BIN) + " check " + std::string(QUOR_FIXTURES_DIR) + "/" + file + " 2>/dev/null";
    Outcome out;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) out.output += buf.data();
    const int raw = ::pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Counts matches, resuming one character after each hit, so overlapping matches count too: "aaa"
// searched for "aa" gives 2.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// One rule case. Name becomes the test-name suffix. Field, row, rule, number and text fill the
// single FehlerRegelpruefung element that is expected.
struct EndToEndCase {
    const char* name;
    const char* fixture;
    const char* field;
    const char* row;
    const char* rule;
    const char* number;
    const char* text;
};

class RuleCasesEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(RuleCasesEndToEnd, ResultDocumentHoldsExactlyTheRuleFinding) {
    const EndToEndCase& c = GetParam();
    const Outcome o = checkFixture(c.fixture);
    // Status 1 is the exit status quorcheck gives for a declaration with findings.
    EXPECT_EQ(o.status, 1) << o.output;
    // The element is matched byte for byte, tabs and CRLF line ends included, with the ticket and
    // LfdNrVordruck 1 fixed. Any change in how the result document is indented or ended breaks
    // every case.
    const std::string element = std::string("\t<FehlerRegelpruefung>\r\n") +
                                "\t\t<Nutzdatenticket>EST-2018-0001</Nutzdatenticket>\r\n" +
                                "\t\t<Feldidentifikator>" + c.field + "</Feldidentifikator>\r\n" +
                                "\t\t<Mehrfachzeilenindex>" + c.row + "</Mehrfachzeilenindex>\r\n" +
                                "\t\t<LfdNrVordruck>1</LfdNrVordruck>\r\n" + "\t\t<RegelName>" + c.rule +
                                "</RegelName>\r\n" + "\t\t<FachlicheFehlerId>" + c.number +
                                "</FachlicheFehlerId>\r\n" + "\t\t<Text>" + c.text + "</Text>\r\n" +
                                "\t</FehlerRegelpruefung>\r\n";
    EXPECT_NE(o.output.find(element), std::string::npos) << o.output;
    // Exactly one error element proves that the added fault causes no further finding.
    EXPECT_EQ(occurrences(o.output, "<FehlerRegelpruefung>"), 1) << o.output;
    EXPECT_EQ(o.output.find("<Erfolg/>"), std::string::npos) << o.output;
}

// The name generator returns the case name, which must be a valid identifier, e.g.
// MainForm/RuleCasesEndToEnd.ResultDocumentHoldsExactlyTheRuleFinding/BirthYearAfterAssessmentYear.
INSTANTIATE_TEST_SUITE_P(
    MainForm, RuleCasesEndToEnd,
    ::testing::Values(
        EndToEndCase{"BirthYearAfterAssessmentYear", "rules_est1a_birth_year_fds.xml", "0100401", "1",
                     "/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_4", "21",
                     "Das Geburtsjahr liegt nach dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / "
                     "Person A)."},
        EndToEndCase{"BurdenRowWithoutKindNamesItsRow", "rules_est1a_burden_row_fds.xml", "0111602", "3",
                     "/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen", "1171",
                     "Bei den anderen außergewöhnlichen Belastungen wurde die Art der Belastung nicht erklärt (3. "
                     "Angabemöglichkeit)."},
        EndToEndCase{"TwoWaysOfDeliveryOnAnEmptyField", "rules_est1a_two_deliveries_fds.xml", "0101801", "1",
                     "/ESt1A/Allgemeine_Angaben/TOLM/TOLM_01", "101100113",
                     "Es kann maximal eine Form der Bescheidbekanntgabe ausgewählt werden."}),
    [](const ::testing::TestParamInfo<EndToEndCase>& info) { return std::string(info.param.name); });

} // namespace

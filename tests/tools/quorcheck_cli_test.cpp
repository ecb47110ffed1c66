// Runs the quorcheck binary as a user would and checks exit status and the
// one line it writes on a bad call.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

Outcome runQuorcheck(const std::string& args) {
    const std::string cmd = std::string(QUORCHECK_BIN) + " " + args + " 2>&1";
    Outcome out{-1, {}};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) out.output += buf.data();
    const int raw = ::pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

int lineCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(QuorcheckCli, HelpListsTheCommands) {
    const Outcome o = runQuorcheck("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* cmd : {"check", "nds", "info", "schema", "selectlist"}) {
        EXPECT_NE(o.output.find(cmd), std::string::npos) << cmd;
    }
}

TEST(QuorcheckCli, VersionLoadsThePlugin) {
    const Outcome o = runQuorcheck("--version");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("quorcheck"), std::string::npos);
}

TEST(QuorcheckCli, MissingPluginIsOneClearLine) {
    const Outcome o = runQuorcheck("--plugin /nonexistent/libnothing.so --version");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("nicht ladbar"), std::string::npos) << o.output;
}

struct BadCall {
    const char* name;
    std::string args;
    const char* expected;
};

class QuorcheckBadCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(QuorcheckBadCalls, GiveOneLineAndStatusTwo) {
    const Outcome o = runQuorcheck(GetParam().args);
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_EQ(lineCount(o.output), 1) << o.output;
    EXPECT_NE(o.output.find(GetParam().expected), std::string::npos) << o.output;
}

std::string emptyFile() {
    const std::string path = testing::TempDir() + "quorcheck_empty.xml";
    std::ofstream(path).close();
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuorcheckBadCalls,
    ::testing::Values(
        BadCall{"NoCommand", "", "kein Befehl"},
        BadCall{"UnknownCommand", "frobnicate", "unbekannter Befehl"},
        BadCall{"UnknownOption", "--frob", "unbekannte Option"},
        BadCall{"CheckWithoutFile", "check", "keine Datei"},
        BadCall{"MissingFile", "check /nonexistent/decl.xml", "nicht lesbar"},
        BadCall{"Directory", "check /tmp", "Verzeichnis"},
        BadCall{"EmptyFile", "check " + emptyFile(), "leer"},
        BadCall{"SettingsWithoutValue", "check --settings", "erwartet einen Wert"}),
    [](const testing::TestParamInfo<BadCall>& info) { return std::string(info.param.name); });

}  // namespace

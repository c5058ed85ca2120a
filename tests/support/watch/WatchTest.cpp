// The log rule and the CI skip rule, each seen fail once: a probe test that
// writes an undeclared warning or error line fails, a declared one passes, and
// a missing facility skips on a developer's machine but fails with CI set.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ProbeRun {
    int status = -1;
    std::string output;
};

// Runs one probe test; `env` goes in front of the command (e.g. "CI=true").
ProbeRun RunProbe(const std::string& test, const std::string& env) {
    const std::string command =
        "env -u CI " + env + " '" WATCH_PROBE "' --gtest_filter=Probe." + test + " 2>&1";
    ProbeRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        run.output += buffer.data();
    }
    run.status = ::pclose(pipe);
    return run;
}

TEST(LogWatch, FailsATestOnEachWarningOrErrorLineItDoesNotDeclare) {
    struct Case {
        const char* test;
        bool passes;
        const char* shown; // in the output, e.g. the line that failed it
    } cases[] = {
        {"UndeclaredError", false, "[error] the sand ran out"},
        {"UndeclaredWarning", false, "[warning] the net sags"},
        {"InformationPasses", true, "[  PASSED  ] 1 test"},
        {"DeclaredErrorPasses", true, "[  PASSED  ] 1 test"},
        {"DeclaredWarningDoesNotCoverAnError", false, "does not declare:\n  [error] the sand ran out"},
        {"DeclaredLineThatNeverComes", false, "containing \"the sand ran out\", and none was logged"},
        {"LineAfterTheDeclarationsScope", false, "does not declare:\n  [error] the sand ran out"},
        {"ErrorFromAnotherThread", false, "[error] the mixer thread stalled"},
    };
    for (const Case& c : cases) {
        const ProbeRun run = RunProbe(c.test, "");
        EXPECT_EQ(run.status == 0, c.passes) << c.test << "\n" << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.test << "\n" << run.output;
    }
}

TEST(SkipOrFailInCi, SkipsOnADevelopersMachineAndFailsInCi) {
    struct Case {
        const char* env;
        bool passes;
        const char* shown;
    } cases[] = {
        {"", true, "[  SKIPPED ] 1 test"},
        {"CI=false", true, "[  SKIPPED ] 1 test"},
        {"CI=true", false, "this one is missing: no off-screen GL here: 42"},
        {"CI=1", false, "[  FAILED  ] 1 test"},
    };
    for (const Case& c : cases) {
        const ProbeRun run = RunProbe("MissingFacility", c.env);
        EXPECT_EQ(run.status == 0, c.passes) << c.env << "\n" << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.env << "\n" << run.output;
    }
}

} // namespace

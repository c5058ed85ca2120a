// `dunewave --script`: the scripts under tests/scripts walk the main menu's
// tabs, the panels, the end of a match and every screen by the keyboard
// through the input queue on the headless binary; a
// script that meets something else says what it expected and what it found,
// and a malformed one names its line.

#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using AppTest::GameRun;
using AppTest::RunGame;

struct ScriptRun : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("dunewave-script-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A fresh save each run, so the menu shows level 1 and no coins.
    GameRun Play(const std::string& script) {
        const fs::path save = folder / ("save-" + std::to_string(runs++));
        fs::create_directories(save);
        return RunGame("--headless --seed 3 --data-dir '" + save.string() + "' --script '" + script + "'");
    }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
    int runs = 0;
};

TEST_F(ScriptRun, TheTabsPanelsMatchEndAndKeyboardScriptsPass) {
    for (const char* script : {"tabs.script", "panels.script", "match-end.script", "keys.script",
                               "tournament.script", "shop.script"}) {
        const GameRun run = Play(std::string(DUNEWAVE_SCRIPTS) + "/" + script);
        EXPECT_EQ(run.code, 0) << script << "\n" << run.output;
        EXPECT_NE(run.output.find("passed"), std::string::npos) << run.output;
    }
}

// Two speed levels bought on the TEAM page: the next match's athlete says it
// runs at level 2's 5.8 m/s, not the 5 it started at.
TEST_F(ScriptRun, UpgradesBoughtOnTheTeamPageAreWhatTheNextMatchRunsAt) {
    const GameRun run = Play(std::string(DUNEWAVE_SCRIPTS) + "/upgrades.script");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("passed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[info] moveSpeed=5.8\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[info] moveSpeed=5\n"), std::string::npos) << run.output;
}

TEST_F(ScriptRun, TheFirstUnmetExpectationExitsOneSayingWhatItFound) {
    struct Case {
        const char* line;
        const char* says; // what the message must hold
    } cases[] = {
        {"expect-text MainMenu/Tabs/Play/MenuLevel Level 2",
         "expected \"MainMenu/Tabs/Play/MenuLevel\" reading "
         "\"Level 2\", found \"Level 1\""},
        {"expect-active WinPanel", "expected \"WinPanel\" active, found it inactive"},
        {"expect-active NoSuchThing", "found no such object"},
        {"expect-inactive MainMenu", "expected \"MainMenu\" inactive, found it active"},
        {"expect-count LevelStart 1", "expected LevelStart raised 1 times, found 0"},
        // The next button's panel is hidden: the tap waits for it, then gives up.
        {"tap WinPanel/Card/NextButton", "to tap within 5 s, found it inactive"},
    };
    for (const Case& c : cases) {
        const std::string script =
            Write("unmet.script",
                  "wait 0.2\nexpect-active MainMenu\n" + std::string(c.line) + "\nexpect-active MainMenu\n");
        const GameRun run = Play(script);
        EXPECT_EQ(run.code, 1) << c.line << "\n" << run.output;
        EXPECT_NE(run.output.find("unmet.script:3: " + std::string("expected")), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("passed"), std::string::npos) << run.output;
    }
}

TEST_F(ScriptRun, AMalformedLineOrAHeadlessScreenshotExitsTwoBeforeAnythingRuns) {
    // The parser's cases are in tests/game/devtools/UiScriptTest.cpp; this is the exit code.
    const GameRun bad = Play(Write("bad.script", "# a comment\n\nkey Esc\n"));
    EXPECT_EQ(bad.code, 2) << bad.output;
    EXPECT_NE(bad.output.find("bad.script:3: key takes one key name: key Esc"), std::string::npos)
        << bad.output;
    // A screenshot needs a window, which a headless run does not have.
    const GameRun shot = Play(Write("shot.script", "wait 0.1\nscreenshot menu.png\n"));
    EXPECT_EQ(shot.code, 2) << shot.output;
    EXPECT_NE(shot.output.find("shot.script:2: a screenshot needs a window"), std::string::npos)
        << shot.output;
}

} // namespace

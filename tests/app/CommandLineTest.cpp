// The command line as a user meets it: every kind of bad value is refused
// with a message and exit code 2 before anything starts, --autoplay's
// stdout is the documented JSON, one line per match and a summary, and
// --quality is saved.

#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using AppTest::GameRun;
using AppTest::RunGame;

// RunGame pastes each entry unquoted into a shell command, so '' reaches the game as an empty
// argument, and a switch at the end of an entry, such as "--frames", arrives with no value after
// it.
TEST(CommandLine, EachKindOfBadValueExitsTwoWithAMessage) {
    const char* const cases[] = {
        "--frames 0",
        "--frames many",
        "--frames",
        "--seed -1",
        "--seed 99999999999",
        "--matches 0",
        "--tier -2",
        "--skill 1.5",
        "--skill nan",
        "--window 10x10",
        "--window 540",
        "--data-dir ''",
        "--no-such-option",
        "--headless --screenshot shot.png",
        "--quality medium",
        "--quality",
        "--frame-log ''",
        "--headless --frame-log frames.txt",
        "--headless --autoplay-shop",
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        // SDL's dummy video driver needs no display, so the unset DISPLAY cannot be the reason a
        // run stops. stderr is merged into the output here, so the message is found on either
        // stream.
        const GameRun run = RunGame(arguments, "dummy");
        EXPECT_EQ(run.code, 2) << run.output;
        // rfind with position 0 can match only at the very start, so any text printed before the
        // message fails the check.
        EXPECT_EQ(run.output.rfind("dunewave: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << "the usage follows the message";
    }
}

// A closing newline adds no empty entry: "a\nb\n" gives two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(CommandLine, AutoplayPrintsOneJsonLinePerMatchThenTheSummary) {
    // The last argument keeps stderr out of run.output, so a log line there cannot upset the line
    // count below.
    const GameRun run = RunGame("--headless --level --autoplay --matches 2 --seed 3", "", true);
    ASSERT_EQ(run.code, 0) << run.output << run.errors;
    const std::vector<std::string> lines = Lines(run.output);
    // Two matches and one summary make three lines. This has to be an ASSERT, because the checks
    // below index lines[0] to lines[2].
    ASSERT_EQ(lines.size(), 3u) << run.output;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i].rfind("{\"match\":" + std::to_string(i) + ",\"winner\":\"", 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].back(), '}') << lines[i];
        EXPECT_EQ(lines[i].find("capped"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines[2].rfind("{\"summary\":true,\"matches\":2,", 0), 0u) << lines[2];
    const GameRun again = RunGame("--headless --level --autoplay --matches 2 --seed 3", "", true);
    EXPECT_EQ(Lines(again.output)[0], lines[0]) << "a seeded run replays";
}

// --quality is the player's choice and stays in the save for the runs after it; the keys that were
// there stay too.
TEST(CommandLine, QualityIsKeptInTheSaveUnderItsOwnKey) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("dunewave-quality-" + std::to_string(::getpid()));
    // Process ids get reused, so a folder left by an earlier run could already hold a saved
    // quality.
    std::filesystem::remove_all(data);
    {
        // The block destroys this Runtime before the game starts on the same folder. Level 7 is
        // the earlier key that has to survive.
        Engine::Runtime runtime;
        auto& store = runtime.Get<Engine::PrefsStore>();
        ASSERT_TRUE(store.Open(data));
        ASSERT_TRUE(store.SetInt("Level", 7));
    }
    // The leading space separates this from the arguments it is appended to, and the quotes keep a
    // path with spaces in one piece.
    const std::string dir = " --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunGame("--headless --frames 1 --quality low" + dir).code, 0);
    // Reading "low" after this second run shows that a start without --quality does not reset the
    // stored choice.
    ASSERT_EQ(RunGame("--headless --frames 1" + dir).code, 0) << "a run without the switch leaves it";
    {
        Engine::Runtime runtime;
        auto& store = runtime.Get<Engine::PrefsStore>();
        ASSERT_TRUE(store.Open(data));
        EXPECT_EQ(store.GetString("GraphicsQuality"), "low");
        EXPECT_EQ(store.GetInt("Level"), 7);
    }
    // "low" is already stored, so this run shows that the switch replaces a saved value and does
    // not merely fill in a missing one.
    ASSERT_EQ(RunGame("--headless --frames 1 --quality high" + dir).code, 0);
    {
        Engine::Runtime runtime;
        auto& store = runtime.Get<Engine::PrefsStore>();
        ASSERT_TRUE(store.Open(data));
        EXPECT_EQ(store.GetString("GraphicsQuality"), "high");
    }
    std::filesystem::remove_all(data);
}

} // namespace

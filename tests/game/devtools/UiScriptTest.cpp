// Reading a UI script: every command's arguments are checked before anything
// runs, and a malformed line is named by file and line. Playing scripts
// against the game is tested on the binary (tests/app/ScriptTest.cpp).

#include "game/devtools/UiScript.hpp"
#include "game/frame/events/EventTypes.hpp"

#include <gtest/gtest.h>

namespace {

using Vond::DevTools::UiScript;

// The script mixes a comment, a blank line, leading spaces and every argument form, so both the
// command count and the line numbers are put to the test.
TEST(UiScriptParse, ReadsEachCommandWithItsLine) {
    std::vector<UiScript::Command> commands;
    std::string error;
    ASSERT_TRUE(
        UiScript::Parse("# menu\n\ntap A/B\n  drag 0.1 0.2 0.9 0.8 0.5\nkey Escape\nkey F3\nwait 1.5\n"
                        "expect-text A/Label  Level 5 of 6 \nexpect-active A\nscreenshot out.png\n",
                        "s", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, UiScript::Kind::Tap);
    EXPECT_EQ(commands[0].Path, "A/B");
    EXPECT_EQ(commands[0].Line, 3);
    EXPECT_EQ(commands[1].kind, UiScript::Kind::Drag);
    // A drag is two points and then a duration, so the third number, 0.9, is the x of the end
    // point and the fifth, 0.5, is the seconds.
    EXPECT_FLOAT_EQ(commands[1].To.x, 0.9f);
    EXPECT_FLOAT_EQ(commands[1].Seconds, 0.5f);
    EXPECT_EQ(commands[2].Key, Engine::Key::Escape);
    EXPECT_EQ(commands[3].Key, Engine::Key::F3);
    EXPECT_FLOAT_EQ(commands[4].Seconds, 1.5f);
    EXPECT_EQ(commands[5].Text, "Level 5 of 6") << "the rest of the line, inner spaces kept";
    EXPECT_EQ(commands[7].kind, UiScript::Kind::Screenshot);
    EXPECT_EQ(commands[7].Line, 10);
}

// Commands share a few fields instead of having one each, so these checks also fix which field
// carries what.
TEST(UiScriptParse, ReadsTheSetUpCommandsAndTheirRecords) {
    std::vector<UiScript::Command> commands;
    std::string error;
    ASSERT_TRUE(UiScript::Parse("set-text A/Score  3 \nraise LevelFail\nraise LoadSceneStart false\n"
                                "raise LoadSceneStart 7\ntime-scale 0\nstore-int Level 4\n"
                                "expect-count LevelRestart 2\nexpect-inactive A\n",
                                "s", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].Text, "3");
    // The record kind follows the argument: none gives None, "false" gives Bool with Number 0, and
    // 7 gives Int with Number 7.
    EXPECT_EQ(commands[1].record, UiScript::Record::None);
    EXPECT_EQ(commands[1].Event, static_cast<int>(Vond::EventTypes::LevelFail));
    EXPECT_EQ(commands[2].record, UiScript::Record::Bool);
    EXPECT_EQ(commands[2].Number, 0);
    EXPECT_EQ(commands[3].record, UiScript::Record::Int);
    EXPECT_EQ(commands[3].Number, 7);
    // The time scale travels in Seconds. Zero is accepted here, while -1 is among the refused
    // lines below.
    EXPECT_FLOAT_EQ(commands[4].Seconds, 0.0f);
    EXPECT_EQ(commands[5].Path, "Level");
    EXPECT_EQ(commands[5].Number, 4);
    EXPECT_EQ(commands[6].Event, static_cast<int>(Vond::EventTypes::LevelRestart));
    EXPECT_EQ(commands[6].Number, 2);
    EXPECT_EQ(commands[7].kind, UiScript::Kind::ExpectInactive);
}

TEST(UiScriptParse, AMalformedLineIsNamed) {
    const char* lines[] = {
        "tapp PlayButton",
        "tap",
        "tap A B",
        "drag 0.1 0.2 0.3 0.4",
        "drag 0.1 0.2 1.5 0.4 1",
        "drag 0.1 0.2 0.3 0.4 -1",
        "key Esc",
        "key",
        "wait soon",
        "wait -1",
        "expect-text GamePanel/LevelLabel",
        "expect-active",
        "screenshot",
        "set-text",
        "raise NoSuchEvent",
        "raise LevelFail maybe",
        "raise LevelFail 1 2",
        "expect-count LevelFail",
        "expect-count LevelFail -1",
        "time-scale -1",
        "store-int Level four",
        "expect-inactive",
    };
    for (const char* line : lines) {
        std::vector<UiScript::Command> commands;
        std::string error;
        EXPECT_FALSE(UiScript::Parse("wait 1\n# note\n" + std::string(line) + "\nwait 1\n", "bad.script",
                                     commands, error))
            << line;
        // Searching backwards from position 0 can only match at the very start, so this asks that
        // the message begins with file and line.
        EXPECT_EQ(error.rfind("bad.script:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(line), std::string::npos) << error;
    }
}

} // namespace

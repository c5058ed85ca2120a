/*
 * Boots the game with a chosen set of levels, drives it by raising level events and stepping
 * frames, and then checks the saved store, the loaded scenes, the recorded events and the log. Two
 * saved values steer the flow: the "Level" counter of wins and the "LevelList" play order, so a
 * test that needs a certain starting point writes them before it boots. A win moves the counter,
 * while a finish or a restart reloads whatever level the counter points at. Frames have to pass
 * after each reload before its result can be read. Tests that need several fresh games in one body
 * build a LevelWorld per case.
 */
#include "LevelFlowFixture.hpp"

#include "game/frame/events/EventRunner.hpp"
#include "game/frame/level/GameManager.hpp"
#include "game/frame/level/LevelTemplate.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

using Vond::EventTypes;

using Vond::Managers::GameManager;
using Vond::Managers::Events::EventRunner;

// The whole warning line, because the tests count it by its full text, while ExpectLog is given
// only the start of it.
static constexpr const char* kDamaged = "LevelList is damaged; rebuilt from the level count";

TEST_F(LevelFlowFixture, FirstRunSavesThePlayOrderAndLoadsLevelZero) {
    UseSceneLevels(5);
    BootIntoLevel();
    // With no saved list and no wins, the first pass is every level in index order, so five levels
    // give 0 to 4.
    EXPECT_EQ(Store().GetString("LevelList"), R"({"levels":[0,1,2,3,4]})");
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Create level List"), 1);
    EXPECT_EQ(LoadedLevel(), "L0");
    EXPECT_EQ(Hub().LastLoadedScene(), "L0");
    EXPECT_EQ(runtime.Scenes().GetSceneByName("GameMainMenu"), nullptr);
    EXPECT_EQ(runtime.Scenes().GetSceneByName("LevelLoaderScene"), nullptr) << "gone 1 s after the start";
    EXPECT_EQ(Count("LevelLoaded tutorialLevelCount=0 totalLevelCount=5 shuffle=false sceneMode=true"), 1);
    EXPECT_EQ(Count("LoadSceneFinish"), 1);

    EventRunner::LevelRestart();
    Frames(70);
    // The count covers the boot and the restart together, so a second list made by the reload
    // would show up as 2.
    EXPECT_EQ(log.Count("Create level List"), 1) << "the saved list is reused";
}

TEST_F(LevelFlowFixture, RestartKeepsTheCounterAndReloadsTheSameLevel) {
    UseSceneLevels(5);
    // Written before the boot so that the first load already uses it: win 3 of the first pass
    // picks entry 3 of 0,1,2,3,4.
    Store().SetInt("Level", 3);
    BootIntoLevel();
    ASSERT_EQ(LoadedLevel(), "L3");
    Engine::Object* before = runtime.Scenes().GetSceneByName("L3")->Roots().front().get();
    // The Ref turns false once its object is destroyed. A raw pointer could not show that, and the
    // reloaded scene has the same name as the old one.
    Engine::Ref<Engine::Object> first(before);

    EventRunner::LevelRestart();
    Frames(70);
    EXPECT_EQ(LoadedLevel(), "L3") << "one copy: the old one is unloaded first";
    EXPECT_FALSE(first) << "a fresh scene, not the old one kept";
    EXPECT_EQ(Store().GetInt("Level", -1), 3);
    EXPECT_EQ(Count("LevelLoaded"), 2);

    // Finish without a success before it: the level reloads, but the counter stays at 3 because
    // only a win moves it.
    EventRunner::LevelFinish();
    Frames(70);
    EXPECT_EQ(LoadedLevel(), "L3");
    EXPECT_EQ(Store().GetInt("Level", -1), 3);
}

TEST_F(LevelFlowFixture, SavedListOfAnotherLengthIsRebuiltOnlyDuringTheFirstPass) {
    struct Case {
        int level;
        std::string expected;
    } cases[] = {
        {2, R"({"levels":[0,1,2,3,4]})"}, // first pass: back to one entry per level
        {7, R"({"levels":[3,4]})"},       // repeating pass: a shorter list is normal
    };
    for (const Case& c : cases) {
        // With five levels, counter 2 lies in the first pass, where a list of two entries cannot
        // be right. Counter 7 is past it, where a list may hold just the repeating levels.
        LevelWorld world(5);
        world.Store().SetInt("Level", c.level);
        world.Store().SetString("LevelList", R"({"levels":[3,4]})");
        world.Enter();
        EXPECT_EQ(world.Store().GetString("LevelList"), c.expected) << "Level " << c.level;
        // Both entries name real levels, so a wrong length alone is corrected without being
        // reported as damage.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, kDamaged), 0);
    }
}

TEST_F(LevelFlowFixture, DamagedSavedListIsRebuiltWithOneWarning) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "LevelList is damaged");
    struct Case {
        const char* text;
        int level;
        const char* expected;
    } cases[] = {
        {"not json", 0, R"({"levels":[0,1,2,3,4]})"},
        {R"({"order":[0,1]})", 1, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":"0,1"})", 1, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":[]})", 2, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":[0,-1,2]})", 3, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":[0,1,9]})", 3, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":[1.5]})", 3, R"({"levels":[0,1,2,3,4]})"},
        {R"({"levels":[]})", 12, R"({"levels":[2,3,4]})"}, // past the first pass: the repeating levels
    };
    for (const Case& c : cases) {
        // Five levels with loop start 2. Counters 0 to 3 are still in the first pass and get 0 to
        // 4 back, while 12 is past it and gets only 2, 3, 4.
        LevelWorld world(5, 2);
        // A capture for each case starts its counts from zero, so one case's warning cannot be
        // counted in the next.
        Engine::LogCapture lines;
        world.Store().SetInt("Level", c.level);
        world.Store().SetString("LevelList", c.text);
        world.Enter();
        EXPECT_EQ(world.Store().GetString("LevelList"), c.expected) << c.text;
        EXPECT_EQ(lines.Count(Engine::LogLevel::Warning, kDamaged), 1) << c.text;
        // A rebuild after damage logs the warning in place of the line used when a list is first
        // created.
        EXPECT_EQ(lines.Count("Create level List"), 0) << c.text;
        // The rebuilt list must also be usable: some level has to have loaded from it.
        EXPECT_NE(world.LastLevel(), -1) << c.text;
    }
}

// Walks `wins` levels by the level flow's own events (a win, then the finished
// level's reload), for the play-order rules, and returns the level index
// loaded before each win.
static std::vector<int> PlayThrough(LevelFlowFixture& f, int wins) {
    std::vector<int> played;
    for (int w = 0; w < wins; ++w) {
        std::string level = f.LoadedLevel();
        // "L7" becomes 7. An empty name or "many" becomes -1, so a bad load shows up as a mismatch
        // in the compared list instead of an exception from stoi.
        played.push_back(level.size() > 1 && level != "many" ? std::stoi(level.substr(1)) : -1);
        // The win has to come before the finish: it moves the counter that the reload uses to pick
        // the next level.
        EventRunner::LevelSuccess();
        EventRunner::LevelFinish();
        f.Frames(70);
    }
    return played;
}

TEST_F(LevelFlowFixture, TenLevelsWithLoopStartThreeRepeatTheLastSeven) {
    UseSceneLevels(10, 3);
    BootIntoLevel();
    std::vector<int> played = PlayThrough(*this, 24);
    // The entry is the counter modulo the list length. At 10 wins the list is 3..9, and 10 % 7 = 3
    // gives entry 3, which is level 6. At 14 wins the remainder is 0, which gives level 3.
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, // first pass
                                 6, 7, 8, 9, 3, 4, 5,          // entries 3, 4, 5, 6, 0, 1, 2 of 3..9
                                 6, 7, 8, 9, 3, 4, 5};         // rebuilt at 17: the same walk
    EXPECT_EQ(played, expected);
    EXPECT_EQ(Store().GetInt("Level", -1), 24);
    EXPECT_EQ(Store().GetString("LevelList"), R"({"levels":[3,4,5,6,7,8,9]})");
}

TEST_F(LevelFlowFixture, ShuffledPassesPlayEachRepeatingLevelOnce) {
    struct Case {
        int count;
        int loopStart;
    } cases[] = {{5, 0}, {10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        LevelWorld world(c.count, c.loopStart, true, 99);
        world.Enter();
        const int repeating = c.count - c.loopStart;
        std::vector<int> played;
        // The first pass plus four repeating ones: 5 + 4 * 5 = 25 wins for the first case and 10 +
        // 4 * 7 = 38 for the second.
        for (int w = 0; w < c.count + 4 * repeating; ++w) {
            played.push_back(world.LastLevel());
            EventRunner::LevelSuccess();
            EventRunner::LevelFinish();
            world.Frames(70);
        }
        std::vector<int> first(played.begin(), played.begin() + c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(first[static_cast<std::size_t>(i)], i) << "the first pass plays in order";
        }
        std::set<std::vector<int>> orders;
        for (int pass = 0; pass < 4; ++pass) {
            // Passes are cut where the list is rebuilt. For 10 levels with loop start 3, pass 1
            // covers wins 17 to 23. A slice starting elsewhere could mix two orders and hold a
            // level twice.
            auto begin = played.begin() + c.count + pass * repeating;
            std::vector<int> slice(begin, begin + repeating);
            // Stored before the sort below, which would make all four orders look the same.
            orders.insert(slice);
            std::sort(slice.begin(), slice.end());
            std::vector<int> all;
            for (int i = c.loopStart; i < c.count; ++i) {
                all.push_back(i);
            }
            EXPECT_EQ(slice, all) << "pass " << pass;
        }
        // Two passes may draw the same order by chance, so the test asks only for more than one
        // distinct order among the four.
        EXPECT_GT(orders.size(), 1u) << "the order changes between passes";
    }
}

TEST_F(LevelFlowFixture, LevelLoadedWhileTheMainMenuIsUpChangesNothing) {
    UseSceneLevels(2);
    Boot();
    Frames(2);
    ASSERT_NE(runtime.Scenes().GetSceneByName("GameMainMenu"), nullptr);
    // With a level template in place, a missing template cannot be the reason that nothing
    // happens.
    runtime.Scenes()
        .GetSceneAt(0)
        .CreateObject("Template")
        .AddComponent<Vond::Managers::Scene::LevelTemplate>();
    GameManager& game = *Hub().GetGameManager();
    // A value that the event below does not carry, so that any write from its arguments would be
    // seen.
    game.TutorialLevelCount = 7;
    raised.clear();

    Vond::Managers::Events::LevelLoadedArgs args(1, 2, true, true, false);
    Bus().InvokeEvent(EventTypes::LevelLoaded, &args);
    EXPECT_EQ(game.TutorialLevelCount, 7);
    EXPECT_EQ(game.TotalLevelCount, 0);
    // Without a hold listener, a touch on the menu cannot start a level.
    EXPECT_EQ(Bus().ListenerCount(EventTypes::OnHoldStart), 0u);
    EXPECT_EQ(log.CountContaining("Initalized Level"), 0);
    EXPECT_EQ(Count("LevelStart"), 0);
}

// These levels have no start screen of their own: the frame's touch control,
// which covers the screen, takes the tap and reports the hold that starts the level.
TEST_F(LevelFlowFixture, TapStartsTheLevelOnTheFirstTouchOnly) {
    UseSceneLevels(2);
    BootIntoLevel();
    // A second load before any touch (a restart from the settings panel).
    EventRunner::LevelRestart();
    Frames(70);
    ASSERT_EQ(Count("LevelLoaded"), 2);
    EXPECT_EQ(Count("LevelStart"), 0);
    const glm::vec2 centre(540.0f, 960.0f);
    for (int tap = 0; tap < 3; ++tap) {
        // Press and release are given a frame each, so that the control sees every tap as a
        // separate hold.
        runtime.GetInput().PointerDown(centre);
        Frames(1);
        EXPECT_EQ(Count("OnHoldStart"), tap + 1) << "the touch reached the frame's control";
        runtime.GetInput().PointerUp(centre);
        Frames(1);
    }
    // Three holds after two loads give a single start, so neither the repeated load nor the later
    // taps may add another.
    EXPECT_EQ(Count("LevelStart"), 1);
}

TEST_F(LevelFlowFixture, WithoutAControlSchemeTheLevelStartsAtOnce) {
    UseSceneLevels(2);
    Boot();
    // Set after the boot, when the settings exist, and before the level starts, since the choice
    // is acted on while LevelLoaded is being handled.
    Hub().GetEditorGameSettings()->ControllerType = Vond::Managers::ControllerType::None;
    // Registered after the hub's own listeners: it runs once they are done.
    struct EndMark {
        // Points at the fixture's own record of events, so the mark falls in sequence with them.
        std::vector<std::string>* raised;
        void LevelLoadedDone() { raised->push_back("LevelLoaded done"); }
    } mark{&raised};
    Bus().Register(EventTypes::LevelLoaded,
                   Vond::Managers::Events::Listener::Of<&EndMark::LevelLoadedDone>(&mark));
    Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
    Frames(3);
    // The mark is a local object while the bus outlives this body, so its listener has to go
    // before the bus could call it again.
    Bus().Unregister(EventTypes::LevelLoaded,
                     Vond::Managers::Events::Listener::Of<&EndMark::LevelLoadedDone>(&mark));
    std::vector<std::string> order;
    for (const auto& r : raised) {
        if (r.rfind("LevelLoaded", 0) == 0 || r.rfind("LevelStart", 0) == 0) {
            // Recorded events carry their arguments after a space, so only the first word is kept.
            // The mark also contains a space and is kept whole.
            order.push_back(r == "LevelLoaded done" ? r : r.substr(0, r.find(' ')));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"LevelLoaded", "LevelStart", "LevelLoaded done"}))
        << "LevelStart is raised from inside the LevelLoaded raise";
}

TEST_F(LevelFlowFixture, WinOverADamagedListDoesNotDivideByZero) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "LevelList is damaged");
    UseSceneLevels(4, 1);
    BootIntoLevel();
    // Spoiled after the boot, so it is the win itself that meets the empty list. Its length is the
    // divisor when the end of a pass is checked.
    Store().SetString("LevelList", R"({"levels":[]})");
    log.Clear();
    EventRunner::LevelSuccess();
    EXPECT_EQ(Store().GetInt("Level", -1), 1);
    // Counter 1 is still inside the first pass of four, so the rebuilt list holds all the levels
    // and not just 1, 2, 3 from the loop start.
    EXPECT_EQ(Store().GetString("LevelList"), R"({"levels":[0,1,2,3]})");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, kDamaged), 1);
    EventRunner::LevelFinish();
    Frames(70);
    EXPECT_EQ(LoadedLevel(), "L1");
}

TEST_F(LevelFlowFixture, WinBeforeAnyLevelLoadedOnlyCounts) {
    Boot();
    EventRunner::LevelSuccess();
    EXPECT_EQ(Store().GetInt("Level", -1), 1);
    EXPECT_FALSE(Store().HasKey("LevelList")) << "no empty list saved for a level set not yet known";
    // A list that was never saved is not reported as a damaged one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, kDamaged), 0);
}

// The counter of wins used to wrap negative at its 32-bit top (and a negative
// one was taken as it was, see SavedValueCheckTest): it stops at the top.
TEST_F(LevelFlowFixture, AWinAtTheTopOfTheCounterKeepsItThere) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "Level is at its largest value");
    UseSceneLevels(3);
    // One below the top: the first win is an ordinary one that lands exactly on the maximum
    // without a warning, and the second has nowhere to go.
    Store().SetInt("Level", std::numeric_limits<std::int32_t>::max() - 1);
    BootIntoLevel();
    log.Clear();
    EventRunner::LevelSuccess();
    EXPECT_EQ(Store().GetInt("Level", -1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Warning), 0);
    EventRunner::LevelSuccess();
    EXPECT_EQ(Store().GetInt("Level", -1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Level is at its largest value; the win is not counted"),
              1);
    EventRunner::LevelFinish();
    Frames(70);
    // The refused win must not block the flow: the finish still has to load a level.
    EXPECT_NE(LoadedLevel(), "");
}

TEST_F(LevelFlowFixture, ShippedLevelIsTheMatchSceneAndItsRegistryIsWired) {
    BootIntoLevel();
    // The hub keeps the path, while the scene is found below by its bare name, without folder or
    // extension.
    EXPECT_EQ(Hub().LastLoadedScene(), "Scenes/DeveloperTavik.scene");
    ASSERT_NE(runtime.Scenes().GetSceneByName("DeveloperTavik"), nullptr);
    auto* registry = runtime.FindFirst<Vond::Dunewave::MatchClassesReferences>();
    ASSERT_NE(registry, nullptr);
    EXPECT_FALSE(registry->StepsRun().empty()) << "LevelLoaded ran RegisterAllClass";
    EXPECT_EQ(Vond::Dunewave::MatchClassesReferences::Instance(), registry);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);
}

TEST_F(LevelFlowFixture, ReloadWithinTheLoadersLastSecondLeavesNoLoaderBehind) {
    UseSceneLevels(3);
    Store().SetInt("Level", 1);
    BootIntoLevel();
    EventRunner::LevelRestart();
    Frames(10); // the first reload's loader scene still has most of its second to live
    EventRunner::LevelRestart();
    // Long enough for the loader scenes of both restarts to come to their end.
    Frames(140);
    EXPECT_EQ(runtime.Scenes().GetSceneByName("LevelLoaderScene"), nullptr);
    EXPECT_EQ(LoadedLevel(), "L1");
    // One for the boot and one for each restart: the reload that was overtaken is still reported,
    // and none is reported twice.
    EXPECT_EQ(Count("LevelLoaded"), 3);
    EXPECT_EQ(Count("LoadSceneFinish"), 3);
}

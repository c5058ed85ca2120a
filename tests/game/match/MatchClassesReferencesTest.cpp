/*
 * Checks how a match level wires its behaviours together and lets go of them again. The registry's
 * set-up runs named steps in a fixed order, and because behaviours subscribe to a shared event bus
 * as it goes, that order also settles who hears an event first. The tests read the recorded steps
 * and the bus's listener lists, both for a full set-up and for one halted by an unset reference.
 * They then follow the static instance from one level to the next, and check the enemy tier choice
 * and the start screen's one start per level.
 */
#include "MatchFixture.hpp"

#include "engine/store/PrefsStore.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>

using Vond::EventTypeName;
using Vond::EventTypes;

using MatchTest::MatchFixture;
using MatchTest::MatchWorld;
using namespace Vond::Dunewave;

namespace {

// Lists the listeners' owners in the order the bus holds them. The pointers serve only for
// comparing identity and are not dereferenced.
std::vector<const void*> Targets(MatchWorld& w, EventTypes type) {
    std::vector<const void*> out;
    for (const auto& l : w.Bus().Listeners(type)) {
        out.push_back(l.Target());
    }
    return out;
}

} // namespace

TEST_F(MatchFixture, SetUpRunsItsTwelveStepsInOrderAndFixesTheListenerOrder) {
    const std::vector<std::string> expected = {"MakeInstance",
                                               "BallReactionManager",
                                               "EnemyManager",
                                               "DunksIndicatorController",
                                               "DunkManager",
                                               "MatchStreamManager",
                                               "MatchCameraController",
                                               "PlayerCharacterManager",
                                               "CameraMaster",
                                               "ShakeController",
                                               "ServicesIndicatorController",
                                               "ServeManager"};
    EXPECT_EQ(W().registry->StepsRun(), expected);
    EXPECT_EQ(MatchClassesReferences::Instance(), W().registry);

    // Where two match behaviours hear one event, the set-up order decides who goes first.
    auto before = [&](EventTypes type, const void* first, const void* second) {
        // Read afresh on each call, since every event type has its own listener list.
        const auto targets = Targets(W(), type);
        const auto a = std::find(targets.begin(), targets.end(), first);
        const auto b = std::find(targets.begin(), targets.end(), second);
        // An ASSERT leaves only this lambda, so the remaining pairs are still checked after one
        // fails. Both must be found before the comparison, because a position equal to end() would
        // say nothing about order.
        ASSERT_NE(a, targets.end()) << EventTypeName(type);
        ASSERT_NE(b, targets.end()) << EventTypeName(type);
        EXPECT_LT(a, b) << EventTypeName(type);
    };
    before(EventTypes::EnemyScore, &W().Circle(), W().registry->PlayerCharacterManager.Get());
    before(EventTypes::DunkStart, W().registry->DunksIndicatorController.Get(),
           W().registry->DunkManager.Get());
    before(EventTypes::DunkStop, W().registry->DunksIndicatorController.Get(),
           W().registry->DunkManager.Get());
    before(EventTypes::ScoreCheck, W().registry->EnemyManager.Get(), W().registry->MatchStreamManager.Get());
    before(EventTypes::PlayerServicesStart, W().registry->MatchStreamManager.Get(),
           W().registry->ServeManager.Get());
}

TEST(MatchClassesReferences, AMissingReferenceStopsTheSetUpThereWithOneError) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "match set-up stopped");
    // The false flag leaves set-up undone, so that a reference can be cleared before
    // RegisterAllClass runs.
    MatchWorld w(5, /*registerClasses=*/false);
    w.registry->DunkManager.Reset();
    Engine::LogCapture log;
    w.registry->RegisterAllClass();
    // A step's name is recorded only once its reference has proved to be set. DunkManager would be
    // the fifth entry, so the list ends after four and no later step runs.
    EXPECT_EQ(w.registry->StepsRun(), (std::vector<std::string>{"MakeInstance", "BallReactionManager",
                                                                "EnemyManager", "DunksIndicatorController"}));
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "MatchClassesReferences: DunkManager is not set; match set-up stopped"),
              1);
    EXPECT_EQ(w.Bus().ListenerCount(EventTypes::DunkJump), 0u);
}

TEST(MatchClassesReferences, TheNextLevelsRegistryTakesOverAndTheOldListenersAreGone) {
    MatchWorld w(6);
    Vond::Managers::Events::EventRunner::LevelFinish(); // the level flow's sweep
    // The unload is asynchronous, so the frames that follow let it finish before the instance and
    // the listeners are checked.
    w.runtime.Scenes().UnloadSceneAsync(Vond::Content::kMatchSceneName);
    w.Frames(3);
    EXPECT_EQ(MatchClassesReferences::Instance(), nullptr);
    EXPECT_EQ(w.Bus().ListenerCount(EventTypes::EnemyScore), 0u);

    w.runtime.Scenes().LoadSceneNow(Vond::Content::kMatchSceneName);
    auto* second = w.runtime.FindFirst<MatchClassesReferences>(true);
    ASSERT_NE(second, nullptr);
    // The test runs set-up on the new registry itself; this is the call after which Instance()
    // must point to it.
    second->RegisterAllClass();
    EXPECT_EQ(MatchClassesReferences::Instance(), second);
    // An exact count: a listener left over from the first level would push it above 2.
    EXPECT_EQ(w.Bus().ListenerCount(EventTypes::EnemyScore), 2u);
}

TEST_F(MatchFixture, EnemyDifficultyFollowsTheSavedTierCappedAtTheEnds) {
    auto* data = W().registry->MatchDataClassesReferences.Get();
    ASSERT_GE(data->EnemyDifficultyTiers.size(), 4u);
    auto& store = W().runtime.Get<Engine::PrefsStore>();
    struct Case {
        int saved;
        std::size_t tier;
    };
    // Taken from the list's size, so the case of 99 still holds when tiers are added beyond the
    // four required.
    const std::size_t last = data->EnemyDifficultyTiers.size() - 1;
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{99, last}, Case{-3, 0}}) {
        // The same data object must answer differently after each write, so the saved tier has to
        // be read at the time of the call. -3 gives tier 0 and 99 gives the last one.
        store.SetInt("TournamentLig", c.saved);
        EXPECT_EQ(data->GetEnemyDifficultyData(), data->EnemyDifficultyTiers[c.tier]) << c.saved;
    }
}

TEST_F(MatchFixture, TheStartScreenStartsTheMatchOncePerLevel) {
    Engine::Object& screen = W().runtime.CreateObject("StartScreen");
    auto& start = W().runtime.CreateObject("GameStartController").AddComponent<GameStartController>();
    // The screen is handed over before Initialize, and LevelLoaded is sent only after it.
    start.Tutorial.Reset(&screen);
    start.Initialize();
    Vond::Managers::Events::LevelLoadedArgs args(0, 1, false, false, false);
    W().Bus().InvokeEvent(EventTypes::LevelLoaded, &args);
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_FALSE(start.StartGame);
    start.StartClick();
    // The second click in the same level must not raise LevelStart again, so the count below stays
    // at 1.
    start.StartClick();
    EXPECT_EQ(W().Count(EventTypes::LevelStart), 1);
    EXPECT_FALSE(screen.ActiveSelf());
    // Loading a level arms the start once more, so the next click brings the total to 2.
    W().Bus().InvokeEvent(EventTypes::LevelLoaded, &args);
    start.StartClick();
    EXPECT_EQ(W().Count(EventTypes::LevelStart), 2);
}

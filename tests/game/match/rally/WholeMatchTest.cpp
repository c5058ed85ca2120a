// Whole seeded matches of the booted game, played through the pointer only:
// a tap on the start screen starts the level, and then either the autopilot
// steers the joystick and drags every serve and dunk, or a player who never
// steers drags each serve up the screen (that side loses the rallies it has
// to finish). Nothing is raised on the bus or moved by hand.

#include "game/devtools/Autopilot.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/teams/Character.hpp"
#include "tests/game/devtools/AutoplayFixture.hpp"

#include "engine/core/Object.hpp"

#include <gtest/gtest.h>
#include <optional>

using Vond::EventTypes;

namespace RallyTest {
namespace {

using Vond::Dunewave::MatchClassesReferences;
using Vond::Managers::Events::EventManager;

// Plays complete matches and tallies level starts, wins, losses and the player's own touches from
// what is raised on the bus. The game sits in an optional so that one test can boot and drop
// several in turn.
struct WholeMatch : ::testing::Test {
    std::optional<DevToolsTest::BootedGame> game;
    int starts = 0, wins = 0, losses = 0, playerTouches = 0;

    void SetUp() override {
        // The observer is installed before any game boots, so events raised during the boot are
        // counted too. It captures this fixture, so TearDown must remove it before the fixture
        // goes away.
        EventManager::SetRaiseObserver(
            [this](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
                starts += type == EventTypes::LevelStart;
                wins += type == EventTypes::LevelSuccess;
                losses += type == EventTypes::LevelFail;
                if (type == EventTypes::PlayerGroupBallContact) {
                    // The cast is unchecked and holds only because the event type was tested
                    // first. The partner raises the same group event, so the athlete's type
                    // decides whether the touch counts.
                    const auto* contact = static_cast<const Vond::Managers::Events::BallContactArgs*>(args);
                    playerTouches +=
                        contact->Value->character->CharacterType == Vond::Dunewave::CharacterType::Player;
                }
            });
    }
    void TearDown() override { EventManager::SetRaiseObserver(nullptr); }
    Engine::Runtime& Runtime() { return game->runtime; }
    Engine::Input& In() { return Runtime().GetInput(); }
    void Frame() { Runtime().Step(1.0 / 60.0); }
    Vond::Dunewave::MatchStreamManager& Stream() {
        return *MatchClassesReferences::Instance()->MatchStreamManager.Get();
    }

    // Boots the game on `seed`, waits for the level's start screen and taps it.
    void StartByTap(std::uint32_t seed) {
        // The observer outlives each match, so the tallies are cleared here, before the new game
        // can raise anything.
        starts = wins = losses = playerTouches = 0;
        game.emplace(seed);
        auto* hub = Runtime().FindFirst<Vond::Managers::MainManager>();
        ASSERT_NE(hub, nullptr);
        // Looked up again on every call because the level and its screen appear only after some
        // frames. The match references must exist and the screen must be active in the hierarchy.
        auto waiting = [&] {
            const Engine::Object* screen = hub->gameStartController->Tutorial.Get();
            return MatchClassesReferences::Instance() && screen && screen->ActiveInHierarchy();
        };
        // Gives the boot at most 600 frames, which is ten seconds at 60 frames per second.
        for (int frame = 0; frame < 600 && !waiting(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(waiting()) << "no start screen";
        ASSERT_EQ(starts, 0) << "a loaded level waits for the player";
        // Press and release each get their own frame, so the game sees a tap as two separate input
        // states.
        In().PointerDown({540.0f, 960.0f});
        Frame();
        In().PointerUp({540.0f, 960.0f});
        Frame();
        ASSERT_EQ(starts, 1);
    }

    void Play(std::uint32_t seed, bool steer) {
        StartByTap(seed);
        // A failed ASSERT inside StartByTap returns only from that helper, so the failure has to
        // be checked again before the match is used.
        ASSERT_FALSE(HasFatalFailure());
        // The pilot works on the running game's runtime. As a local of Play it is destroyed before
        // the caller resets the game.
        std::optional<Vond::DevTools::Autopilot> pilot;
        if (steer) {
            pilot.emplace(Runtime(), 1.0f, seed); // made after the start: it taps no start screen
        }
        auto& aim = *MatchClassesReferences::Instance()->ServeIndicatorController.Get();
        // State of the scripted drag: -1 means no drag, 0 to 7 are the moves still to make, and 8
        // means release on this frame.
        int aimFrames = -1;
        // The cap is 36000 frames, or ten minutes of game time. A match that stalls leaves the
        // loop here and then fails the caller's MatchOver check.
        for (int frame = 0; frame < 60 * 600 && !Stream().MatchOver(); ++frame) {
            if (pilot) {
                pilot->BeforeFrame();
            } else if (aim.IsOpen() && aimFrames < 0) {
                // Starts one drag per opened aim. While the count is 0 or more this branch is
                // skipped, so the pointer isn't pressed again in mid-drag.
                aimFrames = 0;
                In().PointerDown({540.0f, 600.0f});
            } else if (aimFrames >= 0 && aimFrames < 8) {
                // Each move shifts the pointer by 20 in x and 60 in y. The last one, at count 7,
                // is at (680, 1020), and the release at (700, 1080) continues the same line.
                In().PointerMove({540.0f + 20.0f * aimFrames, 600.0f + 60.0f * aimFrames});
                ++aimFrames;
            } else if (aimFrames == 8) {
                In().PointerUp({700.0f, 1080.0f});
                // Back to -1, so the next time the aim opens a new drag can begin.
                aimFrames = -1;
            }
            Frame();
        }
    }
};

TEST_F(WholeMatch, SeededMatchesEndThreeToSomethingWithOneLevelEnd) {
    struct Case {
        std::uint32_t seed;
        bool steer;
    };
    // Three seeds are steered and two only serve. The winner isn't fixed for any of them; the
    // checks hold for either result.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.steer ? " steering" : " serving only"));
        Play(c.seed, c.steer);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Stream().MatchOver())
            << "at " << Stream().PlayerTeamScore << "-" << Stream().EnemyTeamScore;
        EXPECT_EQ(std::max(Stream().PlayerTeamScore, Stream().EnemyTeamScore), 3);
        EXPECT_LT(std::min(Stream().PlayerTeamScore, Stream().EnemyTeamScore), 3);
        // Exactly one level end per match, and the next line ties a win to the player being the
        // side with 3.
        EXPECT_EQ(wins + losses, 1);
        EXPECT_EQ(wins == 1, Stream().PlayerTeamScore == 3);
        EXPECT_FLOAT_EQ(Runtime().GetTime().TimeScale(), 1.0f);
        if (c.steer) {
            EXPECT_GT(playerTouches, 0) << "the stick took the player's athlete to the ball";
        }
        game.reset();
    }
}

} // namespace
} // namespace RallyTest

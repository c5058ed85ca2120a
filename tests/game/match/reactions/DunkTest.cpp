/*
 * Plays a dunk through game events and pointer input and checks what the player would notice.
 * DunkJump opens the aim and slows time, pointer moves shift PlayerTargetPosition, and either the
 * release or DunkStop brings time back to full speed. Steering returns with DunkStop. The later
 * tests cut this course short: no release, no touch, a disabled manager, or a score check in
 * mid-aim.
 */
#include "tests/game/match/rally/RallyFixture.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

using Vond::EventTypes;

namespace RallyTest {
namespace {

using DunkTest = RallyFixture;

TEST_F(DunkTest, ThePlayersDunkAimsInSlowMotionWithTheControlOffAndScoringSuspended) {
    Player().ChangeMoveControllerStatus(MoveControllerStatus::Active);
    Raise(EventTypes::DunkJump);
    EXPECT_FLOAT_EQ(TimeScale(), DunkManager::kSlowMotion);
    EXPECT_EQ(W().Count(EventTypes::DunkStart), 1);
    EXPECT_TRUE(Dunks().DunkInput);
    EXPECT_FALSE(ControlOn());
    EXPECT_EQ(Stream().BallStatus, BallStatus::Dunk);
    EXPECT_TRUE(DunkAim().IsOpen());
    EXPECT_TRUE(DunkAim().ProgressBarParent->ActiveSelf());

    // A drag straight right, far beyond the box: x clamps at 2.5, z at the near 1.5.
    In().PointerDown({60.0f, 900.0f});
    Steps(1);
    // Eight moves of 127.5 take the pointer from x = 60 to 1080, with a frame after each so that
    // the drag is handled as a movement and not as one jump.
    for (int i = 1; i <= 8; ++i) {
        In().PointerMove({60.0f + 127.5f * i, 900.0f});
        Steps(1);
    }
    EXPECT_GT(W().Count(EventTypes::DunkDrawing), 0);
    EXPECT_FLOAT_EQ(Dunks().PlayerTargetPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(Dunks().PlayerTargetPosition.z, 1.5f);
    EXPECT_FALSE(ControlOn());
    EXPECT_GT(DunkAim().ProgressBar->FillAmount(), 0.0f);

    // The release comes before the strike, so time is already back at 1 when DunkStop is raised
    // below. DunkStop must leave it there.
    In().PointerUp({1080.0f, 900.0f});
    Steps(1);
    EXPECT_EQ(W().Count(EventTypes::DunkDrawEnd), 1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Dunks().DunkInput);

    Raise(EventTypes::DunkStop);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(W().Count(EventTypes::PlayerShotToEnemyArea), 1);
    EXPECT_EQ(Stream().BallStatus, BallStatus::EnemyArea);
    EXPECT_TRUE(ControlOn());
    EXPECT_FALSE(DunkAim().ProgressBarParent->ActiveSelf());
}

TEST_F(DunkTest, AFarDragUpClampsToTheDeepEdgeOfTheBox) {
    Raise(EventTypes::DunkJump);
    In().PointerDown({540.0f, 100.0f});
    Steps(1);
    In().PointerMove({540.0f, 1560.0f}); // still on the sand, below the horizon
    Steps(2);
    EXPECT_NEAR(Dunks().PlayerTargetPosition.x, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Dunks().PlayerTargetPosition.z, 3.9f);
}

TEST_F(DunkTest, ADunkStruckBeforeTheReleaseEndsTheSlowMotionAndTheAim) {
    Raise(EventTypes::DunkJump);
    In().PointerDown({540.0f, 600.0f});
    Steps(1);
    In().PointerMove({540.0f, 1200.0f});
    Steps(3);
    // No PointerUp was sent, so DunkStop has to do the work of the release as well: restore time,
    // close the aim and drop the input flag.
    Raise(EventTypes::DunkStop);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(ControlOn());
    EXPECT_FALSE(DunkAim().IsOpen());
    EXPECT_FALSE(Dunks().DunkInput);
    // The next dunk switches the steering off again.
    Raise(EventTypes::DunkJump);
    EXPECT_FALSE(ControlOn());
    Raise(EventTypes::DunkStop);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(DunkTest, WithoutATouchTheAimStaysThatOfThePreviousDunk) {
    // This point lies inside the box (x within 2.5, z between 1.5 and 3.9), so clamping alone
    // could not explain a change.
    Dunks().PlayerTargetPosition = {1.0f, 0.0f, 2.0f};
    Raise(EventTypes::DunkJump);
    Steps(20);
    Raise(EventTypes::DunkStop);
    EXPECT_EQ(Dunks().PlayerTargetPosition, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(DunkTest, ALevelTornDownInSlowMotionLeavesTheGameAtFullSpeed) {
    Raise(EventTypes::DunkJump);
    ASSERT_FLOAT_EQ(TimeScale(), DunkManager::kSlowMotion);
    // No DunkStop follows here, so disabling the manager must itself undo the slow motion.
    Dunks().SetEnabled(false); // as when the level is unloaded
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(DunkTest, AFlightEndingDuringTheAimScoresNothingAndTheDunkThenPlaysOn) {
    Stream().BallStatus = BallStatus::PlayerArea;
    Raise(EventTypes::DunkJump);
    // The jump has replaced PlayerArea with the Dunk status, and the check must find that and
    // award no point to either team.
    Raise(EventTypes::ScoreCheck);
    Steps(40);
    EXPECT_EQ(W().Count(EventTypes::EnemyScore) + W().Count(EventTypes::PlayerScore), 0);
    Raise(EventTypes::DunkStop);
    EXPECT_EQ(Stream().BallStatus, BallStatus::EnemyArea);
}

} // namespace
} // namespace RallyTest

/*
 * Tests of a serve from the choice of server to the strike and back to Idle. An enemy's serve goes
 * through its phases unaided, while the player's stops in AwaitingAim until a drag on the screen
 * is released. Progress is read from the manager's phase and from the events counted on the bus.
 * The remaining tests cover the toss point's arithmetic, a record without a run-up and a kind that
 * has no record.
 */
#include "tests/game/match/rally/RallyFixture.hpp"

#include "engine/core/Object.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"
#include "tests/support/main/ExpectLog.hpp"

using Vond::EventTypes;
using Vond::Dunewave::DynamicJoystick;

namespace RallyTest {
namespace {

// On the player's side the x and z offsets are subtracted from the spot, on the other side they
// are added: 1.0 - 0.2 = 0.8 against 1.0 + 0.2 = 1.2. The height is the absolute difference of the
// two y values, so it can't come out negative.
TEST(ServeManager, TheTossPointMirrorsOnThePlayersSideAndStaysAboveTheSand) {
    const glm::vec3 b{0.2f, 2.9f, -0.6f};
    struct Case {
        glm::vec3 spot;
        glm::vec3 offset;
        bool playerSide;
        glm::vec3 toss;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, -7.3f}, b, true, {0.8f, 2.9f, -6.7f}},
        {{1.0f, 0.0f, 7.3f}, b, false, {1.2f, 2.9f, 6.7f}},
        {{0.0f, 0.5f, -7.3f}, b, true, {-0.2f, 2.4f, -6.7f}}, // |0.5 − 2.9|
    };
    for (const Case& c : cases) {
        const glm::vec3 t = ServeManager::TossPoint(c.spot, c.offset, c.playerSide);
        EXPECT_NEAR(t.x, c.toss.x, 1e-5f);
        EXPECT_NEAR(t.y, c.toss.y, 1e-5f);
        EXPECT_NEAR(t.z, c.toss.z, 1e-5f);
    }
}

using ServeTest = RallyFixture;

TEST_F(ServeTest, AnEnemyServeRunsToTheStrikeWithoutInput) {
    Serves().GoServices(Enemy1(), ServeKind::EpicJump);
    // The going-to-serve events belong to the player's serve, so an enemy's must raise neither the
    // first nor the one for reaching the spot.
    EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseService), 0);
    ASSERT_TRUE(
        W().RunUntil([&] { return W().Count(EventTypes::EnemyServicesBallContact) > 0; }, 8.0, kStep));
    EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseServiceReached), 0);
    EXPECT_EQ(Stream().BallStatus, BallStatus::PlayerArea);
    EXPECT_LT(W().Ball().ShotLaunchData.InitialVelocity.z, 0.0f); // into the player's half
}

// Follows the player's serve in order: walk up, wait for the aim, drag, release, strike, end wait.
// The control goes off at the start and comes back only after the end wait.
TEST_F(ServeTest, ThePlayersServeWaitsForTheAimWithTheControlOffAndGivesItBackAtTheEnd) {
    // The control is switched on first so that the check below shows the serve turning it off.
    Player().ChangeMoveControllerStatus(MoveControllerStatus::Active);
    Serves().GoServices(Player(), ServeKind::EpicJump);
    EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseService), 1);
    EXPECT_FALSE(ControlOn());
    ASSERT_TRUE(W().RunUntil([&] { return Serves().CurrentPhase() == ServeManager::Phase::AwaitingAim; }, 6.0,
                             kStep));
    EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseServiceReached), 1);
    EXPECT_TRUE(ServeAim().IsOpen());
    Steps(250); // no time limit: five seconds later it still waits
    EXPECT_EQ(Serves().CurrentPhase(), ServeManager::Phase::AwaitingAim);
    EXPECT_EQ(W().Count(EventTypes::PlayerServicesBallContact), 0);
    EXPECT_FALSE(ControlOn());

    // The press gets a frame of its own before the moves. Ten moves of 60, one per frame, then
    // take the pointer from y = 500 to y = 1100.
    In().PointerDown({540.0f, 500.0f});
    Steps(1);
    for (int i = 1; i <= 10; ++i) {
        In().PointerMove({540.0f, 500.0f + 60.0f * i});
        Steps(1);
    }
    EXPECT_GT(W().Count(EventTypes::TrajectoryDrawing), 0);
    // Releasing the pointer commits the aim: one frame later the serve has started and the
    // indicator is closed.
    In().PointerUp({540.0f, 1100.0f});
    Steps(1);
    EXPECT_EQ(W().Count(EventTypes::PlayerServicesStart), 1);
    EXPECT_FALSE(ServeAim().IsOpen());
    EXPECT_GT(Stream().PlayerServicesShotPoint.z, 1.0f); // an upward drag serves over the net

    ASSERT_TRUE(
        W().RunUntil([&] { return W().Count(EventTypes::PlayerServicesBallContact) > 0; }, 3.0, kStep));
    // Taken from the record the serve is really using, so the test follows its tuning.
    const float endWait = Serves().LastTargetServeInfo->BallShotEndWaitTime;
    // The control is sampled about 0.1 s before the wait ends and again about 0.1 s after. That
    // margin is five frames, enough to absorb the fraction of a frame lost in the cast to int.
    W().Frames(static_cast<int>((endWait - 0.1f) / kStep), kStep);
    EXPECT_FALSE(ControlOn());
    W().Frames(static_cast<int>(0.2f / kStep), kStep);
    EXPECT_TRUE(ControlOn());
    EXPECT_EQ(Serves().CurrentPhase(), ServeManager::Phase::Idle);
}

TEST_F(ServeTest, WithoutARunUpTheServerStrikesFromItsWalkUpPosition) {
    // Edits a copy, so the manager's own EpicJump record keeps its run-up.
    auto record = std::make_shared<ServeInfo>(*Serves().FindServeInfo(ServeKind::EpicJump));
    record->CharacterServeMove = false;
    Serves().ServeKind(Enemy2(), record);
    // The walk-up position is the chosen service point plus the record's offset. Without a run-up
    // the server must still be there at the strike; only x and z are compared.
    const glm::vec3 walkUp = Serves().SelectedServicesPoint + record->CharacterMovePosition;
    ASSERT_TRUE(
        W().RunUntil([&] { return W().Count(EventTypes::EnemyServicesBallContact) > 0; }, 8.0, kStep));
    const glm::vec3 at = Enemy2().Owner().Position();
    EXPECT_NEAR(at.x, walkUp.x, 1e-3f);
    EXPECT_NEAR(at.z, walkUp.z, 1e-3f);
}

TEST_F(ServeTest, AMissingKindServesWithTheFirstRecordInsteadOfStalling) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "no record of the requested serve");
    Serves().ServeInfos.erase(Serves().ServeInfos.begin() + 1); // keep Normal only
    ASSERT_FALSE(Serves().FindServeInfo(ServeKind::EpicJump));
    Engine::LogCapture log;
    Serves().GoServices(Enemy1(), ServeKind::EpicJump);
    EXPECT_EQ(log.CountContaining("no record of the requested serve"), 1);
    // The warning alone is not enough: the serve must still reach its strike using the record that
    // is left.
    EXPECT_TRUE(
        W().RunUntil([&] { return W().Count(EventTypes::EnemyServicesBallContact) > 0; }, 8.0, kStep));
}

} // namespace
} // namespace RallyTest

/*
 * Scoring tests that raise match events on the bus and then count the events, points and label
 * texts that come back. A serve contact or the test itself sets BallStatus, ScoreCheck opens a
 * short window of physics steps, and the step that closes the window turns the status into a
 * point. A touch or a dunk inside the window cancels it. A point leads either to the next serve or
 * to the end of the match, so the serve manager's phase is read as well. Steps are 0.02 s long,
 * which lets the window be checked to the exact step.
 */
#include "tests/game/match/rally/RallyFixture.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"

using Vond::EventTypes;

namespace RallyTest {
namespace {

using Vond::Managers::Events::CharacterArgs;
using Vond::Managers::Events::Vector3Args;

// The allowed area runs from -2.65 to 2.65 in x and from -1.0 to 6.5 in z, and a ball exactly on a
// limit is in. So x = 2.65 passes while 2.66 is out, and z = -1.0 passes while -1.01 is out.
TEST(MatchStreamManager, ServeOutRuleIsStrictOnEveryLine) {
    struct Case {
        glm::vec3 aim;
        bool out;
    };
    const Case cases[] = {
        {{2.65f, 0, 3}, false}, {{2.66f, 0, 3}, true},  {{-2.65f, 0, 3}, false},
        {{-2.66f, 0, 3}, true}, {{0, 0, -1.0f}, false}, {{0, 0, -1.01f}, true},
        {{0, 0, 6.5f}, false},  {{0, 0, 6.51f}, true},  {{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchStreamManager::PlayerFailServicesCheck(c.aim), c.out) << c.aim.x << ", " << c.aim.z;
    }
}

using MatchStreamTest = RallyFixture;

TEST_F(MatchStreamTest, InitializeWritesZeroIntoBothLabels) {
    // Both labels are asserted first because the lines below dereference them.
    ASSERT_TRUE(Stream().PlayerScoreText);
    ASSERT_TRUE(Stream().EnemyScoreText);
    EXPECT_EQ(Stream().PlayerScoreText->text, "0");
    EXPECT_EQ(Stream().EnemyScoreText->text, "0");
}

TEST_F(MatchStreamTest, AnOutServeGivesTheEnemyThePointAndNoEnemyRuns) {
    // The contact event carries only the server, so the aim has to be raised with
    // PlayerServicesStart beforehand for the contact to be judged. Here x = 3.2 is past the 2.65
    // limit.
    Vector3Args aim(3.2f, 0.0f, 3.0f); // wide of the side line
    Raise(EventTypes::PlayerServicesStart, &aim);
    CharacterArgs server(&Player());
    Raise(EventTypes::PlayerServicesBallContact, &server);
    // BallStatus names the side that loses the point: an out serve is marked PlayerArea at the
    // strike, although its aim lies at z = 3 in the enemy's half.
    EXPECT_EQ(Stream().BallStatus, BallStatus::PlayerArea);
    EXPECT_EQ(W().Count(EventTypes::PlayerShotService), 1);

    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::EnemyScore) > 0; }, 6.0, kStep));
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 0);
    EXPECT_EQ(Stream().EnemyTeamScore, 1);
    EXPECT_EQ(Stream().EnemyScoreText->text, "1");
    // The side that won the point serves next.
    ASSERT_TRUE(Serves().LastTargetCharacter);
    // Either enemy may be picked, so the check relies on the enum placing the enemy types from
    // Enemy1 upward.
    EXPECT_GE(static_cast<int>(Serves().LastTargetCharacter->CharacterType),
              static_cast<int>(CharacterType::Enemy1));
    EXPECT_EQ(Serves().CurrentPhase(), ServeManager::Phase::WalkingUp);
}

TEST_F(MatchStreamTest, NoEnemyLeavesItsPlaceForAnOutServe) {
    const glm::vec3 one = Enemy1().Owner().Position();
    const glm::vec3 two = Enemy2().Owner().Position();
    // z = 7.0 is beyond the 6.5 limit while x is in the middle, so this covers the end line where
    // the test above covers the side line.
    Vector3Args aim(0.0f, 0.0f, 7.0f); // long
    Raise(EventTypes::PlayerServicesStart, &aim);
    CharacterArgs server(&Player());
    Raise(EventTypes::PlayerServicesBallContact, &server);
    // The run stops at ScoreCheck, before the window has decided the point. Once the enemy has
    // scored, one of its athletes walks up to serve and the exact position checks below would no
    // longer hold.
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::ScoreCheck) > 0; }, 6.0, kStep));
    EXPECT_EQ(Enemy1().Owner().Position(), one);
    EXPECT_EQ(Enemy2().Owner().Position(), two);
}

TEST_F(MatchStreamTest, AGoodServeSendsTheNearerEnemyToTheBall) {
    // Both coordinates are inside the limits, so the contact marks EnemyArea and an enemy starts
    // running at once, with no frame stepped. The check accepts either of the two.
    Vector3Args aim(1.0f, 0.0f, 3.0f);
    Raise(EventTypes::PlayerServicesStart, &aim);
    CharacterArgs server(&Player());
    Raise(EventTypes::PlayerServicesBallContact, &server);
    EXPECT_EQ(Stream().BallStatus, BallStatus::EnemyArea);
    EXPECT_TRUE(Enemy1().Mover()->IsRunning() || Enemy2().Mover()->IsRunning());
}

TEST_F(MatchStreamTest, TheScoreComesInTheFourthPhysicsStepAfterTheFlightEnds) {
    // Writing the status directly replaces a whole flight: EnemyArea means the ball came down on
    // the enemy's side, which is the player's point.
    Stream().BallStatus = BallStatus::EnemyArea;
    Raise(EventTypes::ScoreCheck);
    Steps(3);
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 0);
    // Three steps (0.06 s) pass without a point and the fourth gives it. The score and its label
    // change in that same step.
    Steps(1);
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 1);
    EXPECT_EQ(Stream().PlayerTeamScore, 1);
    EXPECT_EQ(Stream().PlayerScoreText->text, "1");
}

TEST_F(MatchStreamTest, ATouchInsideTheWindowSavesTheRally) {
    Stream().BallStatus = BallStatus::PlayerArea;
    Raise(EventTypes::ScoreCheck);
    // Three steps is the last moment a touch can still count, because the fourth would award the
    // point.
    Steps(3);
    Raise(EventTypes::CharacterBallContact);
    // The touch cancels the pending point at once, without waiting for a step. The twenty steps
    // that follow show that nothing was left running.
    EXPECT_FALSE(Stream().ScorePending());
    Steps(20);
    EXPECT_EQ(W().Count(EventTypes::EnemyScore), 0);
    EXPECT_EQ(Stream().EnemyTeamScore, 0);
}

TEST_F(MatchStreamTest, TwoScoreChecksLeaveOneDecisionTimedFromTheSecond) {
    Stream().BallStatus = BallStatus::EnemyArea;
    Raise(EventTypes::ScoreCheck);
    Steps(2);
    // The second check restarts the window instead of adding another. It comes after step 2, so
    // the decision falls on step 6 and not on step 4.
    Raise(EventTypes::ScoreCheck);
    Steps(3); // five after the first
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 0);
    Steps(1);
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 1);
    // A decision left over from the first check would show up here as a second point.
    Steps(20);
    EXPECT_EQ(W().Count(EventTypes::PlayerScore), 1);
    EXPECT_EQ(Stream().PlayerTeamScore, 1);
}

TEST_F(MatchStreamTest, BeforeAnyFlightTheStatusWaitingScoresForThePlayer) {
    // Waiting is the status before any ball has flown. It is scored like EnemyArea, so a
    // ScoreCheck this early gives the point to the player.
    ASSERT_EQ(Stream().BallStatus, BallStatus::Waiting);
    Raise(EventTypes::ScoreCheck);
    Steps(4);
    EXPECT_EQ(Stream().PlayerTeamScore, 1);
}

TEST_F(MatchStreamTest, AtTwoAllTheNextPointEndsTheMatchOnceAndNobodyServes) {
    struct Case {
        BallStatus landing;
        EventTypes ending, other;
    };
    // The same 2-2 score is finished both ways: a landing on the enemy's side wins the level, one
    // on the player's side loses it.
    for (const Case c : {Case{BallStatus::EnemyArea, EventTypes::LevelSuccess, EventTypes::LevelFail},
                         Case{BallStatus::PlayerArea, EventTypes::LevelFail, EventTypes::LevelSuccess}}) {
        TearDown(); // one world at a time: each owns the bus's raise trace
        SetUp();
        // One point below the winning score of 3 on both sides, so the next point must end the
        // match whoever takes it.
        Stream().PlayerTeamScore = 2;
        Stream().EnemyTeamScore = 2;
        Stream().BallStatus = c.landing;
        Raise(EventTypes::ScoreCheck);
        Steps(4);
        EXPECT_EQ(W().Count(c.ending), 1);
        EXPECT_EQ(W().Count(c.other), 0);
        // An ordinary point hands the serve to the winner. After the last one no server is chosen
        // and the serve manager stays in Idle.
        EXPECT_EQ(W().Count(EventTypes::PlayerGoingToUseService), 0);
        EXPECT_EQ(Serves().CurrentPhase(), ServeManager::Phase::Idle);
        EXPECT_FALSE(Serves().LastTargetCharacter);
        EXPECT_TRUE(Stream().MatchOver());
        const std::string shown = c.landing == BallStatus::EnemyArea ? Stream().PlayerScoreText->text
                                                                     : Stream().EnemyScoreText->text;
        EXPECT_EQ(shown, "3");
        // A ball still rolling after the end scores nothing more.
        Raise(EventTypes::ScoreCheck);
        // Ten steps are well past the four a point needs, so the total staying at 2 + 2 + 1 = 5
        // shows that the finished match ignores the check.
        Steps(10);
        EXPECT_EQ(W().Count(c.ending), 1);
        EXPECT_EQ(Stream().PlayerTeamScore + Stream().EnemyTeamScore, 5);
    }
}

TEST_F(MatchStreamTest, AFlightThatEndsDuringADunkScoresNothing) {
    Raise(EventTypes::DunkStart);
    EXPECT_EQ(Stream().BallStatus, BallStatus::Dunk);
    // With the status at Dunk the check leads to no point and leaves nothing pending ten steps
    // later.
    Raise(EventTypes::ScoreCheck);
    Steps(10);
    EXPECT_FALSE(Stream().ScorePending());
    // A dunk that starts inside a window already running also stops that point.
    Stream().BallStatus = BallStatus::EnemyArea;
    Raise(EventTypes::ScoreCheck);
    // Two of the four steps have passed when the dunk starts, so the pending point has to be
    // withdrawn, not merely refused.
    Steps(2);
    Raise(EventTypes::DunkStart);
    Steps(10);
    EXPECT_EQ(W().Count(EventTypes::PlayerScore) + W().Count(EventTypes::EnemyScore), 0);
    EXPECT_EQ(Stream().PlayerTeamScore + Stream().EnemyTeamScore, 0);
}

TEST_F(MatchStreamTest, LevelStartSendsAnEnemyToServeAndTheOtherToItsSpot) {
    Raise(EventTypes::LevelStart);
    ASSERT_TRUE(Serves().LastTargetCharacter);
    const Character* server = Serves().LastTargetCharacter.Get();
    // The server may be either enemy, so the test works out the other one from whichever was
    // picked.
    ASSERT_TRUE(server == &Enemy1() || server == &Enemy2());
    const Character& other = server == &Enemy1() ? static_cast<Character&>(Enemy2()) : Enemy1();
    EXPECT_TRUE(other.CharacterGoTargetPositionController->IsRunning());
    // While an enemy serves, the player keeps the joystick; it is taken away for the player's own
    // serve.
    EXPECT_TRUE(ControlOn());
    ASSERT_TRUE(
        W().RunUntil([&] { return W().Count(EventTypes::EnemyServicesBallContact) > 0; }, 8.0, kStep));
    // An enemy serve heads for the player's half, so its strike sets the status to PlayerArea.
    EXPECT_EQ(Stream().BallStatus, BallStatus::PlayerArea);
}

} // namespace
} // namespace RallyTest

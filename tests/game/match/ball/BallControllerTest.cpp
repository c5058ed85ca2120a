/*
 * Steps a whole match world and checks the ball's flight, its score timing, its shadow and its way
 * into a hand. The flight tests share Hit, which places the ball, solves an arc from that spot and
 * launches it. They advance 0.02 s per frame so that one frame is one physics step and step counts
 * can be set against the solved flight time. Events are judged by how often the world has counted
 * them.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "game/match/ball/ShotCalculator.hpp"

#include <cmath>

using Vond::EventTypes;

using MatchTest::MatchFixture;
using Vond::Dunewave::BallController;
using Vond::Managers::ShotCalculator;

namespace {

// Frees the ball from its resting (kinematic) state at `from` and hits it toward `to`.
Vond::Managers::LaunchData Hit(BallController& ball, glm::vec3 from, glm::vec3 to, float height) {
    // The ball has to stand at the arc's start before the launch, because the solved arc begins at
    // `from` and the ball is later compared with it.
    ball.Owner().SetPosition(from);
    auto l = ShotCalculator::Instance()->CalculateLaunchData(from, to, height, false);
    ball.ShotBall(l);
    return l;
}

} // namespace

TEST_F(MatchFixture, BallFliesOnTheSolvedArcAtEveryStep) {
    BallController& ball = W().Ball();
    const auto l = Hit(ball, {-1.0f, 1.1f, -3.5f}, {1.5f, 0.0f, 3.5f}, 4.5f);
    float worst = 0.0f;
    int steps = 0;
    // One physics step per frame; stop before the ball reaches the sand and bounces.
    while (ball.FlyTime + 0.02f < l.TimeToTarget - 0.1f) {
        W().Frames(1, 0.02);
        ++steps;
        // Solving at the ball's own FlyTime, not at steps times 0.02, checks that the timer and
        // the body agree.
        const glm::vec3 solved = ShotCalculator::Instance()->GetPositionWithTime(ball.FlyTime, l);
        worst = std::max(worst, glm::length(ball.Owner().Position() - solved));
    }
    RecordProperty("worst_deviation_m", std::to_string(worst));
    // Guards against a loop that hardly ran, where worst would stay near 0 and pass. With a
    // gravity of 9.81 the flight lasts about 2.03 s, which leaves some 96 steps.
    EXPECT_GT(steps, 80);
    EXPECT_LT(worst, 0.001f) << "worst deviation " << worst << " m over " << steps << " steps";
}

TEST_F(MatchFixture, ScoreCheckOnceInTheFirstStepThatReachesTheFlightTime) {
    BallController& ball = W().Ball();
    const auto l = Hit(ball, {0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 3.0f}, 2.0f);
    // With a gravity of 9.81 the flight lasts about 1.421 s, or 71.03 steps, so step 72 is the
    // first to reach it. Taking off 1e-4 keeps rounding noise on a whole number of steps from
    // adding one more.
    const int expectedStep = static_cast<int>(std::ceil(l.TimeToTarget / 0.02f - 1e-4f));
    int raisedAt = -1;
    // Runs 60 steps past the expected one so that a second ScoreCheck would show in the final
    // count.
    for (int step = 1; step <= expectedStep + 60; ++step) {
        W().Frames(1, 0.02);
        if (raisedAt < 0 && W().Count(EventTypes::ScoreCheck) == 1) {
            raisedAt = step;
        }
    }
    EXPECT_EQ(raisedAt, expectedStep);
    EXPECT_EQ(W().Count(EventTypes::ScoreCheck), 1);
    EXPECT_FALSE(ball.ShotToBall);
}

TEST_F(MatchFixture, ANewHitDuringAFlightRestartsTheTiming) {
    BallController& ball = W().Ball();
    const auto first = Hit(ball, {0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 3.0f}, 2.0f);
    // Stops about five steps short of the landing, so the 20 frames after the new hit run past the
    // first flight's end while the second is still in the air.
    W().Frames(static_cast<int>(first.TimeToTarget / 0.02f) - 5, 0.02);
    const auto second =
        ShotCalculator::Instance()->CalculateLaunchData(ball.Owner().Position(), {1, 0, -3}, 4.0f, false);
    ball.ShotBall(second);
    W().Frames(20, 0.02); // past the first flight's end
    EXPECT_EQ(W().Count(EventTypes::ScoreCheck), 0);
    W().Frames(static_cast<int>(second.TimeToTarget / 0.02f) + 2, 0.02);
    EXPECT_EQ(W().Count(EventTypes::ScoreCheck), 1);
}

TEST_F(MatchFixture, ShadowShrinksWithHeight) {
    EXPECT_FLOAT_EQ(BallController::ShadowScale(0.0f), 0.4f);
    // The scale drops by 0.03 for each metre: 0.4 - 0.03 * 2.5 = 0.325. It reaches 0.25 at 5 m and
    // stays there above that.
    EXPECT_FLOAT_EQ(BallController::ShadowScale(2.5f), 0.325f);
    EXPECT_FLOAT_EQ(BallController::ShadowScale(5.0f), 0.25f);
    EXPECT_FLOAT_EQ(BallController::ShadowScale(9.0f), 0.25f);

    // The scene's shadow is a free object that follows the ball at 0.1 m.
    BallController& ball = W().Ball();
    Engine::Object& shadow = *ball.BallShadow.Get();
    EXPECT_EQ(shadow.Parent(), nullptr);
    ball.Owner().SetPosition({1.0f, 2.5f, 2.0f});
    W().Frames(1, 0.02);
    EXPECT_NEAR(shadow.LocalScale().x, 0.325f, 1e-6);
    EXPECT_EQ(shadow.Position(), glm::vec3(1.0f, 0.1f, 2.0f));
}

TEST_F(MatchFixture, TakingTheBallPutsItInTheHand) {
    BallController& ball = W().Ball();
    Engine::Object& hand = *W().Find("Enemy1").FindChild("BallHand");
    ball.GetBall(&hand);
    EXPECT_TRUE(ball.BallBody->IsKinematic());
    W().Frames(30);
    EXPECT_EQ(ball.Owner().Parent(), &hand);
    EXPECT_NEAR(glm::length(ball.Owner().Position() - hand.Position()), 0.0f, 1e-4);
    EXPECT_NEAR(ball.BallMeshParent->LocalScale().x, 1.0f, 1e-4);
}

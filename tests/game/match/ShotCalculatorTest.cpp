/*
 * Checks the ball's arc against numbers worked by hand: the quadratic's roots first, then the
 * launch, then the times and positions at a given height. The height given to the solver is the
 * rise above the start, not above the ground. The solver reads gravity from the physics system, so
 * each test depends on the value set before it solves.
 */
#include "game/match/ShotCalculator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/match/QuadraticEquation.hpp"

#include <cmath>
#include <gtest/gtest.h>

using Vond::Managers::LaunchData;
using Vond::Managers::QuadraticEquation;
using Vond::Managers::ShotCalculator;

TEST(QuadraticEquation, RootsFollowTheDiscriminant) {
    struct Case {
        float a, b, c, r0, r1;
    };
    const Case cases[] = {
        {1, -3, 2, 1, 2},  // D > 0: the smaller root first
        {1, -2, 1, 1, 0},  // D = 0: the double root, then 0
        {1, 0, 1, 0, 0},   // D < 0: no crossing
        {-1, 0, 4, 2, -2}, // a < 0 keeps the formula's order
    };
    for (const Case& c : cases) {
        auto r = QuadraticEquation::Roots(c.a, c.b, c.c);
        EXPECT_FLOAT_EQ(r[0], c.r0) << c.a << " " << c.b << " " << c.c;
        EXPECT_FLOAT_EQ(r[1], c.r1) << c.a << " " << c.b << " " << c.c;
    }
    // A NaN coefficient makes the discriminant NaN, which is neither above, equal to nor below
    // zero. The result must still be the (0, 0) of an arc with no crossing.
    auto nan = QuadraticEquation::Roots(1, std::nanf(""), 1);
    EXPECT_EQ(nan[0], 0.0f);
    EXPECT_EQ(nan[1], 0.0f);
}

struct ShotCalculatorTest : ::testing::Test {
    Engine::Runtime runtime{7};
    ShotCalculator* solver = nullptr;
    void SetUp() override {
        // The worked numbers below rest on this 9.8; one test overrides it before solving.
        runtime.Get<Engine::PhysicsSystem>().SetGravity({0.0f, -9.8f, 0.0f});
        solver = ShotCalculator::Instance();
    }
};

TEST_F(ShotCalculatorTest, WorkedArcFromTheServeLine) {
    const LaunchData l = solver->CalculateLaunchData({0, 1, -4}, {0, 0, 4}, 5.0f, false);
    // The ball rises 5 m, from y = 1 to 6, in sqrt(2 * 5 / 9.8) = 1.0102 s and falls 6 m to the
    // ground in sqrt(2 * 6 / 9.8) = 1.1066 s. The 8 m along z over the sum, 2.1167 s, give 3.7794
    // m/s.
    EXPECT_NEAR(l.TimeToTarget, std::sqrt(10.0f / 9.8f) + std::sqrt(12.0f / 9.8f), 1e-5);
    EXPECT_NEAR(l.TimeToTarget, 2.1167f, 1e-4);
    EXPECT_NEAR(l.InitialVelocity.x, 0.0f, 1e-6);
    EXPECT_NEAR(l.InitialVelocity.y, 9.8995f, 1e-4);
    EXPECT_NEAR(l.InitialVelocity.z, 3.7794f, 1e-4);
    EXPECT_EQ(l.StartPosition, glm::vec3(0, 1, -4));
    EXPECT_EQ(l.MaxHeight, 5.0f);
    // The arc ends on the target.
    const glm::vec3 end = solver->GetPositionWithTime(l.TimeToTarget, l);
    EXPECT_NEAR(end.y, 0.0f, 1e-4);
    EXPECT_NEAR(end.z, 4.0f, 1e-4);

    auto back = solver->GetTargetHeightTimes(1.0f, l);
    EXPECT_NEAR(back[0], 0.0f, 1e-5);
    EXPECT_NEAR(back[1], 2.0203f, 1e-4); // twice the rise time
    const glm::vec3 atHitHeight = solver->GetTargetHeightPosition(1.0f, l);
    EXPECT_NEAR(atHitHeight.y, 1.0f, 1e-4);
    EXPECT_NEAR(atHitHeight.z, -4.0f + 3.7794f * 2.0203f, 1e-3);
}

TEST_F(ShotCalculatorTest, HeightsAboveTheApexOrAtItGiveNoWayDown) {
    const LaunchData l = solver->CalculateLaunchData({0, 1, -4}, {0, 0, 4}, 5.0f, false);
    // The apex is at 1 + 5 = 6, so 6.5 is never reached: both times are 0 and the position falls
    // back to the start.
    auto above = solver->GetTargetHeightTimes(6.5f, l);
    EXPECT_EQ(above[0], 0.0f);
    EXPECT_EQ(above[1], 0.0f);
    EXPECT_EQ(solver->GetTargetHeightPosition(6.5f, l), l.StartPosition);

    // A flat arc (no rise) only touches its start height: (apex time, 0).
    const LaunchData flat = solver->CalculateLaunchData({0, 2, 0}, {0, 0, 3}, 0.0f, false);
    auto touch = solver->GetTargetHeightTimes(2.0f, flat);
    EXPECT_EQ(touch[1], 0.0f);
    EXPECT_EQ(solver->GetTargetHeightPosition(2.0f, flat), flat.StartPosition);
}

TEST_F(ShotCalculatorTest, ReadsThePhysicsWorldsGravity) {
    runtime.Get<Engine::PhysicsSystem>().SetGravity({0.0f, -20.0f, 0.0f});
    const LaunchData l = solver->CalculateLaunchData({0, 0, 0}, {0, 0, 2}, 5.0f, false);
    // The rise speed is sqrt(2 * 20 * 5) = 14.142 m/s. Start and target are level, so rise and
    // fall take 0.7071 s each.
    EXPECT_NEAR(l.InitialVelocity.y, std::sqrt(200.0f), 1e-4);
    EXPECT_NEAR(l.TimeToTarget, 2.0f * std::sqrt(10.0f / 20.0f), 1e-5);
}

/*
 * Checks the shot arithmetic against numbers worked out by hand: the roots of a quadratic, the arc
 * built from start, target and apex, and the apex needed to pass over the net. An arc is solved
 * once into a LaunchData, which the later queries for a position or for the times at a height take
 * back. The fixture's tests take gravity from a runtime's physics world, so it has to be set
 * before solving. The net test calls static functions with gravity passed in and creates no
 * runtime.
 */
#include "game/match/ball/ShotCalculator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/match/ball/QuadraticEquation.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using Vond::Managers::LaunchData;
using Vond::Managers::QuadraticEquation;
using Vond::Managers::ShotCalculator;

TEST(QuadraticEquation, RootsFollowTheDiscriminant) {
    struct Case {
        float a, b, c, r0, r1;
    };
    // The root with the minus sign before the square root comes first. For {-1, 0, 4} the square
    // root is 4, so the roots are -4 / -2 = 2 and then 4 / -2 = -2: dividing by a negative a puts
    // the larger one first.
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
    // A NaN coefficient must end as "no crossing" and not spread into positions and times.
    auto nan = QuadraticEquation::Roots(1, std::nanf(""), 1);
    EXPECT_EQ(nan[0], 0.0f);
    EXPECT_EQ(nan[1], 0.0f);
}

// The runtime is a member, so the physics world whose gravity the solver reads lives through the
// whole test.
struct ShotCalculatorTest : ::testing::Test {
    Engine::Runtime runtime{7};
    ShotCalculator* solver = nullptr;
    void SetUp() override {
        runtime.Get<Engine::PhysicsSystem>().SetGravity({0.0f, -9.8f, 0.0f});
        solver = ShotCalculator::Instance();
    }
};

TEST_F(ShotCalculatorTest, WorkedArcFromTheServeLine) {
    const LaunchData l = solver->CalculateLaunchData({0, 1, -4}, {0, 0, 4}, 5.0f, false);
    // The height counts from the start point, not from the ground. The ball rises 5 m in sqrt(2 *
    // 5 / 9.8) = 1.010 s and falls 6 m, from y = 6 to 0, in sqrt(2 * 6 / 9.8) = 1.107 s.
    EXPECT_NEAR(l.TimeToTarget, std::sqrt(10.0f / 9.8f) + std::sqrt(12.0f / 9.8f), 1e-5);
    EXPECT_NEAR(l.TimeToTarget, 2.1167f, 1e-4);
    EXPECT_NEAR(l.InitialVelocity.x, 0.0f, 1e-6);
    // The upward speed that just reaches 5 m is sqrt(2 * 9.8 * 5) = 9.8995. Along z the 8 m are
    // spread evenly over the flight: 8 / 2.1167 = 3.7794.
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
    // The position uses the later of the two times, the way down, so z is about 3.64 and not the
    // start's -4.
    const glm::vec3 atHitHeight = solver->GetTargetHeightPosition(1.0f, l);
    EXPECT_NEAR(atHitHeight.y, 1.0f, 1e-4);
    EXPECT_NEAR(atHitHeight.z, -4.0f + 3.7794f * 2.0203f, 1e-3);
}

TEST_F(ShotCalculatorTest, HeightsAboveTheApexOrAtItGiveNoWayDown) {
    const LaunchData l = solver->CalculateLaunchData({0, 1, -4}, {0, 0, 4}, 5.0f, false);
    // The apex is at y = 1 + 5 = 6, so the arc has no point at 6.5. Both times come back as 0, and
    // the position for that height is then the start.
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
    // SetUp's 9.8 would give 9.8995 here; the new gravity gives sqrt(2 * 20 * 5) = sqrt(200),
    // about 14.142.
    EXPECT_NEAR(l.InitialVelocity.y, std::sqrt(200.0f), 1e-4);
    EXPECT_NEAR(l.TimeToTarget, 2.0f * std::sqrt(10.0f / 20.0f), 1e-5);
}

namespace {

// Where the arc solved with this apex crosses the net's plane, and how high.
float HeightAtTheNet(glm::vec3 start, glm::vec3 target, float apex, float g) {
    const LaunchData l = ShotCalculator::Solve(start, target, apex, g);
    // The net stands at z = 0 and the speed along z is constant, so this is the crossing time. It
    // only makes sense for a start and target on opposite sides; otherwise t is not a moment of
    // the flight.
    const float t = -start.z / l.InitialVelocity.z;
    const glm::vec3 at = ShotCalculator::PositionAt(t, l, g);
    EXPECT_NEAR(at.z, 0.0f, 1e-4);
    return at.y;
}

} // namespace

TEST(ShotCalculatorNet, AnArcBelowTheTopIsLiftedJustEnoughAndAClearOneKeepsItsApex) {
    const float clear = 2.39f; // the net's top band plus the ball's radius
    struct Case {
        const char* what;
        glm::vec3 start, target;
        float apex;
        bool lifted;
    };
    // In the first case a rise of 0.1 m from 2.3 m crosses the net at about 2.12 m, below the 2.39
    // m needed, so the apex has to go up.
    const Case cases[] = {
        {"flat enemy dunk from 2.5 m off the net", {0, 2.3f, 2.5f}, {0, 0, -3.0f}, 0.1f, true},
        {"flat dunk that would graze the band", {-2.13f, 2.26f, 1.12f}, {0.74f, 0, -4.49f}, 0.1f, true},
        {"enemy attack struck low from deep", {-1.6f, 1.07f, 4.83f}, {1.82f, 0, -2.09f}, 1.8f, true},
        {"player pass struck low from the back", {0.5f, 0.6f, -5.5f}, {-1.0f, 0, 2.5f}, 1.0f, true},
        {"a set lands just over the net", {0, 1.0f, -1.0f}, {0, 0, 0.3f}, 0.5f, true},
        {"dunk struck above the band close to the net", {0, 2.8f, -0.5f}, {0.5f, 0, 3.0f}, 0.1f, false},
        {"ordinary attack at 4.5 m", {0, 1.0f, -4.0f}, {0, 0, 3.0f}, 4.5f, false},
        {"pass within one half", {0, 1.0f, -4.0f}, {1.0f, 0, -2.0f}, 0.1f, false},
        {"struck on the net's plane", {0, 1.0f, 0.0f}, {0, 0, 3.0f}, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float apex = ShotCalculator::ApexClearingNet(c.start, c.target, c.apex, clear);
        // A shot that stays in one half, or starts on the net's plane, has no crossing to measure,
        // so only its unchanged apex is checked.
        const bool crosses = (c.start.z < 0.0f) != (c.target.z < 0.0f) && c.start.z != 0.0f;
        if (!c.lifted) {
            EXPECT_EQ(apex, c.apex);
            if (crosses) {
                EXPECT_GE(HeightAtTheNet(c.start, c.target, apex, -9.81f), clear);
            }
            continue;
        }
        // Stops the test here, since a case that already clears the net would say nothing about
        // lifting.
        ASSERT_LT(HeightAtTheNet(c.start, c.target, c.apex, -9.81f), clear) << "the case must start below";
        EXPECT_GT(apex, c.apex);
        // Just enough, under any gravity: the crossing sits on the clearance, and
        // a centimetre less apex would dip under it again.
        for (float g : {-9.81f, -20.0f}) {
            EXPECT_NEAR(HeightAtTheNet(c.start, c.target, apex, g), clear, 1e-4f) << g;
            EXPECT_LT(HeightAtTheNet(c.start, c.target, apex - 0.01f, g), clear) << g;
        }
        // The landing point is the one asked for.
        const LaunchData l = ShotCalculator::Solve(c.start, c.target, apex, -9.81f);
        const glm::vec3 end = ShotCalculator::PositionAt(l.TimeToTarget, l, -9.81f);
        EXPECT_NEAR(glm::distance(end, c.target), 0.0f, 1e-3f);
    }
}

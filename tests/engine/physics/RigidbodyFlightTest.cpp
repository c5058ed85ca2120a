/*
 * Checks how a Rigidbody moves when nothing touches it, by comparing position and velocity after
 * fixed steps with closed formulas. Free flight has to follow the exact parabola whatever the
 * frame length; the other tests cover the change from kinematic to free, a transform moved from
 * outside, forces against impulses, and refused input. No sand is created, so the ball may fall
 * below y 0 without contact: the Serve case ends near y -13.4.
 */
#include "PhysicsTestScene.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

struct ArcCase {
    const char* name;
    glm::vec3 gravity;
    glm::vec3 start;
    glm::vec3 velocity;
    double frameSeconds; // frames of other lengths than the step still give whole steps
};

// GoogleTest finds this by argument type and prints the case name in failures instead of raw
// bytes.
void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeFlight : public ::testing::TestWithParam<ArcCase> {};

TEST_P(FreeFlight, StaysOnTheAnalyticParabolaForThreeSeconds) {
    const ArcCase& c = GetParam();
    Runtime rt;
    rt.Get<PhysicsSystem>().SetGravity(c.gravity);
    Object& ball = MakeBall(rt, c.start);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity(c.velocity);

    const std::uint64_t firstStep = rt.GetTime().FixedStepCount();
    double worst = 0.0;
    // Counts fixed steps, not frames: a frame of 1/60 s is shorter than the 0.02 s step and can
    // run none, while one of 0.05 s averages two and a half. The 150 steps make up the three
    // seconds.
    while (rt.GetTime().FixedStepCount() - firstStep < 150) {
        rt.Step(c.frameSeconds);
        double t = static_cast<double>(rt.GetTime().FixedStepCount() - firstStep) * Time::kFixedDeltaTime;
        glm::dvec3 expected =
            glm::dvec3(c.start) + glm::dvec3(c.velocity) * t + 0.5 * glm::dvec3(c.gravity) * t * t;
        // The limit below leaves room for rounding only. Updating the velocity first and then
        // moving by it would drift by g * dt * t / 2, here 9.81 * 0.02 * 3 / 2 = 0.29 m, so each
        // step needs its half a * dt * dt term.
        worst = std::max(worst, glm::length(glm::dvec3(ball.Position()) - expected));
        glm::dvec3 expectedVelocity = glm::dvec3(c.velocity) + glm::dvec3(c.gravity) * t;
        ASSERT_NEAR(body.Velocity().y, expectedVelocity.y, 1e-4) << "at t = " << t;
    }
    EXPECT_LT(worst, 1e-4) << "largest distance from the parabola, metres";
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, FreeFlight,
    ::testing::Values(
        ArcCase{"Serve", {0, -9.81f, 0}, {0, 1, -4}, {0, 9.8995f, 3.7794f}, 0.02},
        ArcCase{"SixtyHertzFrames", {0, -9.81f, 0}, {2, 2.5f, -7}, {-1.5f, 12.0f, 6.2f}, 1.0 / 60.0},
        ArcCase{"OtherGravity", {0, -9.8f, 0}, {0, 1, -4}, {0.4f, 9.8995f, 3.7794f}, 0.05}),
    [](const ::testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

TEST(Rigidbody, KinematicFollowsItsCarrierThenLaunchesWithTheGivenVelocity) {
    Runtime rt;
    Object& hand = rt.CreateObject("Hand");
    Object& ball = MakeBall(rt, {0, 2, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    ball.SetParent(&hand);
    ball.SetLocalPosition(glm::vec3(0.0f));
    for (int i = 0; i < 10; ++i) {
        hand.SetPosition({0.1f * static_cast<float>(i), 2.0f, -5.0f}); // the server walks
        rt.Step(0.02);
        EXPECT_EQ(ball.Position(), hand.Position()) << "gravity does not pull a kinematic ball";
    }

    ball.SetParent(nullptr);
    glm::vec3 start = ball.Position();
    const glm::vec3 v{0.0f, 8.0f, 5.0f};
    body.SetKinematic(false);
    body.SetVelocity(v);
    rt.Step(0.02);
    const float dt = 0.02f, g = -9.81f;
    glm::vec3 expected = start + v * dt + glm::vec3(0, 0.5f * g * dt * dt, 0);
    // From (0.9, 2, -5) the ball should reach about (0.9, 2.158, -4.9). Were the hand's 0.1 per
    // step carried over as 5 m/s, x would be 0.1 too far.
    EXPECT_NEAR(glm::length(ball.Position() - expected), 0.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, v.y + g * dt, 1e-5f);
    EXPECT_NEAR(body.Velocity().z, v.z, 1e-6f) << "the walk before the launch leaves no velocity behind";
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBody) {
    Runtime rt;
    Object& ball = MakeBall(rt, {0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    rt.Step(0.02);
    ball.SetPosition({10, 5, 0});
    rt.Step(0.02);
    // The step goes on from the new place with the old velocity: 10 + 1 * 0.02. A body that wrote
    // back a position of its own would end at 0.04.
    EXPECT_NEAR(ball.Position().x, 10.02f, 1e-5f);
}

TEST(Rigidbody, ForcesActOverOneStepAndImpulsesAtOnce) {
    Runtime rt;
    Object& ball = MakeBall(rt, {0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Has to come before the impulse, which becomes velocity at once: with the ball's own 0.27 kg,
    // 6 would give about 22 m/s.
    body.SetMass(2.0f);
    body.AddForce({4, 0, 0}, ForceMode::Force);   // 2 m/s² for one step
    body.AddForce({0, 0, 6}, ForceMode::Impulse); // 3 m/s at once
    EXPECT_NEAR(body.Velocity().z, 3.0f, 1e-6f);
    rt.Step(0.02);
    EXPECT_NEAR(body.Velocity().x, 0.04f, 1e-6f);
    EXPECT_NEAR(ball.Position().x, 0.5f * 2.0f * 0.02f * 0.02f, 1e-6f);
    rt.Step(0.02);
    EXPECT_NEAR(body.Velocity().x, 0.04f, 1e-6f) << "a force lasts one step";
}

TEST(Rigidbody, RefusesBadValuesAndKeepsFlying) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "ignored");
    Runtime rt;
    LogCapture log;
    Object& ball = MakeBall(rt, {0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    body.SetMass(-1.0f);
    body.SetMass(0.0f);
    body.SetVelocity({std::nanf(""), 0, 0});
    body.AddForce({0, INFINITY, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body.Mass(), 0.27f);
    EXPECT_EQ(body.Velocity(), glm::vec3(1, 0, 0));
    // One warning per refused call: two masses, the NaN velocity and the infinite impulse. The
    // valid velocity set earlier adds none.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
    // A refused impulse must not stay queued and spoil the next step.
    rt.Step(0.02);
    EXPECT_TRUE(std::isfinite(ball.Position().x));
}

} // namespace

/*
 * Plays small physics scenes and checks what contacts do to a ball: bouncing, resting, rebounding
 * from a net and being pushed by a kinematic athlete. Helpers build the sand, balls and athletes,
 * and the tests step the runtime and read position and velocity from the ball. Two further tests
 * cover the layer matrix and the world shape a collider remembers, and need no steps.
 */
#include "PhysicsTestScene.hpp"
#include "engine/physics/CapsuleCollider.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

TEST(Contact, BallBouncesLowerEachTimeThenRestsAndSleepsOnTheSand) {
    Runtime rt;
    MakeSand(rt, {0.6f, 0.5f});
    Object& ball = MakeBall(rt, {0, 2, 0}, {0.6f, 0.5f});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity({1.5f, 0, 0});

    std::vector<float> apexes;
    float previousVy = 0.0f;
    float lowest = 10.0f;
    int steps = 0;
    // Ends as soon as the ball sleeps; the limit of 1000 steps, 20 s of game time, keeps a ball
    // that never settles from hanging the test.
    for (; steps < 1000 && !body.IsSleeping(); ++steps) {
        rt.Step(0.02);
        float vy = body.Velocity().y;
        // A change from rising to not rising marks the top of a bounce. The first drop is not
        // counted, since the ball has not risen before it, so apexes[0] is the top of the first
        // rebound.
        if (previousVy > 0.0f && vy <= 0.0f) {
            apexes.push_back(ball.Position().y);
        }
        previousVy = vy;
        lowest = std::min(lowest, ball.Position().y);
    }
    ASSERT_TRUE(body.IsSleeping()) << "still moving after " << steps << " steps";
    ASSERT_GE(apexes.size(), 2u) << "it bounced";
    for (std::size_t i = 1; i < apexes.size(); ++i) {
        EXPECT_LT(apexes[i], apexes[i - 1]) << "bounce " << i << " is no lower than the one before";
    }
    EXPECT_LT(apexes[0], 2.0f);
    EXPECT_GT(lowest, kBallRadius - 0.01f) << "the ball sank into the sand";
    EXPECT_NEAR(ball.Position().y, kBallRadius, 2e-3f);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    float restX = ball.Position().x;
    EXPECT_GT(restX, 0.0f);
    // Sleeping must stop all drift, hence the exact comparison instead of a tolerance.
    rt.Step(0.5);
    EXPECT_EQ(ball.Position().x, restX) << "a sleeping ball stays put";
}

TEST(Contact, RestitutionDecidesTheReboundSpeed) {
    // Straight down at 5 m/s onto sand: it leaves at e × 5 m/s (the average of both surfaces).
    for (float e : {0.0f, 0.4f, 0.8f}) {
        Runtime rt;
        // Without gravity the ball hits at exactly 5 m/s and keeps its rebound speed, so the speed
        // read later is the one it left with.
        rt.Get<PhysicsSystem>().SetGravity(glm::vec3(0.0f));
        MakeSand(rt, {e, 0.5f});
        // Ball and sand share the same e, so their average is e too. The gap of 0.05 m takes 0.01
        // s at 5 m/s, which puts the hit well within the steps run below.
        Object& ball = MakeBall(rt, {0, kBallRadius + 0.05f, 0}, {e, 0.5f});
        auto& body = *ball.GetComponent<Rigidbody>();
        body.SetVelocity({0, -5, 0});
        RunSteps(rt, 3);
        EXPECT_NEAR(body.Velocity().y, 5.0f * e, 1e-4f) << "restitution " << e;
        EXPECT_GE(ball.Position().y, kBallRadius - 1e-5f);
    }
}

TEST(Contact, NetStopsTheBallAndSendsItBack) {
    Runtime rt;
    Object& net = rt.CreateObject("Net");
    net.SetPosition({0, 1.5f, 0});
    net.AddComponent<BoxCollider>(glm::vec3(8.0f, 1.0f, 0.05f)).SetMaterial({0.2f, 0.3f});
    Object& ball = MakeBall(rt, {0, 1.5f, -1}, {0.2f, 0.3f});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 6});
    RunSteps(rt, 30);
    // The net is 0.05 thick around z = 0, so its near face is at -0.025 and the ball's centre must
    // stay a further radius away.
    EXPECT_LT(ball.Position().z, -0.025f - kBallRadius + 1e-4f) << "passed through the net";
    // Both restitutions are 0.2, so 6 m/s comes back as 1.2 m/s the other way.
    EXPECT_NEAR(body.Velocity().z, -6.0f * 0.2f, 1e-4f);
}

TEST(Contact, KinematicAthleteWalksThroughTheBallUnlessItsLayersCollide) {
    // The first pass leaves the layer matrix at its default, under which athlete and ball do not
    // touch; the second switches the pair on.
    for (bool collide : {false, true}) {
        Runtime rt;
        auto& physics = rt.Get<PhysicsSystem>();
        if (collide) {
            physics.SetLayerCollision(kAthleteLayer, kBallLayer, true);
        }
        MakeSand(rt);
        Object& ball = MakeBall(rt, {0, kBallRadius, 0});
        auto& body = *ball.GetComponent<Rigidbody>();
        // The ball must be asleep before the athlete arrives, or its own settling could upset the
        // exact comparisons below.
        RunSteps(rt, 20);
        ASSERT_TRUE(body.IsSleeping());
        Object& athlete = MakeAthlete(rt, "Athlete", {0, 0, -2});
        // The walk goes from z = -2 to -2 + 0.07 × 59 = 2.13, right across the ball at z = 0.
        for (int i = 0; i < 60; ++i) {
            athlete.SetPosition({0, 0, -2.0f + 0.07f * static_cast<float>(i)}); // 3.5 m/s through the ball
            rt.Step(0.02);
        }
        if (collide) {
            EXPECT_GT(ball.Position().z, 0.3f) << "an allowed kinematic contact pushes the ball";
        } else {
            EXPECT_EQ(ball.Position(), glm::vec3(0, kBallRadius, 0));
            EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
        }
    }
}

TEST(PhysicsSystem, LayerMatrixIsSymmetricAndIgnoresLayersOutOfRange) {
    Runtime rt;
    auto& physics = rt.Get<PhysicsSystem>();
    EXPECT_FALSE(physics.GetLayerCollision(3, 4));
    physics.SetLayerCollision(3, 4, true);
    EXPECT_TRUE(physics.GetLayerCollision(4, 3));
    physics.SetLayerCollision(4, 3, false);
    EXPECT_FALSE(physics.GetLayerCollision(3, 4));
    // A write with layers out of range is ignored, and reading such a pair gives false.
    physics.SetLayerCollision(-1, 40, true);
    EXPECT_FALSE(physics.GetLayerCollision(-1, 40));
}

} // namespace

// Colliders remember their world shape between steps; a move of the object or a
// parent, and a change to the collider's own size, must each show at once.
TEST(Collider, RememberedShapeFollowsMovesAndSizeChanges) {
    Engine::Runtime rt;
    Engine::Object& rig = rt.CreateObject("Rig");
    Engine::Object& athlete = rig.CreateChild("Athlete");
    // The centre offset of 0.9 is half the height of 1.8, which puts the foot of the capsule at
    // the object's origin.
    auto& capsule = athlete.AddComponent<Engine::CapsuleCollider>(0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
    EXPECT_NEAR(capsule.CurrentShape().center.y, 0.9f, 1e-5f);
    // Moves the parent, not the collider's own object, so the remembered shape has to notice
    // changes further up the hierarchy.
    rig.SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(capsule.CurrentShape().center.x, 2.0f, 1e-5f) << "the parent moved";
    athlete.SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_NEAR(capsule.CurrentShape().radius, 0.6f, 1e-5f) << "scaled";
    // The field is written directly, with no setter to announce it. The new 0.1 times the scale of
    // 2 gives 0.2, just as 0.3 gave 0.6 before.
    capsule.radius = 0.1f;
    EXPECT_NEAR(capsule.CurrentShape().radius, 0.2f, 1e-5f) << "its own size edited";
    // The remembered shape must agree with what WorldShape returns after all the changes above.
    EXPECT_NEAR(capsule.CurrentShape().center.y, capsule.WorldShape().center.y, 1e-6f);
}

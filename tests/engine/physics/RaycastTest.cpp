/*
 * Casts rays into one fixed court and compares the hits with surface points worked out by hand.
 * The first test checks what a ray finds, the second what limits it: range, layer mask, triggers,
 * an origin inside a shape and a zero direction. Neither steps the Runtime, so the ball hangs at y
 * 1 despite gravity, and a query has to see colliders placed without a step in between.
 */
#include "PhysicsTestScene.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

constexpr int kNetLayer = 10;

struct RayScene {
    // Declared first: members initialise in order, and the ones below are built from it.
    Runtime rt;
    PhysicsSystem& physics = rt.Get<PhysicsSystem>();
    Object& sand = MakeSand(rt);
    Object& net = rt.CreateObject("Net");
    Object& ball = MakeBall(rt, {3, 1, 0});
    Object& athlete = MakeAthlete(rt, "Athlete", {-3, 0, -2});
    Object& circle = rt.CreateObject("Circle");
    RayScene() {
        net.SetLayer(kNetLayer);
        net.SetPosition({0, 1.5f, 0});
        // Spans x -4 to 4, y 1 to 2 and z -0.05 to 0.05. The ball at x 3 sticks out of it to z
        // -0.11, so a ray along +z meets the ball first.
        net.AddComponent<BoxCollider>(glm::vec3(8.0f, 1.0f, 0.1f));
        circle.SetPosition({0, 0, -5});
        circle.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    }
};

TEST(Raycast, FindsTheNearestSurfaceWithPointNormalAndDistance) {
    RayScene s;
    struct Case {
        const char* name;
        glm::vec3 origin, direction;
        const char* object;
        glm::vec3 point, normal;
    };
    for (const Case& c : {
             // The direction has length 2, yet the expected distance is 5: distance is measured in
             // world units, not in multiples of the direction.
             Case{"down onto sand", {1, 5, 2}, {0, -2, 0}, "Sand", {1, 0, 2}, {0, 1, 0}},
             Case{"into the net face", {0, 1.5f, -4}, {0, 0, 1}, "Net", {0, 1.5f, -0.05f}, {0, 0, -1}},
             Case{"down onto the net top", {2, 9, 0}, {0, -1, 0}, "Net", {2, 2, 0}, {0, 1, 0}},
             Case{"at the ball", {3, 1, -3}, {0, 0, 1}, "Ball", {3, 1, -kBallRadius}, {0, 0, -1}},
             Case{"at the athlete's side", {-6, 1, -2}, {1, 0, 0}, "Athlete", {-3.3f, 1, -2}, {-1, 0, 0}},
             Case{
                 "down on the athlete's head", {-3, 5, -2}, {0, -1, 0}, "Athlete", {-3, 1.8f, -2}, {0, 1, 0}},
         }) {
        auto hit = s.physics.Raycast(c.origin, c.direction);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider->Owner().Name(), c.object) << c.name;
        EXPECT_NEAR(glm::length(hit->point - c.point), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(hit->distance, glm::length(c.point - c.origin), 1e-4f) << c.name;
    }
}

TEST(Raycast, RespectsDistanceMaskTriggersAndStartingInside) {
    RayScene s;
    const glm::vec3 above{0, 1.5f, -4}, forward{0, 0, 1};
    EXPECT_FALSE(s.physics.Raycast(above, forward, 3.9f)) << "the net is 3.95 m away";
    EXPECT_TRUE(s.physics.Raycast(above, forward, 4.0f));
    auto missNet = s.physics.Raycast(above, forward, 100.0f, PhysicsSystem::kAllLayers & ~(1u << kNetLayer));
    EXPECT_FALSE(missNet) << "nothing else lies ahead once the net's layer is masked out";

    const glm::vec3 overCircle{0, 5, -5}, down{0, -1, 0};
    EXPECT_EQ(s.physics.Raycast(overCircle, down)->collider->Owner().Name(), "Sand");
    // The sphere's top is at y 1, so from y 5 it is 4 away and comes before the sand at 5.
    auto withTriggers = s.physics.Raycast(overCircle, down, 100.0f, PhysicsSystem::kAllLayers, true);
    EXPECT_EQ(withTriggers->collider->Owner().Name(), "Circle");
    EXPECT_NEAR(withTriggers->distance, 4.0f, 1e-4f);

    // This origin also lies on the net's lower face, y 1, so the net must not answer either.
    auto fromInsideBall = s.physics.Raycast({3, 1, 0}, {0, 0, 1});
    EXPECT_FALSE(fromInsideBall) << "a ray from inside the ball does not hit the ball";
    EXPECT_FALSE(s.physics.Raycast({0, 5, 0}, glm::vec3(0.0f))) << "no direction, no hit";
}

} // namespace

#include "engine/graphics/Camera.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

} // namespace

// Known pixels catch a mirrored axis or a horizontal/vertical fov mix-up that a
// round trip alone would not.
TEST(Camera, WorldToScreenPointPutsKnownPointsOnKnownPixels) {
    Runtime rt;
    rt.GetScreen() = {2000, 1000, 160.0f};
    Object& o = rt.CreateObject("Cam");
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = 90.0f; // tan(45°) = 1: one metre ahead spans half the height
    ASSERT_FLOAT_EQ(cam.Aspect(), 2.0f);

    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    } cases[] = {
        {{0, 0, 5}, {1000, 500, 5}},     // straight ahead: centre
        {{0, 1, 1}, {1000, 1000, 1}},    // top edge
        {{0, -0.5f, 2}, {1000, 375, 2}}, // below centre
        {{2, 0, 1}, {2000, 500, 1}},     // right edge: +x is right
        {{-2, 0, 2}, {500, 500, 2}},     // left half
    };
    for (const Case& c : cases) {
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 1e-2f, "unrotated camera");
    }

    // Turned to look along +x, the camera sees +z on its left.
    o.SetPosition({10, 0, 0});
    o.SetRotation(Math::LookRotation({1, 0, 0}));
    ExpectNear(cam.WorldToScreenPoint({12, 0, 2}), {500, 500, 2}, 1e-2f, "turned camera");
    EXPECT_LT(cam.WorldToScreenPoint({8, 0, 0}).z, 0.0f) << "behind the camera";
}

TEST(Camera, ScreenPointToRayRoundTripsWithWorldToScreenPoint) {
    Runtime rt;
    rt.GetScreen() = {1080, 1920, 160.0f};
    Object& o = rt.CreateObject("Cam");
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = 50.0f;
    struct Pose {
        glm::vec3 position;
        glm::vec3 lookAt;
    } poses[] = {
        {{0, 8, -14}, {0, 0, 0}}, {{5, 3, 2}, {-2, 0, 6}}, {{0, 20, 0.1f}, {0, 0, 0}}, // nearly straight down
    };
    glm::vec2 pixels[] = {{0, 0}, {540, 960}, {1079, 17}, {300, 1800}};
    for (const Pose& p : poses) {
        o.SetPosition(p.position);
        o.LookAt(p.lookAt);
        for (glm::vec2 px : pixels) {
            Ray ray = cam.ScreenPointToRay(px);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            glm::vec3 world = ray.GetPoint(7.5f);
            glm::vec3 back = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, px.x, 0.05f);
            EXPECT_NEAR(back.y, px.y, 0.05f);
            // ScreenToWorldPoint at that depth lands on the same ray point.
            ExpectNear(cam.ScreenToWorldPoint(back), world, 1e-3f, "screen to world");
        }
        // The ray starts on the near plane.
        Ray centre = cam.ScreenPointToRay({540, 960});
        EXPECT_NEAR(glm::dot(centre.origin - o.Position(), o.Forward()), cam.nearClip, 1e-4f);
    }
}

TEST(Camera, MatricesAgreeWithTheOpenGlConvention) {
    Runtime rt;
    rt.GetScreen() = {1000, 1000, 160.0f};
    Object& o = rt.CreateObject("Cam");
    o.SetPosition({1, 2, 3});
    auto& cam = o.AddComponent<Camera>();
    cam.nearClip = 1.0f;
    cam.farClip = 100.0f;
    // In view space the camera looks down -z.
    glm::vec4 ahead = cam.ViewMatrix() * glm::vec4(1, 2, 13, 1);
    EXPECT_NEAR(ahead.z, -10.0f, 1e-4f);
    // Near and far planes map to depth -1 and +1.
    glm::vec4 nearClip = cam.ViewProjectionMatrix() * glm::vec4(1, 2, 4, 1);
    glm::vec4 farClip = cam.ViewProjectionMatrix() * glm::vec4(1, 2, 103, 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-4f);
    // Scale on the camera object does not distort the view.
    o.SetLocalScale({3, 3, 3});
    glm::vec4 scaled = cam.ViewMatrix() * glm::vec4(1, 2, 13, 1);
    EXPECT_NEAR(scaled.z, -10.0f, 1e-4f);
}

TEST(Camera, EmptyScreenDoesNotDivideByZero) {
    Runtime rt;
    rt.GetScreen() = {0, 0, 160.0f};
    auto& cam = rt.CreateObject("Cam").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam.Aspect(), 1.0f);
    Ray r = cam.ScreenPointToRay({10, 10});
    EXPECT_FALSE(std::isnan(r.direction.x));
    glm::vec3 s = cam.WorldToScreenPoint({0, 0, 5});
    EXPECT_FALSE(std::isnan(s.x));
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::Main(rt), nullptr);
    auto& first = rt.CreateObject("A").AddComponent<Camera>();
    Object& taggedObject = rt.CreateObject("B");
    taggedObject.SetTag("MainCamera");
    auto& tagged = taggedObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(rt), &tagged);
    EXPECT_EQ(Camera::Main(), &tagged) << "the current runtime";

    taggedObject.SetActive(false);
    EXPECT_EQ(Camera::Main(rt), &first) << "an inactive tagged camera falls back to the first";
    taggedObject.SetActive(true);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(rt), &first) << "a disabled one too";
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(rt), nullptr);
}

// The answer is remembered between hierarchy changes, so changes that do not
// move the hierarchy (tags, enabling) and a fresh runtime must still be seen.
TEST(Camera, MainFollowsChangesBetweenLookups) {
    {
        Runtime rt;
        auto& a = rt.CreateObject("A").AddComponent<Camera>();
        auto& b = rt.CreateObject("B").AddComponent<Camera>();
        EXPECT_EQ(Camera::Main(rt), &a);
        b.Owner().SetTag("MainCamera");
        EXPECT_EQ(Camera::Main(rt), &b) << "a tag set after the last lookup";
        b.SetEnabled(false);
        EXPECT_EQ(Camera::Main(rt), &a);
        b.SetEnabled(true);
        Object::Destroy(&b.Owner());
        rt.Step(0.0);
        EXPECT_EQ(Camera::Main(rt), &a) << "a destroyed camera is never returned";
        auto& c = rt.CreateObject("C").AddComponent<Camera>();
        c.Owner().SetTag("MainCamera");
        EXPECT_EQ(Camera::Main(rt), &c) << "a camera added since";
    }
    Runtime next;
    EXPECT_EQ(Camera::Main(next), nullptr) << "nothing carries over to another runtime";
}

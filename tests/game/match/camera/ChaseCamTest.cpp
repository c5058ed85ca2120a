// The chase camera: its follow, its look and roll, its shake and its modes,
// on a bare runtime with a few empty objects.

#include "game/match/camera/ChaseCam.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Vond::Utility::ChaseCam;

constexpr double kFrame = 1.0 / 60.0;

// Builds the scene for each test from plain objects in one seeded runtime. The references handed
// out point to objects the runtime holds, so they are valid only until the object is destroyed.
struct ChaseCamTest : ::testing::Test {
    explicit ChaseCamTest(std::uint32_t seed = 7) : rt(seed) {}
    Engine::Object& Point(const char* name, glm::vec3 at) {
        Engine::Object& o = rt.CreateObject(name);
        o.SetPosition(at);
        return o;
    }
    ChaseCam& Camera(std::vector<Engine::Object*> placements) {
        Engine::Object& o = rt.CreateObject("ChaseCamera");
        auto& cam = o.AddComponent<ChaseCam>();
        // The order of the placements matters: a camera mode is an index into MoveTo, and mode 0
        // is followed until another is set.
        for (Engine::Object* p : placements) {
            cam.MoveTo.emplace_back(p);
        }
        return cam;
    }
    Engine::Runtime rt;
};

TEST_F(ChaseCamTest, TheFollowClosesInOnThePlacementWithoutPassingIt) {
    Engine::Object& placement = Point("Placement", {10.0f, 4.0f, -2.0f});
    ChaseCam& cam = Camera({&placement});
    const glm::vec3 target = placement.Position();
    glm::vec3 last = cam.Owner().Position();
    // 240 frames are 4 s, eight times the default ChaseTime of 0.5 s, which is ample for the
    // follow to settle within a centimetre.
    for (int frame = 0; frame < 240; ++frame) {
        rt.Step(kFrame);
        const glm::vec3 now = cam.Owner().Position();
        for (int axis = 0; axis < 3; ++axis) {
            // Gaps to the placement before and after the step, one axis at a time. A change of
            // sign would mean the camera passed it; a gap of exactly 0 gives a product of 0 and is
            // accepted.
            const float before = target[axis] - last[axis];
            const float after = target[axis] - now[axis];
            // Never beyond the placement, never backwards.
            EXPECT_GE(after * before, 0.0f) << "frame " << frame << " axis " << axis;
            EXPECT_LE(std::abs(after), std::abs(before) + 1e-6f) << "frame " << frame << " axis " << axis;
        }
        if (frame == 29) { // one smooth time: well on the way, not there
            EXPECT_GT(glm::length(target - now), 1.0f);
            EXPECT_LT(glm::length(target - now), 6.0f);
        }
        last = now;
    }
    EXPECT_LT(glm::length(target - last), 0.01f);
}

TEST_F(ChaseCamTest, OnlyACameraModeWithAPlacementIsTaken) {
    Engine::Object& first = Point("First", {0.0f, 2.0f, -5.0f});
    Engine::Object& second = Point("Second", {4.0f, 6.0f, -9.0f});
    ChaseCam& cam = Camera({&first, &second});
    cam.SetCameraMode(1);
    // With two placements the valid modes are 0 and 1, so 2 is the first index past the end. A
    // refused mode leaves the current one in place and does not fall back to 0.
    for (int bad : {2, 7, -1}) {
        SCOPED_TRACE(bad);
        cam.SetCameraMode(bad);
        EXPECT_EQ(cam.CameraMode(), 1);
    }
    for (int frame = 0; frame < 240; ++frame) {
        rt.Step(kFrame);
    }
    EXPECT_LT(glm::length(cam.Owner().Position() - second.Position()), 0.01f);
}

TEST_F(ChaseCamTest, ItLooksAtItsTargetAndRollsWithTheRollTarget) {
    Engine::Object& placement = Point("Placement", {0.0f, 5.0f, -10.0f});
    Engine::Object& subject = Point("Subject", {1.0f, 1.0f, 3.0f});
    Engine::Object& roll = Point("Roll", {0.0f, 0.0f, 0.0f});
    roll.SetRotation(Engine::Math::Euler(0.0f, 0.0f, 30.0f)); // banked 30 degrees about z
    ChaseCam& cam = Camera({&placement});
    // Starting on the placement leaves the follow nothing to do, so only the look and the roll
    // change.
    cam.Owner().SetPosition(placement.Position());
    cam.LookAt.Reset(&subject);
    cam.RollTo.Reset(&roll);
    rt.Step(kFrame);
    const float firstRoll = Engine::Math::Angle(cam.Owner().Up(), roll.Up());
    for (int frame = 0; frame < 240; ++frame) {
        rt.Step(kFrame);
        const glm::vec3 toSubject = Engine::Math::Normalize(subject.Position() - cam.Owner().Position());
        ASSERT_NEAR(Engine::Math::Angle(cam.Owner().Forward(), toSubject), 0.0f, 0.05f) << "frame " << frame;
    }
    // The up comes round to the roll target's as far as looking at the subject allows.
    const glm::vec3 forward = cam.Owner().Forward();
    // The camera's up is at right angles to its forward, while the roll target's up is not,
    // because the camera looks down at the subject. Taking out the part along forward leaves the
    // closest up that the camera can reach.
    const glm::vec3 wanted = Engine::Math::Normalize(roll.Up() - forward * glm::dot(roll.Up(), forward));
    EXPECT_GT(firstRoll, 10.0f);
    EXPECT_LT(Engine::Math::Angle(cam.Owner().Up(), wanted), 0.5f);
}

TEST_F(ChaseCamTest, AShakeJittersAroundItsSpotThenTheFollowTakesOver) {
    Engine::Object& placement = Point("Placement", {2.0f, 3.0f, -6.0f});
    ChaseCam& cam = Camera({&placement});
    // A gap of a metre tells a shake around the camera's own spot from one around the placement
    // itself.
    cam.Owner().SetPosition(placement.Position() + glm::vec3(0.0f, 0.0f, -1.0f)); // a metre short of it
    rt.Step(kFrame);
    cam.Shake();
    const glm::vec3 spot = cam.Owner().Position(); // the place beside the placement the shake keeps
    std::vector<glm::vec3> shaken;
    int frames = 0;
    // The limit of 100 frames keeps a shake that does not end from hanging the test.
    while (cam.Shaking() && frames < 100) {
        rt.Step(kFrame);
        shaken.push_back(cam.Owner().Position());
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1) << "0.5 s of shake at 60 frames a second";
    float spread = 0.0f;
    for (std::size_t i = 0; i < shaken.size(); ++i) {
        // Every frame within the shake's radius of the same spot: a shake does not wander.
        EXPECT_LE(glm::length(shaken[i] - spot), cam.ShakeAmount + 1e-4f) << "frame " << i;
        if (i > 0) {
            // The largest jump between two neighbouring frames. A camera that merely stood still
            // would pass the radius check above but not this one.
            spread = std::max(spread, glm::length(shaken[i] - shaken[i - 1]));
        }
    }
    EXPECT_GT(spread, 0.05f) << "it does jitter";

    for (int frame = 0; frame < 240; ++frame) {
        rt.Step(kFrame);
    }
    EXPECT_LT(glm::length(cam.Owner().Position() - placement.Position()), 0.01f) << "following again";

    // A faster decrease ends it sooner; a moving placement takes the shaking camera along.
    cam.DecreaseFactor = 2.0f;
    cam.Shake();
    // Moved only after the shake has begun, so the gap it keeps is the tiny one from before and
    // the camera must jump the 5 m along with the placement. The extra 0.02 in the check covers
    // that leftover gap.
    placement.SetPosition(placement.Position() + glm::vec3(5.0f, 0.0f, 0.0f));
    frames = 0;
    while (cam.Shaking() && frames < 100) {
        rt.Step(kFrame);
        EXPECT_LE(glm::length(cam.Owner().Position() - placement.Position()), cam.ShakeAmount + 0.02f);
        ++frames;
    }
    EXPECT_NEAR(frames, 15, 1);
}

TEST(ChaseCam, TheShakeDrawsFromTheRuntimesSeededSource) {
    // Each call builds its own runtime, so the random numbers start afresh from the seed. The
    // position is returned by value and outlives that runtime. The camera has no placement here,
    // so the follow does not come into it.
    auto jitter = [](std::uint32_t seed) {
        Engine::Runtime rt(seed);
        auto& cam = rt.CreateObject("ChaseCamera").AddComponent<ChaseCam>();
        cam.Shake();
        rt.Step(kFrame);
        return cam.Owner().Position();
    };
    EXPECT_EQ(jitter(3), jitter(3));
    EXPECT_NE(jitter(3), jitter(4));
}

TEST_F(ChaseCamTest, HeldBackTheFollowIsFourTimesSlowerUntilReleased) {
    // Measures the distance left after 0.5 s of following from a fresh camera. Held back,
    // ChaseTime is 4 * 0.5 = 2 s, so far more of the 8 m remains.
    auto remaining = [&](bool heldBack) {
        Engine::Object& placement = Point("Placement", {0.0f, 0.0f, 8.0f});
        ChaseCam& cam = Camera({&placement});
        if (heldBack) {
            cam.DisableRotation();
        }
        EXPECT_FLOAT_EQ(cam.ChaseTime, heldBack ? 2.0f : 0.5f);
        for (int frame = 0; frame < 30; ++frame) {
            rt.Step(kFrame);
        }
        const float left = glm::length(placement.Position() - cam.Owner().Position());
        // Also called when the camera was not held back: releasing must bring ChaseTime to 0.5,
        // not divide it by four again.
        cam.EnableRotation();
        EXPECT_FLOAT_EQ(cam.ChaseTime, 0.5f);
        // Clears both objects away and steps once more, so the next measurement does not share the
        // runtime with this one's camera.
        Engine::Object::Destroy(&cam.Owner());
        Engine::Object::Destroy(&placement);
        rt.Step(kFrame);
        return left;
    };
    // C++ does not fix which of the two calls runs first; since each clears up after itself,
    // either order gives the same result.
    EXPECT_GT(remaining(true), 2.0f * remaining(false));
}

} // namespace

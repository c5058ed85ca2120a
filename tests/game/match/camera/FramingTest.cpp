// Every camera mode, in the match view and in the serve view, keeps the whole
// enemy half and the ball's highest points on a 9:16 portrait screen.

#include "content/match/detail/MatchCameraRig.hpp"
#include "content/models/Court.hpp"
#include "game/match/camera/CameraModeSetting.hpp"
#include "tests/game/match/camera/CameraFixture.hpp"

#include <vector>

using Vond::EventTypes;
using Vond::Dunewave::ChangeCameraMode;

namespace CameraTest {
namespace {

struct FramingTest : CameraFixture {
    // Inside the screen with a small margin, in front of the camera.
    static bool OnScreen(const Engine::Camera& camera, glm::vec3 world) {
        const glm::vec4 clip = camera.ViewProjectionMatrix() * glm::vec4(world, 1.0f);
        if (clip.w <= 0.0f) {
            return false;
        }
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return std::abs(ndc.x) <= 0.97f && std::abs(ndc.y) <= 0.97f;
    }
    void ExpectFramed(const std::vector<glm::vec3>& points) {
        Engine::Camera& camera = *MainCamera().GetComponent<Engine::Camera>();
        camera.aspectOverride = 9.0f / 16.0f;
        for (glm::vec3 p : points) {
            EXPECT_TRUE(OnScreen(camera, p)) << "point " << p.x << ", " << p.y << ", " << p.z;
        }
    }
};

constexpr float kX = Vond::Content::CourtSize::kHalfWidth;
constexpr float kZ = Vond::Content::CourtSize::kHalfLength;

// The enemy half's four corners, and where rallies peak: sets and passes rise
// about 5 to 6 m above a hit point near 1 m, over either half.
const std::vector<glm::vec3> kMatchPoints = {
    {-kX, 0.0f, 0.0f},   {kX, 0.0f, 0.0f},   {-kX, 0.0f, kZ},     {kX, 0.0f, kZ},     {-2.0f, 7.0f, -2.0f},
    {2.0f, 7.0f, -2.0f}, {0.0f, 7.0f, 0.0f}, {-2.0f, 7.0f, 3.0f}, {2.0f, 7.0f, 3.0f},
};
// Aiming a serve: the enemy half and the top of the serve arc.
const std::vector<glm::vec3> kServePoints = {
    {-kX, 0.0f, 0.0f}, {kX, 0.0f, 0.0f},    {-kX, 0.0f, kZ},
    {kX, 0.0f, kZ},    {0.0f, 6.0f, -1.5f}, {0.0f, 5.5f, 1.0f},
};
// The ball at the strike from the outer serving spots (the server at x = -1.6
// or 1.6): kept in the default mode's serve view, whose lens is mode 0's.
// Close, Low and Corner cut it off at the side.
const std::vector<glm::vec3> kStrikePoints = {{-1.6f, 2.9f, -6.7f}, {1.6f, 2.9f, -6.7f}};

TEST_F(FramingTest, EveryModeFramesTheEnemyHalfAndTheApex) {
    for (int mode = 0; mode < CameraModeSetting::kModeCount; ++mode) {
        SCOPED_TRACE(Vond::Content::kCameraModes[static_cast<std::size_t>(mode)].Label);
        CameraModeSetting::Write(mode);
        ChangeCameraMode::Instance()->ChangeCamera();
        W().Frames(70); // past the brain's blend
        ExpectFramed(kMatchPoints);

        Raise(EventTypes::PlayerGoingToUseService);
        W().Frames(70);
        ExpectFramed(kServePoints);
        if (mode == 0) {
            ExpectFramed(kStrikePoints);
        }
        Raise(EventTypes::PlayerShotService);
        W().Frames(70);
    }
}

} // namespace
} // namespace CameraTest

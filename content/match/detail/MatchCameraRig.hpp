#pragma once
// The match's camera rig and serve arc, as the level places them.
//
// The rig ("CameraRig") carries one virtual camera per camera mode; the
// camera controller moves the whole rig between the match placement and the
// serve placement, so every mode gets its own serve view. "Main Camera" gets
// the brain that follows the live mode's camera and takes the shakes.

#include <array>
#include <glm/vec3.hpp>

namespace Engine {
class Object;
class Scene;
} // namespace Engine
namespace Vond::Dunewave {
class CameraMaster;
class MatchCameraController;
class ShakeController;
} // namespace Vond::Dunewave

namespace Vond::Content {

struct CameraModeView {
    const char* Label;
    glm::vec3 Position; // metres, in the rig's own space
    glm::vec3 LookAt;
    float FieldOfView; // vertical degrees, for a 9:16 screen
};

// The poses of the modes on the rig. Mode 0 is the preview's match view; the
// others trade closeness for overview. The rig's two placements are the moves
// that take mode 0 to the match view and to the serve view below, and they
// carry the other modes along.
inline constexpr std::array<CameraModeView, 6> kCameraModes{{
    {"Classic", {0.0f, 9.0f, -15.0f}, {0.0f, 0.8f, 3.0f}, 56.0f},
    {"Close", {0.0f, 7.5f, -12.5f}, {0.0f, 1.2f, 3.0f}, 60.0f},
    {"High", {0.0f, 13.0f, -13.5f}, {0.0f, 0.5f, 2.5f}, 58.0f},
    {"Wide", {0.0f, 9.5f, -17.0f}, {0.0f, 1.0f, 3.0f}, 58.0f},
    {"Low", {0.0f, 5.5f, -14.5f}, {0.0f, 2.2f, 3.5f}, 60.0f},
    {"Corner", {-3.5f, 9.0f, -14.5f}, {0.8f, 1.0f, 3.0f}, 62.0f},
}};

// The match view of mode 0, where rallies are filmed from: high behind the
// player's half, looking down steeply enough that a ball dropping just beyond
// the net or just in front of an athlete stays in sight. From the preview's
// lower view the net and the player's own pair hid the ball in about 3 % of
// the frames of play (bench/camera), from this one in under 1 %. The price is
// the horizon: the sky is above the picture and only a strip of sea shows.
inline constexpr glm::vec3 kMatchViewPosition{0.0f, 12.5f, -10.0f};
inline constexpr glm::vec3 kMatchViewLookAt{0.0f, 0.0f, 2.8f};

// The serve view of mode 0: lower and closer behind the server (who stands at
// z = -7.3), still looking over the net at the whole enemy half. The rig's
// serve placement is the move that takes mode 0's match view here.
inline constexpr glm::vec3 kServeViewPosition{-2.2f, 6.4f, -14.0f};
inline constexpr glm::vec3 kServeViewLookAt{0.6f, 0.0f, 0.5f};

void BuildCameraRig(Engine::Scene& scene, Engine::Object& mainCamera,
                    Vond::Dunewave::MatchCameraController& controller, Vond::Dunewave::CameraMaster& master,
                    Vond::Dunewave::ShakeController& shake);

// "BallTrajectory": the line, the three arc markers (the end one a ring on the
// sand) and the first dot with the template of its copies.
void BuildBallTrajectory(Engine::Scene& scene);

} // namespace Vond::Content

#pragma once
// Moves the camera rig between its two placements: the serve view while a
// server of the player's side walks up and aims, the match view from the
// player's serve strike on. Each move starts from wherever the rig is, so a
// new one cuts a running one short. Enemy serves leave the rig alone.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <vector>

namespace Vond::Dunewave {

struct MatchCameraData;

class MatchCameraController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Object> CameraParent;
    // Their local position and rotation are the placements of cameraParent.
    Engine::Ref<Engine::Object> MatchCameraInfo;
    Engine::Ref<Engine::Object> ServeCameraInfo;

    void Initialize();
    // Moves advance every frame.
    void SetServicesCamera();
    // Moves advance in the physics step.
    void SetMatchCamera();
    bool IsMoving() const { return positionTween.IsActive() || rotationTween.IsActive(); }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void MoveTo(const Engine::Object& placement, float seconds, Engine::Ease ease, bool fixedStep);
    const MatchCameraData* Timing() const;

    Engine::Tween positionTween;
    Engine::Tween rotationTween;
};

} // namespace Vond::Dunewave

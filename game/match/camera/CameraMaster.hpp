#pragma once
// The camera director of the match: the named camera states, the framings its
// current camera can blend to, and the current camera's noise and field of
// view. A ball contact asks it for the match view; that makes the state's
// camera the current one (the one the operations below act on) but switches
// nothing on screen, so the rig and the camera mode keep their say.

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/camera/CameraState.hpp"
#include "game/match/camera/CameraStates.hpp"
#include "game/match/camera/FramingTransposerData.hpp"

#include <vector>

namespace Engine {
class Animator;
}

namespace Vond::Dunewave {

class CameraMaster : public Engine::Behaviour {
public:
    std::vector<CameraState> Cameras;
    std::vector<FramingTransposerData> TransposerDatas;
    int CurrentTransposer = -1;

    // Takes this object's animation controller (if any) and initialises every
    // state in order; a state with a bad name is logged and left out.
    void Initialize();
    void SetCamera(CameraStates state, bool closeLastCamera);
    CameraStates LastState() const { return lastState; }
    int Requests() const { return requests; }

    Engine::VirtualCamera* CurrentCamera() const { return currentCamera.Get(); }
    void SetCurrentCamera(Engine::VirtualCamera* camera) { currentCamera.Reset(camera); }

    void SetFollow(Engine::Object* target);
    void SetLookAt(Engine::Object* target);
    // At once (ending a running noise tween); a step toward it by
    // clamp(frame time × speed, 0, 1); or a tween over `duration` seconds.
    void SetNoiseAmplitude(float amplitude);
    void SetNoiseAmplitude(float amplitude, float speed);
    void SetNoiseAmplitude(float amplitude, float duration, Engine::Ease ease);
    // The same three forms for the field of view, in degrees.
    void SetFov(float fov);
    void SetFov(float fov, float speed);
    void SetFov(float fov, float duration, Engine::Ease ease);
    void JumpFov();
    void LandingFov();
    // Blends the current camera to transposerDatas[state]; out of range does nothing.
    void SetTransposerData(int state);
    void SetDistance(float distance);

private:
    // A camera setting the three forms above drive (noise gain, field of view).
    using CameraValue = float Engine::VirtualCamera::*;
    void SetAtOnce(Engine::Tween& tween, CameraValue value, float to);
    void StepToward(CameraValue value, float to, float speed);
    void TweenTo(Engine::Tween& tween, CameraValue value, float to, float duration, Engine::Ease ease);

    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::VirtualCamera> currentCamera;
    Engine::Tween fovTween;
    Engine::Tween noiseTween;
    CameraStates lastState = CameraStates::MatchCam;
    int requests = 0;
};

} // namespace Vond::Dunewave

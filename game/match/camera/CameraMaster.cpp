/*
 * Keeps one virtual camera as current and applies every follow, look-at, noise, field of view and
 * framing change to it. SetCamera or SetCurrentCamera has to supply that camera first; until then
 * those calls leave no visible effect. Noise and field of view each own a tween, and each framing
 * record owns its sequence, so a new blend ends the one it replaces. A blend stays with the camera
 * it began on, even when another becomes current.
 */
#include "game/match/camera/CameraMaster.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vond::Dunewave {

using Engine::Tweens;

void CameraMaster::Initialize() {
    animator.Reset(Owner().GetComponent<Engine::Animator>());
    // All states add their bus registrations to the one list owned here, so these last as long as
    // this object.
    for (CameraState& state : Cameras) {
        state.Initialize(listeners);
    }
}

void CameraMaster::SetCamera(CameraStates state, bool closeLastCamera) {
    // The request is recorded before the search, so LastState and Requests change even when no
    // record matches.
    lastState = state;
    ++requests;
    for (const CameraState& record : Cameras) {
        // A record whose State is unset is matched by parsing its name instead.
        const bool match = record.State ? *record.State == state : ParseCameraState(record.Name) == state;
        // A matching record without a camera is passed over, so a later record for the same state
        // can still supply one.
        if (match && record.Camera) {
            // Without closeLastCamera an existing current camera is kept; the new one is taken
            // only when there is none. The search ends at this record either way.
            if (closeLastCamera || !currentCamera) {
                currentCamera = record.Camera;
            }
            return;
        }
    }
}

void CameraMaster::SetFollow(Engine::Object* target) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->follow.Reset(target);
    }
}

void CameraMaster::SetLookAt(Engine::Object* target) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->lookAt.Reset(target);
    }
}

void CameraMaster::SetNoiseAmplitude(float amplitude) {
    SetAtOnce(noiseTween, &Engine::VirtualCamera::noiseAmplitudeGain, amplitude);
}

void CameraMaster::SetNoiseAmplitude(float amplitude, float speed) {
    StepToward(&Engine::VirtualCamera::noiseAmplitudeGain, amplitude, speed);
}

void CameraMaster::SetNoiseAmplitude(float amplitude, float duration, Engine::Ease ease) {
    TweenTo(noiseTween, &Engine::VirtualCamera::noiseAmplitudeGain, amplitude, duration, ease);
}

void CameraMaster::SetFov(float fov) {
    SetAtOnce(fovTween, &Engine::VirtualCamera::fieldOfView, fov);
}

void CameraMaster::SetFov(float fov, float speed) {
    StepToward(&Engine::VirtualCamera::fieldOfView, fov, speed);
}

void CameraMaster::SetFov(float fov, float duration, Engine::Ease ease) {
    TweenTo(fovTween, &Engine::VirtualCamera::fieldOfView, fov, duration, ease);
}

void CameraMaster::SetAtOnce(Engine::Tween& tween, CameraValue value, float to) {
    // A tween left running would overwrite the value on its next update.
    tween.Kill();
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->*value = to;
    }
}

void CameraMaster::StepToward(CameraValue value, float to, float speed) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        // Covers a share of the remaining gap, so it has to be called every frame to arrive. At
        // speed 5 and a 0.02 s frame t is 0.1, taking a field of view of 60 toward 40 to 58. The
        // clamp stops a long frame from overshooting.
        const float t = Engine::Math::Clamp(GetRuntime().GetTime().DeltaTime() * speed, 0.0f, 1.0f);
        camera->*value = Engine::Math::Lerp(camera->*value, to, t);
    }
}

void CameraMaster::TweenTo(Engine::Tween& tween, CameraValue value, float to, float duration,
                           Engine::Ease ease) {
    // The old tween ends even when there is no current camera to start a new one on.
    tween.Kill();
    Engine::VirtualCamera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    // The callbacks hold this Ref, not currentCamera, so a later SetCamera does not redirect the
    // tween, and a destroyed camera is skipped.
    Engine::Ref<Engine::VirtualCamera> target(camera);
    tween = Tweens::Float(
                GetRuntime(), [target, value] { return target ? target.Get()->*value : 0.0f; },
                [target, value](float v) {
                    if (target) {
                        target.Get()->*value = v;
                    }
                },
                to, duration)
                .SetEase(ease)
                .LinkTo(camera->Owner());
}

void CameraMaster::JumpFov() {
    // The animator is optional: without one, or before Initialize, this does nothing.
    if (Engine::Animator* a = animator.Get()) {
        a->Play("JumpFov");
    }
}

void CameraMaster::LandingFov() {
    if (Engine::Animator* a = animator.Get()) {
        a->Play("LandingFov");
    }
}

void CameraMaster::SetTransposerData(int state) {
    if (state < 0 || state >= static_cast<int>(TransposerDatas.size())) {
        return;
    }
    // The index starts at -1 and is public, as is the list, so it is checked before use. Asking
    // for the running framing again also passes here, ending its sequence and restarting it from
    // the camera's present pose.
    if (CurrentTransposer >= 0 && CurrentTransposer < static_cast<int>(TransposerDatas.size())) {
        TransposerDatas[static_cast<std::size_t>(CurrentTransposer)].Sequence.Kill();
    }
    CurrentTransposer = state;
    Engine::VirtualCamera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    FramingTransposerData& data = TransposerDatas[static_cast<std::size_t>(state)];
    Engine::Ref<Engine::VirtualCamera> target(camera);
    // Start and end values are copied once, so the blend begins where the camera stands now and
    // does not depend on the record afterwards.
    const glm::vec3 fromOffset = camera->trackedObjectOffset;
    const float fromDistance = camera->cameraDistance;
    const glm::vec3 toOffset = data.Offset;
    const float toDistance = data.Distance;
    Engine::Runtime& runtime = GetRuntime();
    data.Sequence = Tweens::Sequence(runtime);
    data.Sequence.Append(Tweens::Rotate(camera->Owner(), data.Rotation, data.Duration).SetEase(data.Ease))
        .Join(Tweens::Float(runtime, 0.0f, 1.0f, data.Duration,
                            [target, fromOffset, fromDistance, toOffset, toDistance](float t) {
                                if (target) {
                                    target->trackedObjectOffset = Engine::Math::Lerp(fromOffset, toOffset, t);
                                    target->cameraDistance = Engine::Math::Lerp(fromDistance, toDistance, t);
                                }
                            })
                  .SetEase(data.Ease)
                  .LinkTo(camera->Owner()));
}

void CameraMaster::SetDistance(float distance) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->cameraDistance = distance;
    }
}

} // namespace Vond::Dunewave

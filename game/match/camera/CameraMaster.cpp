#include "game/match/camera/CameraMaster.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vond::Dunewave {

using Engine::Tweens;

void CameraMaster::Initialize() {
    animator.Reset(Owner().GetComponent<Engine::Animator>());
    for (CameraState& state : Cameras) {
        state.Initialize(*this);
    }
}

void CameraMaster::SetCamera(CameraStates state, bool closeLastCamera) {
    lastState = state;
    ++requests;
    for (const CameraState& record : Cameras) {
        const bool match = record.State ? *record.State == state : ParseCameraState(record.Name) == state;
        if (match && record.Camera) {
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
    noiseTween.Kill();
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->noiseAmplitudeGain = amplitude;
    }
}

void CameraMaster::SetNoiseAmplitude(float amplitude, float speed) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        const float t = Engine::Math::Clamp(GetRuntime().GetTime().DeltaTime() * speed, 0.0f, 1.0f);
        camera->noiseAmplitudeGain = Engine::Math::Lerp(camera->noiseAmplitudeGain, amplitude, t);
    }
}

void CameraMaster::SetNoiseAmplitude(float amplitude, float duration, Engine::Ease ease) {
    noiseTween.Kill();
    Engine::VirtualCamera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    Engine::Ref<Engine::VirtualCamera> target(camera);
    noiseTween = Tweens::Float(
                     GetRuntime(), [target] { return target ? target->noiseAmplitudeGain : 0.0f; },
                     [target](float v) {
                         if (target) {
                             target->noiseAmplitudeGain = v;
                         }
                     },
                     amplitude, duration)
                     .SetEase(ease)
                     .LinkTo(camera->Owner());
}

void CameraMaster::SetFov(float fov) {
    fovTween.Kill();
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->fieldOfView = fov;
    }
}

void CameraMaster::SetFov(float fov, float speed) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        const float t = Engine::Math::Clamp(GetRuntime().GetTime().DeltaTime() * speed, 0.0f, 1.0f);
        camera->fieldOfView = Engine::Math::Lerp(camera->fieldOfView, fov, t);
    }
}

void CameraMaster::SetFov(float fov, float duration, Engine::Ease ease) {
    fovTween.Kill();
    Engine::VirtualCamera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    Engine::Ref<Engine::VirtualCamera> target(camera);
    fovTween = Tweens::Float(
                   GetRuntime(), [target] { return target ? target->fieldOfView : 0.0f; },
                   [target](float v) {
                       if (target) {
                           target->fieldOfView = v;
                       }
                   },
                   fov, duration)
                   .SetEase(ease)
                   .LinkTo(camera->Owner());
}

void CameraMaster::JumpFov() {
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

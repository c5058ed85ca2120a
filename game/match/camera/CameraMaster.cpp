#include "game/match/camera/CameraMaster.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vond::Dunewave {

using Engine::Tweens;

void CameraMaster::Initialize() {
    animator.Reset(Owner().GetComponent<Engine::Animator>());
    for (CameraState& state : cameras) {
        state.Initialize(listeners);
    }
}

void CameraMaster::SetCamera(CameraStates state, bool closeLastCamera) {
    lastState = state;
    ++requests;
    for (const CameraState& record : cameras) {
        const bool match = record.state ? *record.state == state : ParseCameraState(record.name) == state;
        if (match && record.camera) {
            if (closeLastCamera || !currentCamera) {
                currentCamera = record.camera;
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
    if (state < 0 || state >= static_cast<int>(transposerDatas.size())) {
        return;
    }
    if (currentTransposer >= 0 && currentTransposer < static_cast<int>(transposerDatas.size())) {
        transposerDatas[static_cast<std::size_t>(currentTransposer)].sequence.Kill();
    }
    currentTransposer = state;
    Engine::VirtualCamera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    FramingTransposerData& data = transposerDatas[static_cast<std::size_t>(state)];
    Engine::Ref<Engine::VirtualCamera> target(camera);
    const glm::vec3 fromOffset = camera->trackedObjectOffset;
    const float fromDistance = camera->cameraDistance;
    const glm::vec3 toOffset = data.offset;
    const float toDistance = data.distance;
    Engine::Runtime& runtime = GetRuntime();
    data.sequence = Tweens::Sequence(runtime);
    data.sequence.Append(Tweens::Rotate(camera->Owner(), data.rotation, data.duration).SetEase(data.ease))
        .Join(Tweens::Float(runtime, 0.0f, 1.0f, data.duration,
                            [target, fromOffset, fromDistance, toOffset, toDistance](float t) {
                                if (target) {
                                    target->trackedObjectOffset = Engine::Math::Lerp(fromOffset, toOffset, t);
                                    target->cameraDistance = Engine::Math::Lerp(fromDistance, toDistance, t);
                                }
                            })
                  .SetEase(data.ease)
                  .LinkTo(camera->Owner()));
}

void CameraMaster::SetDistance(float distance) {
    if (Engine::VirtualCamera* camera = currentCamera.Get()) {
        camera->cameraDistance = distance;
    }
}

} // namespace Vond::Dunewave

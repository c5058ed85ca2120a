/*
 * Each late update picks the live virtual camera, works out a base pose from it, adds the summed
 * shake and writes the result to the owner. The pose kept in output has no shake in it, so a blend
 * or a hold starts from a steady place. Until the first LateUpdate, and again after Snap,
 * hasOutput is false and there is no earlier pose to start from.
 */
#include "engine/camera/CameraBrain.hpp"

#include "engine/camera/CameraImpulses.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/camera/VirtualCameras.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"

namespace Engine {

VirtualCamera* CameraBrain::FindLive() const {
    VirtualCamera* best = nullptr;
    const auto* cameras = GetRuntime().Find<VirtualCameras>();
    if (!cameras) {
        return nullptr;
    }
    for (VirtualCamera* candidate : cameras->Enabled()) {
        // Priorities 10, 10 and 5 with stamps 3, 5 and 9 pick the second: the stamp counts only
        // between equals.
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority &&
             candidate->ActivationStamp() > best->ActivationStamp())) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::Start() {
    Snap();
}

void CameraBrain::Snap() {
    live.Reset(FindLive());
    blending = false;
    // With no output to start from, the next Base lands on its target at once instead of blending.
    hasOutput = false;
}

CameraPose CameraBrain::Base(double now) {
    VirtualCamera* current = FindLive();
    if (current != live.Get()) {
        // A change of camera starts from wherever the camera is now, mid-blend included.
        if (hasOutput && current) {
            blendFrom = output;
            blendStart = now;
            // A blendTime of zero or less cuts straight to the new camera.
            blending = blendTime > 0.0f;
        }
        live.Reset(current);
    }
    if (!current) {
        blending = false;
        if (hasOutput) {
            return output;
        }
        const Camera* camera = Owner().GetComponent<Camera>();
        return {Owner().Position(), Owner().Rotation(), camera ? camera->fieldOfView : 60.0f};
    }
    CameraPose target = current->State();
    glm::vec3 drift;
    glm::vec3 turn;
    current->Noise(now, drift, turn);
    target.position += drift;
    target.rotation = target.rotation * Math::Euler(turn);
    if (!blending) {
        return target;
    }
    // With blendTime 0.8, t is 0.25 after 0.2 s. The target is worked out afresh each frame, so
    // the blend follows a camera that is itself moving.
    const float t = static_cast<float>((now - blendStart) / blendTime);
    if (t >= 1.0f) {
        blending = false;
        return target;
    }
    return CameraPose::Blend(blendFrom, target, Evaluate(blendEase, t));
}

void CameraBrain::LateUpdate() {
    const double now = GetRuntime().GetTime().UnscaledTimeD();
    output = Base(now);
    hasOutput = true;
    Write(output, GetRuntime().Get<CameraImpulses>().Displacement());
}

void CameraBrain::Write(const CameraPose& pose, glm::vec3 shake) {
    lastShake = shake;
    Owner().SetPositionAndRotation(pose.position + shake, pose.rotation);
    if (Camera* camera = Owner().GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

} // namespace Engine

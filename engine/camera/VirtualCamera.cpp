/*
 * Turns a camera's settings into a pose on request, and enters or leaves the VirtualCameras
 * registry as it is switched on or off. State and Noise change nothing in the camera, and the
 * noise depends only on the settings and the time passed in, so the same inputs give the same
 * offset.
 */
#include "engine/camera/VirtualCamera.hpp"

#include "engine/camera/VirtualCameras.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {
// Shared by all virtual cameras. The first stamp handed out is 1, so 0 marks a camera not yet
// enabled.
std::uint64_t nextActivation = 0;

// Two unrelated sines per axis: smooth, never quite repeating, cheap.
float Drift(double t, float f1, float f2, float phase) {
    const double tau = glm::two_pi<double>();
    // The weights add up to 1, which keeps the result within -1 and 1 and makes the caller's
    // amplitude the limit.
    return static_cast<float>(0.6 * std::sin(tau * f1 * t + phase) +
                              0.4 * std::sin(tau * f2 * t + 2.0 * phase));
}
} // namespace

void VirtualCamera::OnEnable() {
    activationStamp = ++nextActivation;
    GetRuntime().Get<VirtualCameras>().Add(*this);
}

void VirtualCamera::OnDisable() {
    // Find can come back null, and then there is no list to leave.
    if (auto* cameras = GetRuntime().Find<VirtualCameras>()) {
        cameras->Remove(*this);
    }
}

CameraPose VirtualCamera::State() const {
    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    pose.rotation = Owner().Rotation();
    if (const Object* target = follow.Get()) {
        // A target at (0, 1, 0) with no offset, forward (0, 0, 1) and distance 5 puts the camera
        // at (0, 1, -5).
        pose.position = target->Position() + trackedObjectOffset - Owner().Forward() * cameraDistance;
    } else {
        pose.position = Owner().Position();
    }
    if (const Object* target = lookAt.Get()) {
        const glm::vec3 toTarget = target->Position() - pose.position;
        // Closer than 0.1 mm there is no usable direction, so the owner's rotation stays.
        if (glm::dot(toTarget, toTarget) > 1e-8f) {
            pose.rotation = Math::LookRotation(toTarget);
        }
    }
    return pose;
}

void VirtualCamera::Noise(double seconds, glm::vec3& positionOffset, glm::vec3& eulerOffset) const {
    positionOffset = glm::vec3(0.0f);
    eulerOffset = glm::vec3(0.0f);
    if (noiseAmplitudeGain == 0.0f) {
        return;
    }
    const double t = seconds * noiseFrequencyGain;
    const float p = noisePositionAmplitude * noiseAmplitudeGain;
    const float r = noiseRotationAmplitude * noiseAmplitudeGain;
    positionOffset = {p * Drift(t, 0.9f, 2.3f, 0.3f), p * Drift(t, 1.1f, 2.9f, 1.7f),
                      p * Drift(t, 0.7f, 1.9f, 2.9f)};
    eulerOffset = {r * Drift(t, 0.8f, 2.1f, 4.1f), r * Drift(t, 1.0f, 2.7f, 5.3f),
                   r * Drift(t, 0.6f, 1.7f, 0.9f)};
}

} // namespace Engine

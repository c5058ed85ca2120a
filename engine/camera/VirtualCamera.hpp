#pragma once
// A placement the real camera can take. The live one (highest priority among
// the active ones, the latest activated on a tie) is what CameraBrain shows.
//
//  - No follow target: the camera stands at this object's world position.
//    With one: at follow + trackedObjectOffset, pulled back `cameraDistance`
//    metres along this object's forward (a framing that keeps the target at
//    the same place on screen).
//  - No look-at target: it looks along this object's forward; with one, at it.
//  - Noise: a slow hand-held drift scaled by noiseAmplitudeGain (0 = still)
//    and sped up by noiseFrequencyGain.

#include "engine/camera/CameraPose.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>

namespace Engine {

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    float fieldOfView = 60.0f; // vertical degrees
    Ref<Object> follow;
    Ref<Object> lookAt;
    glm::vec3 trackedObjectOffset{0.0f}; // world metres from the follow target
    float cameraDistance = 0.0f;         // metres behind the tracked point
    float noiseAmplitudeGain = 0.0f;
    float noiseFrequencyGain = 1.0f;
    // At a gain of 1: drift of up to this many metres and degrees, about once a second.
    float noisePositionAmplitude = 0.04f;
    float noiseRotationAmplitude = 0.35f;

    // The pose without noise.
    CameraPose State() const;
    // The noise offset at `seconds` (the brain passes real time): position in
    // metres, rotation as Euler degrees (pitch, yaw, roll).
    void Noise(double seconds, glm::vec3& positionOffset, glm::vec3& eulerOffset) const;

    // Counts activations, so the latest activated wins a priority tie.
    std::uint64_t ActivationStamp() const { return activationStamp; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activationStamp = 0;
};

} // namespace Engine

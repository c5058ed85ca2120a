#pragma once
// One shake of the camera: a damped oscillation along `velocity` (its length
// is the peak displacement in metres) that dies out over `duration` seconds of
// real time, so a shake in slow motion or a pause still settles.

#include <glm/glm.hpp>

namespace Engine {

struct CameraImpulse {
    glm::vec3 velocity{0.0f, -0.2f, 0.0f}; // metres
    float duration = 0.4f;                 // s
    float frequency = 12.0f;               // swings per second
    double startTime = 0.0;                // unscaled seconds, set when added

    // Displacement at `seconds` after its start; zero outside [0, duration].
    glm::vec3 At(double seconds) const;
};

} // namespace Engine

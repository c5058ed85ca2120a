#pragma once
// Where a camera stands, where it looks and how wide it sees: what a virtual
// camera asks for and what the brain writes to the real camera.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

struct CameraPose {
    glm::vec3 position{0.0f};                   // world metres
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // world
    float fieldOfView = 60.0f;                  // vertical degrees

    // t in [0, 1]: position and field of view linear, rotation spherical.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);
};

} // namespace Engine

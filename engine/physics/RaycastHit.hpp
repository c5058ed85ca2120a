#pragma once
// What a ray cast found: the nearest collider along the ray.

#include <glm/glm.hpp>

namespace Engine {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};  // world position of the hit, metres
    glm::vec3 normal{0.0f}; // unit surface normal at the hit, facing the ray's origin
    float distance = 0.0f;  // metres from the ray's origin along its direction
    Collider* collider = nullptr;
};

} // namespace Engine

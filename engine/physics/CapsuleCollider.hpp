#pragma once
// An upright capsule (a cylinder with round ends) along the local y axis: the athletes.

#include "engine/physics/Collider.hpp"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, glm::vec3 center = glm::vec3(0.0f))
        : radius(radius), height(height), center(center) {}
    float radius;     // metres, scaled by the larger of the x and z world scales
    float height;     // end to end including the round ends, metres, scaled by the y world scale
    glm::vec3 center; // local offset from the object, metres

    detail::WorldShape WorldShape() const override;

protected:
    ShapeInputs Inputs() const override { return {center, glm::vec3(0.0f), radius, height}; }
};

} // namespace Engine

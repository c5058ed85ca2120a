#pragma once
// A ball-shaped collider: the match ball.

#include "engine/physics/Collider.hpp"

namespace Engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f))
        : radius(radius), center(center) {}
    float radius;     // metres, scaled by the largest world scale axis
    glm::vec3 center; // local offset from the object, metres

    detail::WorldShape WorldShape() const override;

protected:
    ShapeInputs Inputs() const override { return {center, glm::vec3(0.0f), radius, 0.0f}; }
};

} // namespace Engine

#pragma once
// An oriented box collider: the net, walls, box-shaped volumes.

#include "engine/physics/Collider.hpp"

namespace Engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
        : size(size), center(center) {}
    glm::vec3 size;   // full edge lengths along the local axes, metres
    glm::vec3 center; // local offset from the object, metres

    detail::WorldShape WorldShape() const override;

protected:
    ShapeInputs Inputs() const override { return {center, size, 0.0f, 0.0f}; }
};

} // namespace Engine

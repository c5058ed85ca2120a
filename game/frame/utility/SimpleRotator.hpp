#pragma once
// Decoration: a constant spin about the object's own axes.

#include "engine/core/Behaviour.hpp"

#include <glm/vec3.hpp>

namespace Vond::Utility {

class SimpleRotator : public Engine::Behaviour {
public:
    glm::vec3 RotationSpeed{0.0f}; // degrees per second about local x, y, z

    void Update() override;
};

} // namespace Vond::Utility

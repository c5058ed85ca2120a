#pragma once
// Fires camera shakes: one per GenerateImpulse call, with this source's shape.
// Its direction may be turned at random by up to `randomAngle` degrees (from
// the runtime's seeded random) so repeated hits do not look the same.

#include "engine/camera/CameraImpulse.hpp"
#include "engine/core/Component.hpp"

namespace Engine {

class ImpulseSource : public Component {
public:
    glm::vec3 defaultVelocity{0.0f, -0.2f, 0.0f}; // metres of peak displacement
    float duration = 0.4f;                        // s
    float frequency = 12.0f;                      // swings per second
    float randomAngle = 0.0f;                     // degrees

    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    void GenerateImpulse(glm::vec3 velocity);
};

} // namespace Engine

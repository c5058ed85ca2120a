#pragma once
// One solved ballistic arc: the launch velocity, where the ball was struck,
// how long it flies to its landing point and the apex height asked for.
// A value record, copied wherever it goes.

#include <glm/vec3.hpp>

namespace Vond::Managers {

struct LaunchData {
    LaunchData() = default;
    LaunchData(glm::vec3 initialVelocity, glm::vec3 startPosition, float timeToTarget, float maxHeight)
        : InitialVelocity(initialVelocity), StartPosition(startPosition), TimeToTarget(timeToTarget),
          MaxHeight(maxHeight) {}

    glm::vec3 InitialVelocity{0.0f}; // m/s at the hit
    glm::vec3 StartPosition{0.0f};   // ball position at the hit, court frame
    float TimeToTarget = 0.0f;       // s from the hit to the landing point
    float MaxHeight = 0.0f;          // m of apex above StartPosition
};

} // namespace Vond::Managers

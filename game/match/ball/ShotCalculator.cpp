#include "game/match/ball/ShotCalculator.hpp"

#include "engine/physics/PhysicsSystem.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Managers {

float ShotCalculator::WorldGravity() const {
    return GetRuntime().Get<Engine::PhysicsSystem>().Gravity().y;
}

LaunchData ShotCalculator::Solve(glm::vec3 start, glm::vec3 target, float h, float g) {
    const float dy = target.y - start.y;
    // Rise to the apex, then fall from the apex to the target's height.
    const float time = std::sqrt(-2.0f * h / g) + std::sqrt(2.0f * (dy - h) / g);
    const float up = std::sqrt(-2.0f * g * h);
    const float sign = g >= 0.0f ? -1.0f : 1.0f;
    glm::vec3 velocity((target.x - start.x) / time, 0.0f, (target.z - start.z) / time);
    velocity.y += up * sign;
    return LaunchData(velocity, start, time, h);
}

glm::vec3 ShotCalculator::PositionAt(float t, const LaunchData& l, float g) {
    return l.StartPosition + l.InitialVelocity * t + glm::vec3(0.0f, g * t * t / 2.0f, 0.0f);
}

std::array<float, 2> ShotCalculator::HeightTimes(float targetHeight, const LaunchData& l, float g) {
    return QuadraticEquation::Roots(-g / 2.0f, -l.InitialVelocity.y, targetHeight - l.StartPosition.y);
}

float ShotCalculator::ApexClearingNet(glm::vec3 start, glm::vec3 target, float maxHeight, float clearHeight) {
    if (!((start.z < 0.0f && target.z > 0.0f) || (start.z > 0.0f && target.z < 0.0f))) {
        return maxHeight; // no crossing, or one that starts on the plane and cannot be lifted
    }
    // z runs linearly in time, so the net is crossed at the share f of the flight.
    const double f = static_cast<double>(start.z) / (static_cast<double>(start.z) - target.z);
    const double drop = static_cast<double>(start.y) - target.y;
    const double rise = static_cast<double>(clearHeight) - start.y;
    // With a = sqrt(h) and b = sqrt(h + drop), the arc crosses the plane at
    // 2 f (1 - f) a (a + b) - f^2 drop above the start, which grows with h.
    // Setting that to `rise` and solving for h gives h = k^2 / (drop + 2k).
    const double k = (rise + f * f * drop) / (2.0 * f * (1.0 - f));
    if (k <= 0.0) {
        return maxHeight; // even a flat arc clears
    }
    const double lowest = k * k / (drop + 2.0 * k);
    return std::max(maxHeight, static_cast<float>(lowest));
}

LaunchData ShotCalculator::CalculateLaunchData(glm::vec3 startPosition, glm::vec3 targetPosition,
                                               float maxHeight, bool /*isService*/) const {
    return Solve(startPosition, targetPosition, maxHeight, WorldGravity());
}

glm::vec3 ShotCalculator::GetPositionWithTime(float simulationTime, const LaunchData& launchData) const {
    return PositionAt(simulationTime, launchData, WorldGravity());
}

std::array<float, 2> ShotCalculator::GetTargetHeightTimes(float targetHeight,
                                                          const LaunchData& launchData) const {
    const float g = WorldGravity();
    if (const QuadraticEquation* solver = quadraticEquation.Get()) {
        return solver->GetResultQuadraticEquation(-g / 2.0f, -launchData.InitialVelocity.y,
                                                  targetHeight - launchData.StartPosition.y);
    }
    return HeightTimes(targetHeight, launchData, g);
}

glm::vec3 ShotCalculator::GetTargetHeightPosition(float targetHeight, const LaunchData& launchData) const {
    return GetPositionWithTime(GetTargetHeightTimes(targetHeight, launchData)[1], launchData);
}

} // namespace Vond::Managers

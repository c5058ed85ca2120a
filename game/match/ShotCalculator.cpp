/*
 * Computes ballistic shots: Solve finds the launch velocity that peaks at a given height and lands
 * on the target, and the other methods read positions and times back from that launch. The static
 * methods take gravity as an argument, while the const ones fetch it from the physics system on
 * each call, so a launch and its later queries agree only under unchanged gravity.
 */
#include "game/match/ShotCalculator.hpp"

#include "engine/physics/PhysicsSystem.hpp"

#include <cmath>

namespace Vond::Managers {

float ShotCalculator::WorldGravity() const {
    return GetRuntime().Get<Engine::PhysicsSystem>().Gravity().y;
}

LaunchData ShotCalculator::Solve(glm::vec3 start, glm::vec3 target, float h, float g) {
    // The apex h is measured from the start, not from the ground. With downward (negative) gravity
    // it must be positive and at least dy, or a square root gets a negative input and the result
    // is NaN. For g = -10, h = 5, dy = 0: one second up, one down.
    const float dy = target.y - start.y;
    // Rise to the apex, then fall from the apex to the target's height.
    const float time = std::sqrt(-2.0f * h / g) + std::sqrt(2.0f * (dy - h) / g);
    const float up = std::sqrt(-2.0f * g * h);
    // The root has no sign, so the launch is pointed against gravity: with g = -10 and h = 5 it is
    // +10 m/s.
    const float sign = g >= 0.0f ? -1.0f : 1.0f;
    glm::vec3 velocity((target.x - start.x) / time, 0.0f, (target.z - start.z) / time);
    velocity.y += up * sign;
    return LaunchData(velocity, start, time, h);
}

glm::vec3 ShotCalculator::PositionAt(float t, const LaunchData& l, float g) {
    return l.StartPosition + l.InitialVelocity * t + glm::vec3(0.0f, g * t * t / 2.0f, 0.0f);
}

std::array<float, 2> ShotCalculator::HeightTimes(float targetHeight, const LaunchData& l, float g) {
    // Height over time rearranged to zero: -g/2 t² - v t + (target - start) = 0. With g = -10, v =
    // 10 and equal heights, t is 0 or 2.
    return QuadraticEquation::Roots(-g / 2.0f, -l.InitialVelocity.y, targetHeight - l.StartPosition.y);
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
    // Both paths must keep the same coefficients, or results would depend on whether a solver is
    // assigned.
    if (const QuadraticEquation* solver = quadraticEquation.Get()) {
        return solver->GetResultQuadraticEquation(-g / 2.0f, -launchData.InitialVelocity.y,
                                                  targetHeight - launchData.StartPosition.y);
    }
    return HeightTimes(targetHeight, launchData, g);
}

glm::vec3 ShotCalculator::GetTargetHeightPosition(float targetHeight, const LaunchData& launchData) const {
    // Uses the second root, so the order in which the solver returns its roots matters here.
    return GetPositionWithTime(GetTargetHeightTimes(targetHeight, launchData)[1], launchData);
}

} // namespace Vond::Managers

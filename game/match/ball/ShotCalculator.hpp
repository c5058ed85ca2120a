#pragma once
// The shot solver: turns "from here, to there, this high" into a launch
// velocity and a flight time on a drag-free parabola, and answers when and
// where that arc passes a given height on its way down. It reads the gravity of
// the physics world, the same gravity the ball's rigid body flies under.

#include "game/frame/hub/SceneSingleton.hpp"
#include "game/match/ball/LaunchData.hpp"
#include "game/match/ball/QuadraticEquation.hpp"

#include <array>

namespace Vond::Managers {

class ShotCalculator : public Vond::Utility::SceneSingleton<ShotCalculator> {
public:
    static constexpr const char* kTypeName = "Vond::Managers::ShotCalculator";

    // Root solver; when unset the solver uses QuadraticEquation::Roots directly.
    Engine::Ref<QuadraticEquation> quadraticEquation;
    float Gravity = -9.8f; // editor value kept for reference; the solver reads the physics world

    // Metres and m/s in the court frame. The target must lie at or below the
    // apex (dy <= maxHeight) and maxHeight >= 0, otherwise the time is NaN.
    LaunchData CalculateLaunchData(glm::vec3 startPosition, glm::vec3 targetPosition, float maxHeight,
                                   bool isService) const;
    glm::vec3 GetPositionWithTime(float simulationTime, const LaunchData& launchData) const;
    // Times (s after the hit) at which the arc is at world height `targetHeight`:
    // (up, down) for two crossings, (apex time, 0) for a touch, (0, 0) for a height above the apex.
    std::array<float, 2> GetTargetHeightTimes(float targetHeight, const LaunchData& launchData) const;
    // Where the ball passes the height on its way down; the start position when it never does.
    glm::vec3 GetTargetHeightPosition(float targetHeight, const LaunchData& launchData) const;

    // The same maths with gravity given (m/s², negative is down), for tools and tests.
    static LaunchData Solve(glm::vec3 startPosition, glm::vec3 targetPosition, float maxHeight, float g);
    static glm::vec3 PositionAt(float t, const LaunchData& launchData, float g);
    static std::array<float, 2> HeightTimes(float targetHeight, const LaunchData& launchData, float g);

    // The smallest apex (m above `startPosition`), never below `maxHeight`, whose arc
    // crosses the net's plane z = 0 with the ball's centre at or above `clearHeight`
    // (world m). An arc that stays in one half, or already clears, keeps `maxHeight`.
    // Gravity drops out: it scales the flight's time, not its shape.
    static float ApexClearingNet(glm::vec3 startPosition, glm::vec3 targetPosition, float maxHeight,
                                 float clearHeight);

    // Vertical gravity of the physics world of the current runtime.
    float WorldGravity() const;
};

} // namespace Vond::Managers

#pragma once
// Decoration: turns an object from one orientation to another once per period
// (1 / speed seconds of game time), snapping back to the start each period.

#include "engine/core/Behaviour.hpp"
#include "engine/timer/Subscription.hpp"
#include "game/frame/utility/EasingCurve.hpp"

#include <glm/vec3.hpp>

namespace Vond::Utility {

class RotateAnimation : public Engine::Behaviour {
public:
    float Speed = 1.0f;   // periods per second
    float Offset = 0.0f;  // seconds added to the game time, to stagger copies
    glm::vec3 From{0.0f}; // local Euler angles, degrees
    glm::vec3 To{0.0f};
    Vond::Utility::EasingCurve Ease;

    void OnEnable() override;
    // The orientation at a game time, as local Euler angles in degrees.
    glm::vec3 AnglesAt(float gameTime) const;

private:
    Engine::Subscription updater;
};

} // namespace Vond::Utility

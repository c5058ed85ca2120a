#pragma once
// Decoration: moves an object back and forth between two local positions, out
// and back once every 2 / speed seconds of game time.

#include "engine/core/Behaviour.hpp"
#include "engine/timer/Subscription.hpp"
#include "game/frame/utility/EasingCurve.hpp"

#include <glm/vec3.hpp>

namespace Vond::Utility {

class SineMoveAnimation : public Engine::Behaviour {
public:
    float Speed = 1.0f;
    glm::vec3 StartPos{0.0f}; // local position, metres
    glm::vec3 EndPos{0.0f};
    Vond::Utility::EasingCurve Ease;

    // Subscribes once; the motion stops for good when the behaviour is disabled.
    void Start() override;
    glm::vec3 PositionAt(float gameTime) const;

private:
    Engine::Subscription updater;
};

} // namespace Vond::Utility

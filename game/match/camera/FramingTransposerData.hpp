#pragma once
// A framing the director can blend its current camera to: where the camera
// aims relative to its target, from how far, and how it turns on the way.

#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

#include <glm/vec3.hpp>
#include <string>

namespace Vond::Dunewave {

struct FramingTransposerData {
    std::string name = "New Transposer";
    glm::vec3 offset{0.0f};   // metres from the tracked object
    glm::vec3 rotation{0.0f}; // Euler degrees of the camera object
    float distance = 0.0f;    // metres behind the tracked point
    float duration = 0.5f;    // s
    Engine::Ease ease = Engine::Ease::InOutSine;
    Engine::Tween sequence; // the running blend
};

} // namespace Vond::Dunewave

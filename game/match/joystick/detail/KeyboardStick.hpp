#pragma once
// The direction the held arrow keys and WASD point in: x right, y up, each -1,
// 0 or 1 (opposite keys cancel). Not normalised.

#include <glm/vec2.hpp>

namespace Engine {
class Input;
}

namespace Vond::Dunewave::detail {

glm::vec2 KeyboardStick(const Engine::Input& input);

} // namespace Vond::Dunewave::detail

#pragma once
// Where a control hangs in its parent: lower and upper anchor and pivot, each
// a point of the parent's unit square (0,0 lower left, 1,1 upper right).

#include <glm/vec2.hpp>

namespace Vond::DevTools {

struct Anchor {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 Pivot{0.0f};
};

} // namespace Vond::DevTools

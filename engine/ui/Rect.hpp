#pragma once
// An axis-aligned rectangle: lower-left corner and size, in whatever units the
// caller says (canvas units or screen pixels, y up).

#include <glm/vec2.hpp>

namespace Engine::Ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Edges included, so a touch on the border of a button counts.
    bool Contains(glm::vec2 p) const {
        glm::vec2 max = Max();
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine::Ui

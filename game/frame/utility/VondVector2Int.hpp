#pragma once
// A pair of 32-bit whole numbers, filled from a float vector by truncation
// towards zero.

#include <cstdint>
#include <glm/vec2.hpp>

namespace Vond::Utility {

struct VondVector2Int {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr VondVector2Int() = default;
    constexpr VondVector2Int(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
    explicit VondVector2Int(glm::vec2 vector2) { SetFromVector2(vector2); }

    glm::vec2 GetVector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    void SetFromVector2(glm::vec2 vector2) {
        X = static_cast<std::int32_t>(vector2.x);
        Y = static_cast<std::int32_t>(vector2.y);
    }
    void Add(VondVector2Int addedVector) {
        X += addedVector.X;
        Y += addedVector.Y;
    }
    friend constexpr bool operator==(VondVector2Int, VondVector2Int) = default;
};

} // namespace Vond::Utility

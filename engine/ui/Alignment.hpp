#pragma once
// Where content sits inside a rectangle: text in its box, children in a layout group.

namespace Engine::Ui {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Fraction of the free space left of / below the content: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline float AlignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float AlignmentY(Alignment a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace Engine::Ui

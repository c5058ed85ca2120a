#pragma once
// The nine anchor points of a rectangle, row by row from the top left.

namespace Vond::DevTools {

enum class Anchors {
    TopLeft = 0,
    TopMid = 1,
    TopRight = 2,
    MidLeft = 3,
    Middle = 4,
    MidRight = 5,
    BottomLeft = 6,
    BottomMid = 7,
    BottomRight = 8,
};

} // namespace Vond::DevTools

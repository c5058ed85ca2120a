#pragma once
// The game draws its interface without image files: an Image's sprite name
// picks a procedural shape. Names are matched case-insensitively by prefix,
// with an optional ":<number>" for the radius or ring width in canvas units:
//   ""             plain rectangle
//   "panel"        rounded rectangle, radius 24, soft drop shadow
//   "button"       rounded rectangle, radius 24, small drop shadow
//   "rounded[:r]"  rounded rectangle, radius r (24)
//   "circle"       ellipse filling the rectangle
//   "ring[:w]"     elliptic ring of width w (12)
//   "shadow[:r]"   blurred rounded rectangle, radius r (24), for hand-made shadows
// Any other name draws a rectangle.

#include <string>

namespace Engine::detail {

enum class ShapeKind { Rectangle = 0, Rounded = 1, Ellipse = 2, Ring = 3 };

struct SpriteShape {
    ShapeKind kind = ShapeKind::Rectangle;
    float radius = 0.0f;       // canvas units, rounded corners
    float thickness = 0.0f;    // canvas units, rings
    float softness = 0.0f;     // canvas units of blur on the shape itself
    float shadowOffset = 0.0f; // canvas units the drop shadow sits below, 0 for none
    float shadowSoftness = 0.0f;
    float shadowAlpha = 0.0f;
};

SpriteShape ShapeForSprite(const std::string& sprite);

} // namespace Engine::detail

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
//   "joystickring" the joystick's ring; "joystickknob" its knob (a disc with a shadow)
//   "aimarrow"     an arrow pointing up the rectangle (the aim's drag direction)
//   "coin"         a gold coin with its rim and shine
//   "iconshoe", "iconfist", "icontarget"   the upgrade glyphs (speed, power, accuracy), in the colour
//   "flag<country>" or "flag:<country>"    a flat national flag, e.g. "FlagBrazil", "flag:USA";
//                  spaces and case do not matter; an unknown country draws a neutral pennant
//   "flagdesign:<pattern>/<stripes>/<rrggbb>/<rrggbb>/<rrggbb>/<option>/<emblem size>/<leaf 0|1>/<rrggbb>"
//                  a flag described in full by the name (FlagPattern number, three colours in hex,
//                  the pattern's option, the emblem's radius of the height and its colour), for
//                  flags that come from game data; a malformed one draws the neutral pennant
// Any other name draws a rectangle.

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine::detail {

// 4 is the renderer's text texture.
enum class ShapeKind {
    Rectangle = 0,
    Rounded = 1,
    Ellipse = 2,
    Ring = 3,
    Flag = 5,
    Coin = 6,
    Icon = 7,
    Arrow = 8
};

// Flag layouts the shader knows; the colours fill them in order.
enum class FlagPattern : int {
    Horizontal = 0, // stripes top to bottom; param.x > 0 doubles the middle one
    Vertical = 1,   // stripes left to right; param.x > 0 doubles the middle one
    Disc = 2,       // colour 1 field, colour 2 disc at the centre, param.x its radius (of the height)
    Cross = 3,      // colour 1 field, colour 2 cross with colour 3 inside it (nordic when param.x > 0)
    Stars = 4,      // stripes in colours 1 and 2 with a colour 3 canton of white dots
    Rhombus = 5,    // colour 1 field, colour 2 rhombus, colour 3 disc
    Canton = 6,     // colour 1 field, a canton cross in colours 2 and 3, white stars
    Pennant = 7,    // the unknown flag: two soft diagonal halves
};
enum class IconGlyph : int { Shoe = 0, Fist = 1, Target = 2 };

struct FlagDesign {
    FlagPattern pattern = FlagPattern::Pennant;
    glm::vec4 colours[3]{};
    glm::vec4 param{
        0.0f}; // x: the pattern's option; y: emblem radius (of the height), 0 none; w: 1 leaf, else disc
    glm::vec4 emblem{1.0f};
    int stripes = 3; // for the stripe patterns
};

struct SpriteShape {
    ShapeKind kind = ShapeKind::Rectangle;
    float radius = 0.0f;       // canvas units, rounded corners
    float thickness = 0.0f;    // canvas units, rings
    float softness = 0.0f;     // canvas units of blur on the shape itself
    float shadowOffset = 0.0f; // canvas units the drop shadow sits below, 0 for none
    float shadowSoftness = 0.0f;
    float shadowAlpha = 0.0f;
    int glyph = 0;     // IconGlyph for icons
    FlagDesign flag{}; // for flags
};

SpriteShape ShapeForSprite(const std::string& sprite);

// The countries with a flag design, in the tournament's order (the player's "USA" first).
const std::vector<std::string>& FlagCountries();
// The design for a country name (case and spaces ignored); the pennant for an unknown one.
FlagDesign FlagFor(const std::string& country);
// The design a "flagdesign:" sprite name spells out (the part after the colon); the pennant when
// it does not parse.
FlagDesign FlagFromDescription(const std::string& description);

} // namespace Engine::detail

/*
 * Turns a sprite name into the parameters of a procedural shape. The name is lowercased, then
 * tested against a chain of prefixes where the first match wins, and a number after a colon can
 * override some defaults. Flag names hand the rest of their text to the flag functions.
 */
#include "engine/platform/sdl/detail/SpriteShape.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Engine::detail {
namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so
    // "joystickring" does not count as "ring".
    return s.rfind(prefix, 0) == 0;
}

// The number after ':' when it parses as a finite, non-negative value; else the fallback.
float Argument(const std::string& s, float fallback) {
    const auto colon = s.find(':');
    if (colon == std::string::npos) {
        return fallback;
    }
    const char* begin = s.c_str() + colon + 1;
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    // NaN fails the first comparison and infinity exceeds the upper limit. Trailing text is
    // ignored: "ring:8px" gives 8, while "ring:px" gives the fallback.
    if (end == begin || !(v >= 0.0f) || v > 1e6f) {
        return fallback;
    }
    return v;
}

} // namespace

SpriteShape ShapeForSprite(const std::string& sprite) {
    std::string s(sprite);
    // The unsigned char parameter matters, as tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SpriteShape shape;
    if (StartsWith(s, "panel")) {
        // The values follow the field order of SpriteShape: kind, radius, thickness, softness,
        // then shadow offset, softness and alpha.
        shape = {ShapeKind::Rounded, Argument(s, 24.0f), 0, 0, 10.0f, 18.0f, 0.28f};
    } else if (StartsWith(s, "button")) {
        shape = {ShapeKind::Rounded, Argument(s, 24.0f), 0, 0, 7.0f, 8.0f, 0.30f};
    } else if (StartsWith(s, "rounded")) {
        shape.kind = ShapeKind::Rounded;
        shape.radius = Argument(s, 24.0f);
    } else if (StartsWith(s, "circle")) {
        shape.kind = ShapeKind::Ellipse;
    } else if (StartsWith(s, "ring")) {
        shape.kind = ShapeKind::Ring;
        shape.thickness = Argument(s, 12.0f);
    } else if (StartsWith(s, "joystickring")) {
        shape.kind = ShapeKind::Ring;
        shape.thickness = 14.0f;
    } else if (StartsWith(s, "joystickknob")) {
        shape = {ShapeKind::Ellipse, 0, 0, 0, 6.0f, 10.0f, 0.25f};
    } else if (StartsWith(s, "aimarrow")) {
        shape.kind = ShapeKind::Arrow;
    } else if (StartsWith(s, "coin")) {
        shape.kind = ShapeKind::Coin;
    } else if (StartsWith(s, "iconshoe") || StartsWith(s, "iconfist") || StartsWith(s, "icontarget")) {
        shape.kind = ShapeKind::Icon;
        // Index 4 is the first letter after "icon", which differs among the three names.
        shape.glyph = static_cast<int>(s[4] == 's'   ? IconGlyph::Shoe
                                       : s[4] == 'f' ? IconGlyph::Fist
                                                     : IconGlyph::Target);
    } else if (StartsWith(s, "flagdesign:")) {
        shape.kind = ShapeKind::Flag;
        shape.radius = 6.0f;
        shape.flag = FlagFromDescription(s.substr(11));
    } else if (StartsWith(s, "flag")) {
        shape.kind = ShapeKind::Flag;
        shape.radius = 6.0f;
        // Skips an optional colon: "flag:usa" and "flagusa" both pass "usa", and a bare "flag"
        // passes an empty name.
        shape.flag = FlagFor(s.substr(s.size() > 4 && s[4] == ':' ? 5 : 4));
    } else if (StartsWith(s, "shadow")) {
        shape.kind = ShapeKind::Rounded;
        shape.radius = Argument(s, 24.0f);
        shape.softness = 16.0f;
    }
    return shape;
}

} // namespace Engine::detail

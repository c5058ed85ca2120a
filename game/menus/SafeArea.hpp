#pragma once
// Keeps its element (the top bar's frame) below a screen notch: before the
// first frame its upper anchor is set to the top-right corner of the screen's
// safe area. Under a notch (a safe top more than 10 pixels below the screen's)
// the element takes back `offset` pixels of the margin phones report there,
// which is wider than the notch itself.

#include "engine/core/Behaviour.hpp"

#include <glm/vec2.hpp>

namespace Vond::Managers::Menu {

class SafeArea : public Engine::Behaviour {
public:
    float Offset = 0.0f;       // screen pixels given back upward under a notch
    glm::vec2 MaxAnchor{0.0f}; // pixels, the corner last applied

    void Start() override;
    // Reads the screen's safe area again and sets the anchor.
    void Apply();

    static constexpr int kNotchPixels = 10; // a top edge further down than this is a notch
};

} // namespace Vond::Managers::Menu

#pragma once
// The base of every drawn UI element (Image, Text): a colour, whether touches
// can hit it, and a tint that controls such as Button set for their states.
// The renderer draws colour x tint with alpha x the inherited group alpha.

#include "engine/core/Behaviour.hpp"

#include <glm/glm.hpp>

namespace Engine::Ui {

class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() { SetUpdatePhases(0); } // drawn and laid out by the UI system
    glm::vec4 color{1.0f};            // RGBA 0..1
    glm::vec4 tint{1.0f};             // RGBA 0..1 multiplier, driven by the control that owns the graphic
    // Touches can hit this graphic (its rectangle). Only such graphics are touch targets.
    bool raycastTarget = true;

    // The RectTransform on the same object, or null.
    RectTransform* Rect() const;
    // Colour x tint, before the group alpha.
    glm::vec4 TintedColor() const { return color * tint; }
};

} // namespace Engine::Ui

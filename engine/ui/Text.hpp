#pragma once
// A line or block of text laid out in its rectangle. The renderer shapes and
// draws it; the model holds what it needs: string, size, style, alignment and
// outline.

#include "engine/ui/Alignment.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine::Ui {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    std::string text;       // UTF-8
    float fontSize = 40.0f; // canvas units, the line height before the canvas scale
    FontStyle fontStyle = FontStyle::Bold;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true; // break lines at the rectangle's width
    bool outline = false;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f}; // RGBA 0..1
    float outlineWidth = 3.0f;                      // canvas units

    Text() { raycastTarget = false; } // labels rarely take touches; their button's image does
};

} // namespace Engine::Ui

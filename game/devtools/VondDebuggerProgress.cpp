/*
 * Writes a bar's range, value and title into its slider and text, skipping whichever of the two is
 * not set.
 */
#include "game/devtools/VondDebuggerProgress.hpp"

#include "engine/core/Object.hpp"

namespace Vond::DevTools {

void VondDebuggerProgress::Setup(const std::string& objectName, float maxValue, float value, bool showTitle) {
    // The range goes in first, so the value is set against the new 0..maxValue and not the bar's
    // previous range.
    SetMaxValue(maxValue);
    SetValue(value);
    if (Engine::Ui::Text* text = title.Get()) {
        if (showTitle) {
            text->text = objectName + " :";
        }
        text->Owner().SetActive(showTitle);
    }
}

void VondDebuggerProgress::SetValue(float value) {
    if (Engine::Ui::Slider* s = slider.Get()) {
        s->SetValue(value);
    }
}

void VondDebuggerProgress::SetMaxValue(float maxValue) {
    if (Engine::Ui::Slider* s = slider.Get()) {
        s->SetRange(0.0f, maxValue);
    }
}

} // namespace Vond::DevTools

/*
 * Update folds each frame time into a running average and handles the key; LateUpdate then builds
 * the label if needed, places it and writes the average into it. The label is first made when the
 * display is first shown, and hiding only deactivates its object.
 */
#include "game/devtools/FPSDisplay.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cstdio>

namespace Vond::DevTools {

namespace {
constexpr float kSmoothing = 0.1f; // share of each new frame in the average
constexpr int kSortOrder = 100;    // over every game canvas

// A time of zero or less reads as 0 fps instead of dividing by zero.
void Format(float seconds, char (&text)[64]) {
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(seconds) * 1000.0,
                  seconds > 0.0f ? 1.0 / static_cast<double>(seconds) : 0.0);
}
} // namespace

std::string FPSDisplay::Readout(float seconds) {
    char text[64];
    Format(seconds, text);
    return text;
}

void FPSDisplay::Update() {
    Engine::Runtime& runtime = GetRuntime();
    if (runtime.GetInput().GetKeyDown(Engine::Key::F3)) {
        Shown = !Shown;
    }
    // Each frame closes a tenth of the gap: from 0, steady 20 ms frames give 2.0, 3.8, then 5.42
    // ms, so the first readings show too many fps.
    deltaTime += (runtime.GetTime().UnscaledDeltaTime() - deltaTime) * kSmoothing;
}

void FPSDisplay::LateUpdate() {
    if (!Shown) {
        if (Engine::Ui::Text* text = label.Get()) {
            text->Owner().SetActive(false);
        }
        return;
    }
    EnsureLabel();
    Engine::Ui::Text& text = *label.Get();
    text.Owner().SetActive(true);
    // The rectangle (100, 200, screen width, h) in pixels from the top left, h = 2 % of the screen's height.
    const Engine::Screen& screen = GetRuntime().GetScreen();
    // EnsureLabel has made sure of the Canvas. Dividing by its scale turns pixels into canvas
    // units.
    const float scale = Owner().GetComponent<Engine::Ui::Canvas>()->ScaleFactor();
    // Integer division drops the fraction: a height of 1080 gives 21 pixels.
    const float h = static_cast<float>(2 * screen.height / 100);
    Engine::Ui::RectTransform& place = Engine::Ui::RectTransform::Of(text.Owner());
    place.anchoredPosition = glm::vec2(100.0f, -200.0f) / scale;
    place.sizeDelta = glm::vec2(static_cast<float>(screen.width), h) / scale;
    text.fontSize = h / scale;
    char buffer[64];
    Format(deltaTime, buffer);
    if (text.text != buffer) {
        text.text.assign(buffer); // keeps its room: no allocation frame after frame
    }
}

// A Canvas already on the object is used as it is and keeps its own sort order.
void FPSDisplay::EnsureLabel() {
    if (label.Get()) {
        return;
    }
    if (!Owner().GetComponent<Engine::Ui::Canvas>()) {
        Engine::Ui::RectTransform::Of(Owner());
        Owner().AddComponent<Engine::Ui::Canvas>().sortOrder = kSortOrder;
    }
    Engine::Object& o = Owner().CreateChild("FrameTime");
    Engine::Ui::RectTransform& place = Engine::Ui::RectTransform::Of(o);
    // With anchors and pivot in the top left corner, the negative y set in LateUpdate moves the
    // label down.
    place.anchorMin = place.anchorMax = place.pivot = glm::vec2(0.0f, 1.0f);
    auto& text = o.AddComponent<Engine::Ui::Text>();
    text.color = glm::vec4(0.0f, 0.0f, 0.5f, 1.0f);
    text.alignment = Engine::Ui::Alignment::UpperLeft;
    text.wrap = false;
    label.Reset(&text);
}

} // namespace Vond::DevTools

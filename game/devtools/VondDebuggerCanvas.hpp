#pragma once
// A debug canvas that makes labels, toggles and progress bars on demand, by
// name: drawing a name again updates the control already made for it, so a
// caller can draw every frame. Lives on a canvas object; positions and sizes
// are canvas units from the anchor point.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/devtools/Anchor.hpp"
#include "game/devtools/Anchors.hpp"
#include "game/devtools/VondDebuggerProgress.hpp"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Vond::Utility::Debugger {

class VondDebuggerCanvas : public Engine::Behaviour {
public:
    // Made once per bar; must carry a VondDebuggerProgress.
    Engine::ObjectTemplate progressTemplate;
    std::vector<Engine::Ref<Engine::Ui::Text>> texts;
    std::vector<Engine::Ref<Engine::Ui::Toggle>> toggles;
    std::vector<Engine::Ref<Vond::DevTools::VondDebuggerProgress>> progressBars;
    // Sprites handed to new controls.
    std::string background = "rounded:12";
    std::string standard = "rounded:8";
    std::string checkmark = "circle";
    std::string knob = "circle";

    Engine::Ui::Text& DrawText(const std::string& objectName, Engine::Ui::Rect rect,
                               Vond::DevTools::Anchors anchor, const std::string& text, glm::vec4 clr,
                               float fontSize, Engine::Ui::FontStyle style);
    void RemoveText(const std::string& objectName);
    Engine::Ui::Toggle& DrawToggle(const std::string& objectName, Engine::Ui::Rect rect,
                                   Vond::DevTools::Anchors anchor, bool enabled, const std::string& label);
    // None, with an error line, when the template cannot make a bar.
    Vond::DevTools::VondDebuggerProgress* DrawProgress(const std::string& objectName, Engine::Ui::Rect rect,
                                                       Vond::DevTools::Anchors anchor, float value,
                                                       float maxValue, bool showTitle);
    void RemoveProgress(const std::string& objectName);
    void SetupResources(std::string background, std::string standard, std::string checkmark,
                        std::string knob);
    // Columns left, middle, right give x = 0, 0.5, 1; rows top, middle, bottom give
    // y = 1, 0.5, 0; a value outside the nine gives (0, 0).
    static Vond::DevTools::Anchor GetAnchor(Vond::DevTools::Anchors anchor);

private:
    Engine::Object& Place(Engine::Object& control, const std::string& objectName, Engine::Ui::Rect rect,
                          Vond::DevTools::Anchors anchor);
};

} // namespace Vond::Utility::Debugger

#pragma once
// A sliding on/off switch: a click flips it, slides the knob to the new side
// on real time (so it moves on a paused game) and calls the callback with the
// new value. The knob's colour tells the state, since the interface draws
// shapes rather than sprites.

#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>
#include <glm/glm.hpp>

namespace Vond::Managers::Menu {

class VondToggle : public Engine::Ui::Selectable, public Engine::Ui::IPointerClickHandler {
public:
    bool Value = false;
    Engine::Ref<Engine::Ui::Image> Icon;  // the knob
    Engine::Ref<Engine::Ui::Image> Track; // optional, recoloured with the knob
    glm::vec4 ActiveColor{0.18f, 0.77f, 0.71f, 1.0f};
    glm::vec4 PassiveColor{0.62f, 0.64f, 0.68f, 1.0f};
    glm::vec2 DisablePosition{-45.0f, 0.0f}; // knob's anchored position, canvas units
    glm::vec2 EnabledPosition{45.0f, 0.0f};
    float TransitionDuration = 0.4f; // real seconds
    Engine::Ease Ease = Engine::Ease::InOutBack;
    std::function<void(bool)> OnValueChanged;

    // Sets the state without animation and stores the callback.
    void Setup(bool isEnabled, std::function<void(bool)> callback);
    void OnPointerClick(const Engine::Ui::PointerEventData& event) override;
    // Flips as a click would.
    void Flip();

private:
    void ShowState();
    Engine::Tween knobTween;
};

} // namespace Vond::Managers::Menu

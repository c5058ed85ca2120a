#include "game/menus/VondToggle.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vond::Managers::Menu {

void VondToggle::Setup(bool isEnabled, std::function<void(bool)> callback) {
    value = isEnabled;
    ShowState();
    knobTween.Kill();
    if (Engine::Ui::Image* knob = icon.Get()) {
        Engine::Ui::RectTransform::Of(knob->Owner()).anchoredPosition =
            value ? enabledPosition : disablePosition;
    }
    onValueChanged = std::move(callback);
}

void VondToggle::OnPointerClick(const Engine::Ui::PointerEventData& /*event*/) {
    if (IsInteractable()) {
        Flip();
    }
}

void VondToggle::Flip() {
    value = !value;
    ShowState();
    knobTween.Kill();
    if (Engine::Ui::Image* knob = icon.Get()) {
        auto& rect = Engine::Ui::RectTransform::Of(knob->Owner());
        const glm::vec2 from = rect.anchoredPosition;
        const glm::vec2 to = value ? enabledPosition : disablePosition;
        Engine::Ref<Engine::Ui::RectTransform> target(&rect);
        knobTween = Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, transitionDuration,
                                          [target, from, to](float t) {
                                              if (auto* r = target.Get()) {
                                                  r->anchoredPosition = from + (to - from) * t;
                                              }
                                          })
                        .SetEase(ease)
                        .SetUpdate(Engine::TweenUpdate::Unscaled)
                        .LinkTo(knob->Owner());
    }
    if (onValueChanged) {
        onValueChanged(value);
    }
}

void VondToggle::ShowState() {
    const glm::vec4 colour = value ? activeColor : passiveColor;
    if (Engine::Ui::Image* knob = icon.Get()) {
        knob->color = glm::vec4(1.0f);
    }
    if (Engine::Ui::Image* bar = track.Get()) {
        bar->color = colour;
    }
}

} // namespace Vond::Managers::Menu

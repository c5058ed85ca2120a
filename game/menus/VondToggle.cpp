/*
 * Keeps a switch's value, its colours and the knob's position in step. Setup jumps to a state
 * without calling the callback, so loading a saved value doesn't report a change; Flip animates
 * the knob and reports the new value.
 */
#include "game/menus/VondToggle.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vond::Managers::Menu {

void VondToggle::Setup(bool isEnabled, std::function<void(bool)> callback) {
    Value = isEnabled;
    ShowState();
    knobTween.Kill();
    if (Engine::Ui::Image* knob = Icon.Get()) {
        Engine::Ui::RectTransform::Of(knob->Owner()).anchoredPosition =
            Value ? EnabledPosition : DisablePosition;
    }
    OnValueChanged = std::move(callback);
}

void VondToggle::OnPointerClick(const Engine::Ui::PointerEventData& /*event*/) {
    if (IsInteractable()) {
        Flip();
    }
}

// The interactable check sits in OnPointerClick, so a direct call flips the switch even when
// clicks are refused.
void VondToggle::Flip() {
    Value = !Value;
    ShowState();
    knobTween.Kill();
    if (Engine::Ui::Image* knob = Icon.Get()) {
        auto& rect = Engine::Ui::RectTransform::Of(knob->Owner());
        // Starts from where the knob is now, so a flip in mid-slide turns back without a jump.
        const glm::vec2 from = rect.anchoredPosition;
        const glm::vec2 to = Value ? EnabledPosition : DisablePosition;
        Engine::Ref<Engine::Ui::RectTransform> target(&rect);
        knobTween = Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, TransitionDuration,
                                          [target, from, to](float t) {
                                              if (auto* r = target.Get()) {
                                                  r->anchoredPosition = from + (to - from) * t;
                                              }
                                          })
                        .SetEase(Ease)
                        .SetUpdate(Engine::TweenUpdate::Unscaled)
                        .LinkTo(knob->Owner());
    }
    if (OnValueChanged) {
        // Called last, so the callback already finds Value and the colours changed.
        OnValueChanged(Value);
    }
}

void VondToggle::ShowState() {
    const glm::vec4 colour = Value ? ActiveColor : PassiveColor;
    if (Engine::Ui::Image* knob = Icon.Get()) {
        // The knob is white in both states; the track carries the state colour, and without a
        // track only the knob's side tells them apart.
        knob->color = glm::vec4(1.0f);
    }
    if (Engine::Ui::Image* bar = Track.Get()) {
        bar->color = colour;
    }
}

} // namespace Vond::Managers::Menu

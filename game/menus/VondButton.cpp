#include "game/menus/VondButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"

void VondButton::OnClick() {
    punchTween.Complete(); // back to the resting scale before punching again
    punchTween = Engine::Tweens::PunchScale(Owner(), glm::vec3(punch), duration, vibrato, 1.0f)
                     .SetUpdate(Engine::TweenUpdate::Unscaled);
}

void VondButton::OnPointerClick(const Engine::Ui::PointerEventData& /*event*/) {
    OnClick();
}

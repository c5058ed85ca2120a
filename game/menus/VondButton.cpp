#include "game/menus/VondButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers::Menu {

void VondButton::OnClick() {
    punchTween.Complete(); // back to the resting scale before punching again
    punchTween = Engine::Tweens::PunchScale(Owner(), glm::vec3(punch), Duration, Vibrato, 1.0f)
                     .SetUpdate(Engine::TweenUpdate::Unscaled);
    // Looked up, not made: a menu shown without the hub (a preview) stays quiet.
    if (auto* hub = GetRuntime().FindFirst<Vond::Managers::MainManager>(true)) {
        if (auto* audio = hub->GetAudioManager()) {
            audio->PlayAudio(AudioID::Click);
        }
    }
}

void VondButton::OnPointerClick(const Engine::Ui::PointerEventData& /*event*/) {
    OnClick();
}

} // namespace Vond::Managers::Menu

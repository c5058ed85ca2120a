#include "game/match/joystick/CharacterArrowController.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/joystick/detail/JoystickBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void CharacterArrowController::Start() {
    StartScale = Owner().LocalScale();
    if (auto* bus = detail::JoystickBus(GetRuntime())) {
        bus->Register(EventTypes::CharacterIndicatorOpen,
                      Listener::Of<&CharacterArrowController::CharacterIndicatorOpen>(this), true);
        bus->Register(EventTypes::CharacterIndicatorClose,
                      Listener::Of<&CharacterArrowController::CharacterIndicatorClose>(this), true);
        listening = true;
    }
}

void CharacterArrowController::OnDestroy() {
    OpenTween.Kill();
    // A marker destroyed before the level's sweep must not be called afterwards.
    if (auto* bus = listening ? detail::JoystickBus(GetRuntime()) : nullptr) {
        bus->Unregister(EventTypes::CharacterIndicatorOpen,
                        Listener::Of<&CharacterArrowController::CharacterIndicatorOpen>(this));
        bus->Unregister(EventTypes::CharacterIndicatorClose,
                        Listener::Of<&CharacterArrowController::CharacterIndicatorClose>(this));
    }
}

void CharacterArrowController::CharacterIndicatorOpen() {
    OpenTween.Kill();
    OpenTween = Engine::Tweens::Scale(Owner(), StartScale, kScaleTime).SetDelay(kOpenDelay);
}

void CharacterArrowController::CharacterIndicatorClose() {
    OpenTween.Kill();
    OpenTween = Engine::Tweens::Scale(Owner(), glm::vec3(0.0f), kScaleTime);
}

} // namespace Vond::Dunewave

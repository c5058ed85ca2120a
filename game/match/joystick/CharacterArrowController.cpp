/*
 * Scales a marker up or down in answer to two bus events. Both handlers share one tween slot and
 * kill what is in it before filling it again, so the latest event wins. Start has to come first,
 * as it records the scale that opening returns to and registers the handlers.
 */
#include "game/match/joystick/CharacterArrowController.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/joystick/detail/JoystickBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void CharacterArrowController::Start() {
    StartScale = Owner().LocalScale();
    // With no bus there is nothing to listen to, and the marker simply keeps its placed scale.
    if (auto* bus = detail::JoystickBus(GetRuntime())) {
        listeners.push_back(bus->Listen(EventTypes::CharacterIndicatorOpen,
                                        Listener::Of<&CharacterArrowController::CharacterIndicatorOpen>(this),
                                        true));
        listeners.push_back(
            bus->Listen(EventTypes::CharacterIndicatorClose,
                        Listener::Of<&CharacterArrowController::CharacterIndicatorClose>(this), true));
    }
}

void CharacterArrowController::OnDestroy() {
    OpenTween.Kill();
    // A marker destroyed before the level's sweep must not be called afterwards.
    listeners.clear();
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

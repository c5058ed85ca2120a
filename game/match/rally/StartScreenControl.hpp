#pragma once
// The start screen's touch area: the first touch-down on it presses the start
// screen (a tap starts at once, without waiting for the finger to lift). The
// touch stays with this area until it lifts, so the finger that started the
// level does not also grab the joystick below.

#include "engine/core/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UiEvent.hpp"

namespace Vond::Dunewave {

class StartScreenControl : public Engine::Behaviour, public Engine::Ui::IPointerDownHandler {
public:
    Engine::Ui::UiEvent<> OnPress;

    void OnPointerDown(const Engine::Ui::PointerEventData& event) override;
};

} // namespace Vond::Dunewave

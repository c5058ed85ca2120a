/*
 * Passes each touch-down on the area straight to OnPress's listeners.
 */
#include "game/match/rally/StartScreenControl.hpp"

namespace Vond::Dunewave {

void StartScreenControl::OnPointerDown(const Engine::Ui::PointerEventData& /*event*/) {
    OnPress.Invoke();
}

} // namespace Vond::Dunewave

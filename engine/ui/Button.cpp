/*
 * Sends pointer clicks and direct presses through one interactable check.
 */
#include "engine/ui/Button.hpp"

namespace Engine::Ui {

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace Engine::Ui

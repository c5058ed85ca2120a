/*
 * Keeps one stored flag, pressed, and derives the state from it on demand, so a change to the
 * interactable switch or to a canvas group shows up at the next query. Pointer events set or clear
 * the flag and retint at once.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/detail/Frame.hpp"

namespace Engine::Ui {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && detail::GroupStateOf(Owner()).interactable;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) {
        g = Owner().GetComponent<Graphic>();
    }
    if (!g) {
        return;
    }
    switch (CurrentState()) {
    case SelectionState::Normal:
        g->tint = normalColor;
        break;
    case SelectionState::Pressed:
        g->tint = pressedColor;
        break;
    case SelectionState::Disabled:
        g->tint = disabledColor;
        break;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A touch that lands while the control is not interactable never counts as a press, even if
    // the control becomes interactable under the finger.
    pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    // A disabled handler gets no pointer-up, so the flag would otherwise survive until the control
    // is enabled again.
    pressed = false;
}

} // namespace Engine::Ui

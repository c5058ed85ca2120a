/*
 * Updates the state and the graphic before raising the event, so a listener reading IsOn() sees
 * the new value. Setting the current value again raises nothing, and clicks are ignored while the
 * control is not interactable.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/ui/Graphic.hpp"

namespace Engine::Ui {

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn);
    }
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

} // namespace Engine::Ui

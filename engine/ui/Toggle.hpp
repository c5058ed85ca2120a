#pragma once
// An on/off control: a click flips it and tells the listeners the new value.
// An optional graphic (the check mark) is shown only while it is on.

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace Engine::Ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic; // enabled while on
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Listeners hear only real changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowGraphic();
    bool isOn = false;
};

} // namespace Engine::Ui

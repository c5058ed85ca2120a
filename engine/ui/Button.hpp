#pragma once
// A control that runs its click listeners when a touch goes down and comes up
// on it while it is interactable.

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace Engine::Ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    // Runs the click listeners as a touch would (when interactable).
    void Press();
};

} // namespace Engine::Ui

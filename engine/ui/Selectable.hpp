#pragma once
// The base of the touch controls (Button, Toggle, Slider): an interactable
// switch combined with the canvas groups above, a pressed state while a touch
// that went down on it is held, and a colour tint on its target graphic as the
// visual hint of that state.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerEvents.hpp"

#include <glm/glm.hpp>

namespace Engine::Ui {

class Graphic;

enum class SelectionState {
    Normal,   // interactable, not pressed
    Pressed,  // a touch went down on it and is still held
    Disabled, // not interactable (itself or a canvas group above)
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable() { SetUpdatePhases(0); } // driven by pointer events only
    bool interactable = true;
    // Tinted by state; the Graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Own switch, every canvas group above, and active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed && IsInteractable(); }
    SelectionState CurrentState() const;
    // Writes the state's colour into the target graphic's tint; the UI system calls it after each frame.
    void ApplyTint();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override;

private:
    bool pressed = false;
};

} // namespace Engine::Ui

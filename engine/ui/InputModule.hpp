#pragma once
// What turns the frame's touches into pointer events for the canvases. While
// one is enabled the UI system hands its input phase to the most recently
// enabled module instead of routing touches itself; a test scene uses this to
// take the canvases off the pointer entirely.

#include "engine/core/Behaviour.hpp"

namespace Engine::Ui {

class UiSystem;

class InputModule : public Behaviour {
public:
    // Called in the UI system's input phase in place of its own touch routing.
    virtual void Process(UiSystem& ui) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::Ui

#pragma once
// What the game loop needs from the machine it runs on. Two back ends exist:
// headless (a virtual clock, no window, no audio device) and SDL.

#include "engine/core/Runtime.hpp"

namespace Engine {

class Platform {
public:
    virtual ~Platform() = default;
    // Feeds pending window, pointer and key events into the runtime's input.
    // Returns false once the user asked to close the game.
    virtual bool PumpEvents(Runtime& runtime) = 0;
    // Real seconds the frame about to run stands for.
    virtual double FrameSeconds(Runtime& runtime) = 0;
    // Draws the frame (nothing when headless).
    virtual void Present(Runtime& runtime) = 0;
    // True while the game should hold its clock (window lost focus).
    virtual bool Suspended() const { return false; }
};

} // namespace Engine

#pragma once
// A runtime-wide service that takes part in the frame (timers, routines,
// tweens, physics, animation, UI, particles). Systems are created on first use
// through Runtime::Get<T>() and run in the order of their SystemOrder.

#include <cstdint>

namespace Engine {

class Object;

// The one place the order of systems inside each frame phase is decided.
enum class SystemOrder : int {
    Ui = 100,        // touch routing, in the input phase
    Timers = 200,    // reactive timers
    Routines = 300,  // timed routines
    Tweens = 400,    // tweens
    Animation = 500, // animation controllers
    Physics = 600,   // rigid bodies and triggers, last in each physics step
    Particles = 700, // particle emitters
    Audio = 800,     // audio sources
    Other = 900,
};

class System {
public:
    virtual ~System() = default;
    virtual SystemOrder Order() const { return SystemOrder::Other; }
    virtual void OnInput() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // Called for each object just before it is freed by the destruction sweep.
    virtual void OnObjectDestroyed(Object& /*object*/) {}
};

} // namespace Engine

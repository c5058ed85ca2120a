#pragma once
// A component with the engine's lifecycle. The runtime calls, in this order over
// a behaviour's life: Awake once; OnEnable each time it becomes active and
// enabled; Start once before its first FixedUpdate/Update; FixedUpdate every
// physics step; Update every frame; LateUpdate after every frame; OnDisable when
// it stops being active and enabled; OnDestroy once at the end-of-frame sweep.

#include "engine/core/Component.hpp"

#include <cstdint>

namespace Engine {

class Collider;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const;
    // Grows every time the behaviour is disabled or destroyed; timed work
    // started under one value ends when it changes.
    std::uint32_t EnableGeneration() const { return enableGeneration; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults tell the runtime the type does not use the phase, and
    // it stops visiting the behaviour there. An override must not call them.
    virtual void FixedUpdate() { unusedPhases |= kFixedUpdatePhase; }
    virtual void Update() { unusedPhases |= kUpdatePhase; }
    virtual void LateUpdate() { unusedPhases |= kLateUpdatePhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    // Physics reports a body entering or leaving a trigger on this object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Which per-frame phases the runtime calls on this behaviour. Types that
    // leave a phase at its default drop out of it after the first call; a
    // behaviour may also say so up front in its constructor, and a subclass
    // that does update puts the phase back in its own. Read once, when the
    // behaviour is added to its object.
    enum UpdatePhase : std::uint8_t {
        kFixedUpdatePhase = 1,
        kUpdatePhase = 2,
        kLateUpdatePhase = 4,
        kAllUpdatePhases = 7,
    };
    std::uint8_t UpdatePhases() const { return updatePhases; }

protected:
    void SetUpdatePhases(std::uint8_t phases) { updatePhases = phases & kAllUpdatePhases; }

private:
    friend class Object;
    friend class Runtime;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledState = false; // OnEnable delivered and not yet matched by OnDisable
    std::uint32_t enableGeneration = 0;
    std::uint8_t updatePhases = kAllUpdatePhases;
    std::uint8_t unusedPhases = 0; // phases whose default the runtime has reached
    std::size_t registryIndex = 0;
    std::size_t phaseIndex[3] = {0, 0, 0}; // slot in each phase list the behaviour is in
};

} // namespace Engine

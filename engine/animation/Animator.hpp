#pragma once
// Runs an animation controller on an object: the current state, how far
// through it is, its triggers and float parameters. The animation system
// advances every enabled animator once per frame by scaled time × Speed().
//
// Each advance, in this order:
//  1. at most one trigger transition is taken: any-state transitions first,
//     then the current state's, each in authored order; the first whose trigger
//     is set consumes that trigger and enters its target from the start;
//  2. the state's time moves on by seconds × Speed() × the state's speed; a
//     looping state wraps, a state with an end transition moves into its next
//     state carrying the time left over, any other state holds at its end.
// So at Speed() 0 the controller stands still but still takes transitions:
// a trigger set then moves it to the target state, held at its first frame.
// A trigger that no transition of the current state takes stays set until
// one does, or until ResetTrigger. State is kept while the animator is disabled.

#include "engine/animation/AnimatorControllerData.hpp"
#include "engine/animation/AnimatorPose.hpp"
#include "engine/core/Behaviour.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace detail {
struct CompiledController;
}

class Animator : public Behaviour {
public:
    Animator();
    explicit Animator(const AnimatorControllerData& controller);
    ~Animator() override;

    // Validates and starts the controller in its default state with fresh
    // parameters. Bad data is refused with a logged error and the current controller stays.
    bool SetController(const AnimatorControllerData& controller);
    bool HasController() const { return controller != nullptr; }

    // Unknown names are ignored with one warning per name.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const; // 0 for an unknown name

    // Playback multiplier, 0 or more; 0 stands the controller still.
    float Speed() const { return speed; }
    void SetSpeed(float value);

    // Enters the named state from its start, now. False (and a warning) for an unknown state.
    bool Play(const std::string& stateName);

    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& stateName) const { return CurrentStateName() == stateName; }
    float NormalizedTime() const { return static_cast<float>(normalizedTime); } // 0..1
    float BlendWeight() const; // weight of the blend's "to" motion; 0 in a plain state
    AnimatorPose Pose() const;

    // One advance by `seconds` of scaled time; the animation system calls this each frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    int TriggerId(const std::string& name) const;
    int FloatId(const std::string& name) const;
    void Enter(int state);
    double StateLength() const; // seconds at speed 1, blended for a blend state
    void WarnOnce(const std::string& what) const;

    std::shared_ptr<const detail::CompiledController> controller;
    int state = 0;
    double normalizedTime = 0.0;
    float speed = 1.0f;
    std::vector<char> triggers; // per trigger id: set
    std::vector<float> floats;  // per float id
    mutable std::vector<std::string> warned;
};

} // namespace Engine

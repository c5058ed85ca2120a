#pragma once
// Poses an athlete built by MakeAthleteTemplate every frame from its animation
// state: reads the Engine::Animator on the athlete (or below it) after the
// animators have advanced, turns the joints to that clip's pose and keeps the
// feet on the sand. An athlete without an animator (menus, the preview) plays
// the idle clip on game time.

#include "content/models/AthletePose.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

#include <array>

namespace Vond::Content {

class AthletePoser : public Engine::Behaviour {
public:
    float Phase = 0.0f; // seconds added to the clock, so idle athletes breathe out of step

    void Start() override;
    void LateUpdate() override;

    // The pose applied last.
    const AthletePose& Current() const { return current; }
    // Turns the joints of `athlete` to `pose` (no-op for joints it lacks).
    static void Apply(Engine::Object& athlete, const AthletePose& pose);

private:
    enum Joint {
        Body,
        Hips,
        Torso,
        Head,
        ShoulderL,
        ElbowL,
        ShoulderR,
        ElbowR,
        HipL,
        KneeL,
        HipR,
        KneeR,
        FootL,
        FootR,
        Count
    };
    void FindJoints();
    void ApplyCached(const AthletePose& pose);

    std::array<Engine::Ref<Engine::Object>, Count> joints;
    Engine::Ref<Engine::Animator> animator;
    bool found = false;
    AthletePose current;
};

} // namespace Vond::Content

#pragma once
// The stylised athlete: chunky proportions (big head, rounded torso, capsule
// limbs) built from parts, so a pose is a set of joint rotations. The root
// stands on the ground at its origin and faces +z.
//
// Joints (child objects a pose or an animation turns): "Body" (everything
// above the feet; moves up and down), "Hips", "Torso", "Head", "ShoulderL",
// "ElbowL", "ShoulderR", "ElbowR", "HipL", "KneeL", "HipR", "KneeR".

#include "content/models/AthleteLook.hpp"
#include "engine/core/Scene.hpp"

#include <string>

namespace Vond::Content {

// Builds an athlete with `look`; the root gets a blob shadow and an idle bob.
Engine::ObjectTemplate MakeAthleteTemplate(const AthleteLook& look, const std::string& name = "Athlete");

// Puts the joints of an athlete built by the template into the ready stance
// (knees bent, arms low and forward). `crouch` 0 stands straight, 1 is deep.
void PoseReady(Engine::Object& athlete, float crouch = 0.5f);

} // namespace Vond::Content

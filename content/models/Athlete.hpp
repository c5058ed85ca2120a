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
#include <vector>

namespace Vond::Content {

// Builds an athlete with `look`; the root gets a blob shadow and an idle bob.
Engine::ObjectTemplate MakeAthleteTemplate(const AthleteLook& look, const std::string& name = "Athlete");

// Puts the joints of an athlete built by the template into the ready stance
// (knees bent, arms low and forward). `crouch` 0 stands straight, 1 is deep.
void PoseReady(Engine::Object& athlete, float crouch = 0.5f);

// An athlete without hair, hat, clip, top or pads: its wardrobe adds every alternative.
Engine::ObjectTemplate MakeDressableAthleteTemplate(const AthleteLook& look, const std::string& name);

// Which outfit models an athlete carries. Hair and clothes models are listed one by one (the
// player's come in blocks of ten colours per item); the other slots one model per item.
struct WardrobeSlots {
    std::vector<OutfitChoices> Hairs, Clothes;
    int HairClips = 0, Hats = 0, ArmPads = 0, LegPads = 0;
    // Every item in every colour: hair item × 10 + colour, clothes item × 10 + colour.
    static WardrobeSlots Full(int hairStyles, int clothesStyles);
};

// The models built, in slot order, all hidden: dressing shows one per slot.
struct Wardrobe {
    std::vector<Engine::Object*> Hairs, HairClips, Hats, Clothes, ArmPads, LegPads;
};

// Adds the models of `slots` to an athlete built by MakeDressableAthleteTemplate.
Wardrobe BuildWardrobe(Engine::Object& root, const AthleteLook& base, const WardrobeSlots& slots);

} // namespace Vond::Content

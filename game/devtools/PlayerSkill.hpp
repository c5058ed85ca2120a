#pragma once
// What a person's skill means to the autopilot, as the few numbers that make
// a novice and a sharp player play differently through the same touch screen.
// Skill 0 is someone on their first match: slow to see a ball coming, misreads
// where it will land and only corrects on a second look, eases off the stick
// early, drags the serve and the dunk slowly and loosely and dunks where they
// happen to face. Skill 1 reacts at once, reads the landing point, drives the
// stick hard to it, and puts serves and dunks where the opponents are not.

namespace Vond::DevTools {

struct PlayerSkill {
    float ReactionSeconds =
        0.0f;                   // s from seeing a ball or a prompt to the first touch, before the +-30 % draw
    float MisreadMetres = 0.0f; // m: how far off the first read of a landing point may be
    float SecondLookSeconds = 0.0f; // s after starting to run before that read is corrected
    float EaseOffMetres = 0.0f;     // m from the aimed spot where the stick starts to ease off
    float AimErrorMetres = 0.0f;    // m: how far a serve or dunk drag may land off the aimed point
    float DragSeconds = 0.0f;       // s a serve or dunk drag takes from touch to the aimed point
    int DunkLooks = 1;              // spots weighed for a dunk; the one farthest from both enemies wins
    int ServeLooks = 1;             // spots weighed for a serve; the one farthest from the receivers wins

    // The numbers at a skill, clamped to 0..1; each moves steadily from the novice's to the expert's.
    static PlayerSkill At(float skill);
};

} // namespace Vond::DevTools

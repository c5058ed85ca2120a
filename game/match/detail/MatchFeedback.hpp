#pragma once
// The feel of a ball contact: a vibration of the record's kind, one ball sound
// (Ball1..Ball10, ids 0..9) and one voice (Girl1..Girl12, ids 10..21), drawn
// from the engine's seeded source so a seeded match repeats exactly.

#include "engine/core/Random.hpp"

#include <string>

namespace Vond::Dunewave::detail {

struct ContactSounds {
    int ball;  // AudioID 0..9
    int voice; // AudioID 10..21
};

// Draws the two sounds. The audio and haptic managers do not play ids yet, so
// the draw is all that happens for now; the draw order is already final.
ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic);

} // namespace Vond::Dunewave::detail

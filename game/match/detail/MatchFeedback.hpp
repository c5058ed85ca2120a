#pragma once
// The feel of a ball contact or a serve strike: a vibration of the record's
// kind, one ball sound (Ball1..Ball10, ids 0..9) and one voice (Girl1..Girl12,
// ids 10..21), drawn from the engine's seeded source so a seeded match repeats
// exactly.

#include "engine/core/Random.hpp"

#include <string>

namespace Vond::Dunewave::detail {

struct ContactSounds {
    int ball;  // AudioID 0..9
    int voice; // AudioID 10..21
};

// Vibrates with the named kind (nothing for "None" or an unknown name), draws
// and plays the two sounds through the hub's audio manager when there is one.
ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic);

} // namespace Vond::Dunewave::detail

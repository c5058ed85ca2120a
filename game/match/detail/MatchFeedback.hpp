#pragma once
// The feel of a ball contact or a serve strike: a vibration of the record's
// kind, one ball hit chosen by the kind of shot, and now and then a call
// (Girl1..Girl12), drawn from the engine's seeded source so a seeded match
// repeats exactly. Ball10 is the ball landing in the sand and is never a hit.

#include "engine/core/Random.hpp"
#include "game/match/reactions/BallReactions.hpp"

#include <span>
#include <string>

namespace Vond::Dunewave::detail {

// What struck the ball, as far as the match knows it.
enum class ShotKind {
    Serve,
    Spike,     // a dunk
    EpicSpike, // the epic dunk
    Set,       // a high pass
    Pass,      // a mid-height pass
    Dig,       // a low pass, scooped off the sand
};

ShotKind ShotKindOf(BallReactions reaction);
// The hit clips (AudioID values) a shot of that kind draws from.
std::span<const int> HitPool(ShotKind kind);

struct ContactSounds {
    int Ball;  // AudioID 0..8
    int Voice; // AudioID 10..21, or -1 when nobody calls
};

// Vibrates with the named kind (nothing for "None" or an unknown name), draws
// and plays the sounds through the hub's audio manager when there is one.
// Two draws per contact, whatever the kind, so the rest of a seeded match does
// not depend on which sounds were chosen. `callShare` (0..1) of the contacts
// call; without it, the share of the mix's tuning (the hub's audio manager's,
// else the shipped file's).
ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic, ShotKind kind);
ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic, ShotKind kind,
                              float callShare);

} // namespace Vond::Dunewave::detail

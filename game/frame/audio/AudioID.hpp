#pragma once
// Every sound of the game by number. The numbers index the audio table, so its
// entries must come in exactly this order.

#include <cstdint>
#include <string_view>

namespace Vond {

enum class AudioID : std::int32_t {
    Ball1 = 0, // Ball1..Ball9: ball hits, drawn by the kind of shot; Ball10: the ball landing, on every point
    Ball2,
    Ball3,
    Ball4,
    Ball5,
    Ball6,
    Ball7,
    Ball8,
    Ball9,
    Ball10,
    Girl1 = 10, // Girl1..Girl12: short calls, one drawn at random on about half the contacts
    Girl2,
    Girl3,
    Girl4,
    Girl5,
    Girl6,
    Girl7,
    Girl8,
    Girl9,
    Girl10,
    Girl11,
    Girl12,
    MenuMusic = 22,
    Music1,
    Music2,
    Music3,
    WhistleLong = 26, // a level starts
    WhistleShort,     // every point
    WhistleFinish,
    Click,
    Buy,
    ChestOpen,
    Collect,
};

inline constexpr int kAudioIDCount = 33;

// "Ball1", "MenuMusic", ...; "" for a value outside the table.
std::string_view AudioIDName(AudioID id);

} // namespace Vond

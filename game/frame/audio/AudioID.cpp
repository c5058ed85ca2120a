/*
 * Maps a sound's number to its name through a table laid out in the order of the enum.
 */
#include "game/frame/audio/AudioID.hpp"

#include <array>

namespace Vond {

namespace {
// A new id needs its name at the same position here; a name left out shifts the later ones and
// leaves the last entry empty.
constexpr std::array<std::string_view, kAudioIDCount> kNames = {
    "Ball1",         "Ball2",     "Ball3",  "Ball4",     "Ball5",   "Ball6",       "Ball7",
    "Ball8",         "Ball9",     "Ball10", "Girl1",     "Girl2",   "Girl3",       "Girl4",
    "Girl5",         "Girl6",     "Girl7",  "Girl8",     "Girl9",   "Girl10",      "Girl11",
    "Girl12",        "MenuMusic", "Music1", "Music2",    "Music3",  "WhistleLong", "WhistleShort",
    "WhistleFinish", "Click",     "Buy",    "ChestOpen", "Collect",
};
} // namespace

std::string_view AudioIDName(AudioID id) {
    auto index = static_cast<int>(id);
    return index >= 0 && index < kAudioIDCount ? kNames[static_cast<std::size_t>(index)] : std::string_view{};
}

} // namespace Vond

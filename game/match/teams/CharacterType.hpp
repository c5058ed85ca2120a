#pragma once
// Which of the four athletes. Values below Enemy1 are the player's team.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class CharacterType : std::int32_t {
    Player = 0,
    PlayerPartner = 1,
    Enemy1 = 2,
    Enemy2 = 3,
};

} // namespace Vond::Dunewave

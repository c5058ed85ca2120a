#pragma once
// The ten rungs a league ladder can have. The stored standings write a league's
// identity by the value's name ("League1"), so the names are part of the save.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vond::LeagueSystem {

enum class LeagueID : std::int32_t {
    League1 = 0,
    League2 = 1,
    League3 = 2,
    League4 = 3,
    League5 = 4,
    League6 = 5,
    League7 = 6,
    League8 = 7,
    League9 = 8,
    League10 = 9,
};

// "League1" … "League10".
std::string_view LeagueIDName(LeagueID id);
// None for a name that is not one of the ten.
std::optional<LeagueID> LeagueIDFromName(std::string_view name);

} // namespace Vond::LeagueSystem

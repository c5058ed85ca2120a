/*
 * Turns a league's enum value into its stored name and back through one shared table.
 */
#include "game/league/model/LeagueID.hpp"

#include <array>

namespace Vond::LeagueSystem {

namespace {

// Position i holds the name of value i, so table and enum must change together.
constexpr std::array<std::string_view, 10> kNames = {"League1", "League2", "League3", "League4", "League5",
                                                     "League6", "League7", "League8", "League9", "League10"};

} // namespace

std::string_view LeagueIDName(LeagueID id) {
    const auto index = static_cast<std::size_t>(id);
    // A negative value casts to a huge index and gets "League?" too.
    return index < kNames.size() ? kNames[index] : std::string_view("League?");
}

std::optional<LeagueID> LeagueIDFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<LeagueID>(i);
        }
    }
    return std::nullopt;
}

} // namespace Vond::LeagueSystem

#pragma once
// The league model as the text kept under the saved-settings key "LeagueOrders":
// {"Leagues":[{"LeagueMetaData":{"LeagueID":"League1","LeagueName":...},
// "orders":[row, ...]}, ...]}, each row with its fourteen fields in declaration
// order and every LeagueID written by name. Reading refuses anything else as a
// whole, so a damaged save is never half-used.

#include "game/frame/prefs/SavedKeys.hpp"
#include "game/league/model/LeaguesHolder.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Vond::LeagueSystem {

class LeagueStoreFormat {
public:
    static constexpr const char* kStoreKey = Vond::Managers::SavedKeys::kLeagueOrders;

    static std::string Write(const LeaguesHolder& holder);
    // None, with the reason in `error`, when the text is not JSON, not this
    // layout, or not a usable model (no leagues, a league twice, or other than
    // exactly one row of the human player).
    static std::optional<LeaguesHolder> Read(std::string_view text, std::string* error = nullptr);
};

} // namespace Vond::LeagueSystem

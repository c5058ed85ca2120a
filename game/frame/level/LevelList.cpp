/*
 * Converts the play order to and from JSON text; parsing checks only shape and integer width, so a
 * parsed list still needs IsPlayable before its entries index a level set.
 */
#include "game/frame/level/LevelList.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace Vond::Managers::Scene {

std::string LevelList::ToJson() const {
    nlohmann::json j;
    j["levels"] = Levels;
    return j.dump();
}

std::optional<LevelList> LevelList::FromJson(std::string_view text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    auto it = j.find("levels");
    if (it == j.end() || !it->is_array()) {
        return std::nullopt;
    }
    LevelList list;
    list.Levels.reserve(it->size());
    for (const auto& entry : *it) {
        if (!entry.is_number_integer()) {
            return std::nullopt;
        }
        auto value = entry.get<std::int64_t>();
        // Has to come before the signed range check: 18446744073709551615 turns into -1 in the
        // int64 conversion and would pass it.
        if (entry.is_number_unsigned() &&
            entry.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        list.Levels.push_back(static_cast<std::int32_t>(value));
    }
    return list;
}

// Accepts duplicates and a length other than levelCount; with levelCount 0 every entry fails, so
// the result is false.
bool LevelList::IsPlayable(int levelCount) const {
    if (Levels.empty()) {
        return false;
    }
    for (std::int32_t level : Levels) {
        if (level < 0 || level >= levelCount) {
            return false;
        }
    }
    return true;
}

} // namespace Vond::Managers::Scene

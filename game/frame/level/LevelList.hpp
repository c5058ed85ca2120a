#pragma once
// The play order: level indices in the order they are played, saved under
// "LevelList" as JSON text {"levels":[0,1,2]}.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vond::Managers::Scene {

struct LevelList {
    std::vector<std::int32_t> Levels;

    std::string ToJson() const;
    // None when the text is not a JSON object whose `levels` is an array of
    // 32-bit integers. An empty array parses (callers decide whether it is usable).
    static std::optional<LevelList> FromJson(std::string_view text);
    // True when the list is non-empty and every entry is in [0, levelCount).
    bool IsPlayable(int levelCount) const;
    friend bool operator==(const LevelList&, const LevelList&) = default;
};

} // namespace Vond::Managers::Scene

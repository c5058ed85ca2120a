/*
 * Looks up an easing name in a fixed table, matching case and spacing exactly.
 */
#include "game/match/detail/EaseNames.hpp"

#include <array>

namespace Vond::Dunewave::detail {

std::optional<Engine::Ease> EaseFromName(std::string_view name) {
    static constexpr std::array<std::string_view, Engine::kEaseCount> kNames = {
        "Linear",   "InSine",     "OutSine", "InOutSine", "InQuad",    "OutQuad", "InOutQuad", "InCubic",
        "OutCubic", "InOutCubic", "InCirc",  "OutCirc",   "InOutCirc", "InBack",  "OutBack",   "InOutBack"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            // The position is cast to the enum, so the table must follow the order of
            // Engine::Ease: "InOutSine" at index 3 becomes value 3.
            return static_cast<Engine::Ease>(i);
        }
    }
    return std::nullopt;
}

} // namespace Vond::Dunewave::detail

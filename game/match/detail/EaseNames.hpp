#pragma once
// Easing kinds by the names the match's data files use ("InOutSine", ...).

#include "engine/tween/Ease.hpp"

#include <optional>
#include <string_view>

namespace Vond::Dunewave::detail {

std::optional<Engine::Ease> EaseFromName(std::string_view name);
inline constexpr const char* kEaseNames =
    "Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, "
    "InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack";

} // namespace Vond::Dunewave::detail

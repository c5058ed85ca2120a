/*
 * Turns a haptic kind's name into its enum value by searching a fixed table.
 */
#include "game/frame/audio/HapticTypes.hpp"

#include <array>
#include <utility>

namespace Vond::Utility {

std::optional<HapticTypes> ParseHapticType(std::string_view name) {
    // A new kind needs a row here and a larger array size.
    static constexpr std::array<std::pair<std::string_view, HapticTypes>, 10> kNames = {{
        {"Selection", HapticTypes::Selection},
        {"Success", HapticTypes::Success},
        {"Warning", HapticTypes::Warning},
        {"Failure", HapticTypes::Failure},
        {"LightImpact", HapticTypes::LightImpact},
        {"MediumImpact", HapticTypes::MediumImpact},
        {"HeavyImpact", HapticTypes::HeavyImpact},
        {"RigidImpact", HapticTypes::RigidImpact},
        {"SoftImpact", HapticTypes::SoftImpact},
        {"None", HapticTypes::None},
    }};
    // The match is exact, including case: "softimpact" finds nothing, while "None" returns the
    // kind None, not an empty optional.
    for (const auto& [text, kind] : kNames) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace Vond::Utility

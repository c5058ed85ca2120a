#pragma once
// The short vibration kinds match data asks for at serves and ball contacts.
// Stored as numbers in data assets, so the values never change.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vond::Utility {

enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// "SoftImpact" -> SoftImpact; none for a name that is not a kind (match data
// holds the kind by name).
std::optional<HapticTypes> ParseHapticType(std::string_view name);

} // namespace Vond::Utility

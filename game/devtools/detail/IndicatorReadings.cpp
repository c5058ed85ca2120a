/*
 * Copies the distance scale out of the serve or dunk indicator that the match registry points to,
 * into a plain value the caller can keep.
 */
#include "game/devtools/detail/IndicatorReadings.hpp"

#include "game/match/MatchClassesReferences.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"

namespace Vond::DevTools::detail {

IndicatorReading ReadServeIndicator(Vond::Dunewave::MatchClassesReferences& registry) {
    // Starts at the struct's default of 7, which is what the caller gets when the registry has no
    // such indicator.
    IndicatorReading reading;
    if (auto* indicator = registry.ServeIndicatorController.Get()) {
        reading.ShotDistanceMultiplier = indicator->ShotDistanceMultiplier;
    }
    return reading;
}

IndicatorReading ReadDunkIndicator(Vond::Dunewave::MatchClassesReferences& registry) {
    IndicatorReading reading;
    if (auto* indicator = registry.DunksIndicatorController.Get()) {
        reading.ShotDistanceMultiplier = indicator->ShotDistanceMultiplier;
    }
    return reading;
}

} // namespace Vond::DevTools::detail

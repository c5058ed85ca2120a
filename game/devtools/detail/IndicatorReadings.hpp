#pragma once
// What the autopilot reads off the serve and dunk aiming indicators before it
// plans a drag: how many metres a drag of one screen height stands for.

namespace Vond::Dunewave {
class MatchClassesReferences;
}

namespace Vond::DevTools::detail {

struct IndicatorReading {
    float ShotDistanceMultiplier = 7.0f; // the indicators' scale of a screen-height drag into metres
};

IndicatorReading ReadServeIndicator(Vond::Dunewave::MatchClassesReferences& registry);
IndicatorReading ReadDunkIndicator(Vond::Dunewave::MatchClassesReferences& registry);

} // namespace Vond::DevTools::detail

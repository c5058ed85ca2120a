#pragma once
// Names one court area of the player's half: a side and a depth band.

#include "game/match/teams/Area.hpp"
#include "game/match/teams/AreaSide.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

struct PlacementData {
    PlacementData() = default;
    PlacementData(Vond::Dunewave::AreaSide side, Vond::Dunewave::Area area) : AreaSide(side), Area(area) {}

    Vond::Dunewave::AreaSide AreaSide = AreaSide::LeftSide;
    Vond::Dunewave::Area Area = Area::Front;
    glm::vec3 TargetPoint{0.0f}; // carried, never read by the match
};

} // namespace Vond::Dunewave

/*
 * Holds the six lists of court points and answers position queries over them. SetPoints has to run
 * before a query, because the lists are filled from the parents' children at that moment and a
 * child added afterwards is not in them. GetPoint is the combined path: GetTargetList picks a list
 * by side and band, and one of three selectors reduces it to a position. Positions are read at
 * query time, so a point that has moved answers with its new place.
 */
#include "game/match/teams/AreaController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <limits>

namespace Vond::Dunewave {

namespace {

// Clearing first makes a repeated call rebuild the list instead of appending to it, and leaves it
// empty when the parent is not set.
void Fill(AreaController::Points& points, const Engine::Ref<Engine::Object>& parent) {
    points.clear();
    if (Engine::Object* p = parent.Get()) {
        points.reserve(p->ChildCount());
        for (std::size_t i = 0; i < p->ChildCount(); ++i) {
            points.emplace_back(&p->Child(i));
        }
    }
}

// A point whose object cannot be reached counts as standing at the origin and still takes part in
// every selection.
glm::vec3 PositionOf(const Engine::Ref<Engine::Object>& point) {
    const Engine::Object* o = point.Get();
    return o ? o->Position() : glm::vec3(0.0f);
}

} // namespace

void AreaController::SetPoints() {
    Fill(LeftFrontPoints, LeftFrontParent);
    Fill(LeftMidPoints, LeftMidParent);
    Fill(LeftBackPoints, LeftBackParent);
    Fill(RightFrontPoints, RightFrontParent);
    Fill(RightMidPoints, RightMidParent);
    Fill(RightBackPoints, RightBackParent);
}

// Returns the member list itself, not a copy, so a later SetPoints changes what the caller's
// reference shows.
const AreaController::Points& AreaController::GetTargetList(const PlacementData& placementData) const {
    const bool left = placementData.AreaSide == AreaSide::LeftSide;
    switch (placementData.Area) {
    case Area::Front:
        return left ? LeftFrontPoints : RightFrontPoints;
    case Area::Mid:
        return left ? LeftMidPoints : RightMidPoints;
    default:
        return left ? LeftBackPoints : RightBackPoints;
    }
}

glm::vec3 AreaController::GetRandomPosition(const Points& targetArray) const {
    return GetRandomPosition(targetArray, GetRuntime().GetRandom());
}

glm::vec3 AreaController::GetRandomPosition(const Points& targetArray, Engine::Random& random) const {
    // An empty group is a scene fault; answering the court origin keeps the rally going.
    if (targetArray.empty()) {
        return glm::vec3(0.0f);
    }
    // The upper bound is exclusive: four points give an index from 0 to 3.
    const int index = random.Range(0, static_cast<int>(targetArray.size()));
    return PositionOf(targetArray[static_cast<std::size_t>(index)]);
}

glm::vec3 AreaController::GetNearestPosition(glm::vec3 requestingPosition, const Points& targetArray) const {
    float best = std::numeric_limits<float>::max();
    glm::vec3 result(0.0f);
    for (const auto& point : targetArray) {
        const glm::vec3 p = PositionOf(point);
        const float d = Engine::Math::Distance(requestingPosition, p);
        if (best > d) {
            best = d;
            result = p;
        }
    }
    return result;
}

glm::vec3 AreaController::GetFurthestPosition(glm::vec3 requestingPosition, const Points& targetArray) const {
    // Starting below every real distance lets the first point win even at distance 0, where a
    // start of 0 would leave the result at the origin.
    float best = -std::numeric_limits<float>::max();
    glm::vec3 result(0.0f);
    for (const auto& point : targetArray) {
        const glm::vec3 p = PositionOf(point);
        const float d = Engine::Math::Distance(requestingPosition, p);
        if (best < d) {
            best = d;
            result = p;
        }
    }
    return result;
}

glm::vec3 AreaController::GetPoint(const PlacementData& placementData, glm::vec3 requestingPosition,
                                   FindType findType) const {
    const Points& list = GetTargetList(placementData);
    switch (findType) {
    case FindType::Nearest:
        return GetNearestPosition(requestingPosition, list);
    case FindType::Random:
        return GetRandomPosition(list);
    default:
        return GetFurthestPosition(requestingPosition, list);
    }
}

// The tests run from the net outward, so the second bound only matters once z is below -2. Both
// bounds belong to the band nearer the net: -2 is Front, -3.75 is Mid, -4 is Back. Nothing limits
// the ends, so a positive z also gives Front.
Vond::Dunewave::Area AreaController::AreaOfDepth(float z) {
    if (z >= kFrontMidBound) {
        return Area::Front;
    }
    return z >= kMidBackBound ? Area::Mid : Area::Back;
}

} // namespace Vond::Dunewave

#pragma once
// The map of the player team's half: six groups of court points (left or right
// side; front, middle or back band) and the lookups that pick one point of a
// group — at random, nearest to a position or furthest from it.
//
// Bands, counted from the net (z = 0) toward the player's baseline (z = -6.5):
// Front is z >= -2, Mid is -3.75 <= z < -2, Back is z < -3.75. The scene places
// each group's points inside its band, and GetArea() uses the same bounds.

#include "engine/core/Behaviour.hpp"
#include "game/match/FindType.hpp"
#include "game/match/teams/PlacementData.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Object;
class Random;
} // namespace Engine

namespace Vond::Dunewave {

class AreaController : public Engine::Behaviour {
public:
    static constexpr float kFrontMidBound = -2.0f; // m, z where Front ends and Mid begins
    static constexpr float kMidBackBound = -3.75f; // m, z where Mid ends and Back begins

    using Points = std::vector<Engine::Ref<Engine::Object>>;

    Engine::Ref<Engine::Object> LeftFrontParent, LeftMidParent, LeftBackParent;
    Engine::Ref<Engine::Object> RightFrontParent, RightMidParent, RightBackParent;
    Points LeftFrontPoints, LeftMidPoints, LeftBackPoints;
    Points RightFrontPoints, RightMidPoints, RightBackPoints;

    void Initialize() { SetPoints(); }
    void SetPoints();
    // Side None answers from the right-hand groups; a band outside Front/Mid from the back groups.
    const Points& GetTargetList(const PlacementData& placementData) const;
    // A uniformly chosen point of a non-empty group; (0, 0, 0) for an empty one.
    glm::vec3 GetRandomPosition(const Points& targetArray) const;
    glm::vec3 GetRandomPosition(const Points& targetArray, Engine::Random& random) const;
    // Ties keep the earlier point; an empty group gives (0, 0, 0).
    glm::vec3 GetNearestPosition(glm::vec3 requestingPosition, const Points& targetArray) const;
    glm::vec3 GetFurthestPosition(glm::vec3 requestingPosition, const Points& targetArray) const;
    glm::vec3 GetPoint(const PlacementData& placementData, glm::vec3 requestingPosition,
                       FindType findType) const;

    // The band of a z in the player's half, by the bounds above.
    static Vond::Dunewave::Area AreaOfDepth(float z);
};

} // namespace Vond::Dunewave

#pragma once
// The player's side of a match. So far: its set-up (court points, the two
// athletes, the contact controller, the reaction circle) and the court area of
// a position. Who meets an incoming ball, the partner's runs and the touch
// count come with the player-team work.

#include "engine/core/Behaviour.hpp"
#include "game/match/PlacementData.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

class AreaController;
class CharacterJoystickMoveController;
class PlayerGroupBallContactController;
class PlayerPartnerController;
class ReactionCircle;

class PlayerCharacterManager : public Engine::Behaviour {
public:
    Engine::Ref<CharacterJoystickMoveController> PlayerCharacter;
    Engine::Ref<Vond::Dunewave::PlayerPartnerController> PlayerPartnerController;
    Engine::Ref<Vond::Dunewave::PlayerGroupBallContactController> PlayerGroupBallContactController;
    Engine::Ref<Vond::Dunewave::AreaController> AreaController;
    int passCounter = 0;
    Engine::Ref<ReactionCircle> reactionCircle;

    void Initialize();
    // Side: RightSide for x >= 0, else LeftSide. Band: AreaController::AreaOfDepth.
    static PlacementData GetNowArea(glm::vec3 position);

private:
    void EnemyScore() {}
};

} // namespace Vond::Dunewave

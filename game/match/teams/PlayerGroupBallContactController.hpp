#pragma once
// What the player's side does with each touch. A rally on this side is a chain
// of at most three touches: the receive (touch 0) and the set (touch 1) are
// passes to the teammate, possibly dunk sets; the third touch is shot into the
// enemy half; a touch whose reaction is a dunk ends the chain with a dunk.
//
// Passes land in the teammate's half of the court (the other side from the
// toucher): a dunk set near the net (Front), an ordinary pass one band away
// from the toucher's own (Front and Back pass to Mid, Mid passes to Back).

#include "engine/core/Behaviour.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/teams/PlacementData.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

class PlayerCharacterManager;

class PlayerGroupBallContactController : public Engine::Behaviour {
public:
    static constexpr float kDunkDepth = 4.5f; // m into the enemy half of an unaimed dunk

    Engine::Ref<PlayerCharacterManager> playerCharacterManager;
    glm::vec3 TargetShotPosition{0.0f}; // the last chosen landing point
    BallContactInfo BallContact;        // the contact being answered

    void Initialize();
    // `currentPassCount`: the side's earlier touches in this rally (0 for the receive).
    // Writes the outgoing ball's kind into `ballContactInfo`.
    void PlayerGroupBallContact(BallContactInfo& ballContactInfo, float currentPassCount);
    void FirstBallContact(BallContactInfo& ballContactInfo);
    // The two positions are carried along; they do not change the choice.
    void PlayerFirstBallContact(glm::vec3 myPosition, glm::vec3 otherCharacterPosition,
                                PlacementData placementData, BallContactInfo& ballContactInfo);
    void PlayerPartnerFirstBallContact(glm::vec3 myPosition, glm::vec3 otherCharacterPosition,
                                       PlacementData placementData, BallContactInfo& ballContactInfo);
    // A random court point of the placement's area.
    glm::vec3 GetPassPosition(const PlacementData& placementData, glm::vec3 willPassCharacterPosition) const;
    glm::vec3 GetDunkPassPosition(const PlacementData& placementData,
                                  glm::vec3 willDunkCharacterPosition) const;

    // The other side of the court: RightSide gives LeftSide, LeftSide and None give RightSide.
    static AreaSide OtherSide(AreaSide side);

private:
    // Draws the dunk set, picks the landing point in the teammate's area, hits
    // the ball; returns the area the ball was sent to. `placement` is rewritten to it.
    Area PassToTeammate(PlacementData& placement, bool dunkSet, BallContactInfo& ballContactInfo,
                        MatchStreamPassType passType);
    void Dunk(BallContactInfo& ballContactInfo);
    void Hit(glm::vec3 point, float height, bool dunkStatus, BallContactInfo& ballContactInfo);
};

} // namespace Vond::Dunewave

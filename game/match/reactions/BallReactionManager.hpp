#pragma once
// The single entry for hitting the ball. BallContact solves the arc to the
// chosen landing point, launches the ball, works out when and where the ball
// passes each reaction's height on its way down, and puts the reaction circle
// on the landing point. An athlete that reaches the circle asks for the most
// ambitious reaction still reachable in time; it slides into place, plays the
// reaction and, at the moment of contact, raises the side's contact events.
// One that comes too late stumbles ("Fail") and the ball lands.
//
// A reaction is reachable when the flight time so far is strictly below the
// time the ball reaches its height minus the reaction's animation time. A
// record whose height the current arc never passes on its way down is never
// offered: its time would be left over from an earlier hit.

#include "engine/core/Behaviour.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/ball/LaunchData.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"

#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class BallController;
class Character;
class ReactionCircle;

class BallReactionManager : public Engine::Behaviour {
public:
    static constexpr float kWaitReactThreshold = 0.2f; // s: a longer wait plays "WaitReact" first
    static constexpr float kControlBackDelay = 0.5f;   // s after a contact or fail until control returns
    static constexpr int kHighPassPercent = 35;        // % of reachable high passes that are taken

    Engine::Ref<Vond::Dunewave::ReactionCircle> ReactionCircle;
    bool DebugBall = false;
    Engine::Ref<Engine::Object> TestBall; // debug marker on each meeting point
    Engine::Ref<BallController> ballController;
    float TestHeight = 4.0f; // m, an editor probe the match does not use
    // World height (m) the ball's centre must reach where an arc crosses the net's
    // plane: the net's top band plus the ball's radius. The match scene sets it
    // from its court and ball; 0 (a scene without a net) lifts no arc.
    float NetClearHeight = 0.0f;
    std::shared_ptr<BallReactionInfo> NormalDunkReactionInfo, EpicDunkReactionInfo;
    std::shared_ptr<BallReactionInfo> HighHeightPassReactionInfo, MidHeightPassReactionInfo,
        LowHeightPassReactionInfo;
    Vond::Managers::LaunchData TargetLaunchData;
    bool PlayerCharacter = false; // side of the reaction scheduled last: true for the player's team

    void Initialize();
    // `targetHeight` m of apex above the ball; `dunkStatus` lets the receiver dunk.
    // An arc that would pass through the net is lifted just enough to clear it
    // (see netClearHeight); its landing point stays where it was asked.
    void BallContact(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus,
                     const BallContactInfo& ballContactInfo, bool isService);
    // None means fail.
    void CharacterReaction(Character& character, std::shared_ptr<BallReactionInfo> targetBallReactionInfo);
    std::shared_ptr<BallReactionInfo> GetBallReactionInfo(bool dunkEnable);
    void CharacterReactionCircleContact(Character& character, bool dunkStatus) {
        CharacterReaction(character, GetBallReactionInfo(dunkStatus));
    }
    // The record handed out with the last contact event; valid until the next contact.
    const BallContactInfo& LastContact() const { return contactInfo; }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void LevelStart() {}
    void LevelSuccess() {}
    void LevelFail() {}
    bool Reachable(const BallReactionInfo* record) const;
    void Recompute(BallReactionInfo& record) const;
    void MoveIntoPlace(Character& character, const BallReactionInfo& record, float wait);
    void Contact(Character& character, std::shared_ptr<BallReactionInfo> record);
    void FailReact(Character& character);
    void GiveControlBack(Character& character);
    float FlyTime() const;

    BallContactInfo contactInfo;
};

} // namespace Vond::Dunewave

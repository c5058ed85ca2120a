#pragma once
// The match's single reaction circle: put on the landing point of every hit,
// claimed by the first athlete that reaches it (enemies and the partner run to
// it; the player's athlete claims it by being steered into its trigger volume,
// which only counts for balls the player may take). A second claim of the same
// ball is ignored. The visible ring shows only for balls aimed at the player.

#include "engine/core/Behaviour.hpp"
#include "engine/timer/Subscription.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class BallReactionManager;
class Character;
struct BallContactInfo;
struct BallReactionInfo;

class ReactionCircle : public Engine::Behaviour {
public:
    static constexpr float kCloseDelay = 0.25f; // s from a claim until the ring bursts away

    bool Empty = true; // nobody has claimed the current ball yet
    // Marker on the ball's meeting point; its child-free partner marks where the
    // athlete stands. The two are separate objects (the stand marker is not a
    // child), so turning the meeting marker never moves the stand spot.
    Engine::Ref<Engine::Object> CharacterTargetPositionParent;
    Engine::Ref<Engine::Object> CharacterTargetPosition;
    Engine::Ref<Engine::Object> CircleParent; // the visible ring
    Engine::Ref<BallReactionManager> ballReactionManager;
    bool DunkStatus = false;        // the current ball was set up for a dunk
    bool PlayerReactActive = false; // the player's athlete may claim it by entering the circle
    Engine::Tween CircleParentTween;

    void Initialized();
    void SetReactionCircle(bool emptyValue, bool dunkStatus, const BallContactInfo& ballContactInfo,
                           glm::vec3 shotTargetPosition);
    void CharacterContact(Character& character);
    void ChangeEmpty(bool newValue) { Empty = newValue; }
    void DunkStatusChange(bool value) { DunkStatus = value; }
    // Places both markers for this athlete and reaction; returns the stand marker.
    Engine::Object* SetCharacterTargetPosition(Character& character,
                                               const BallReactionInfo& ballReactionInfo);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void EnemyScore();
    void CloseCircle();
    Engine::Subscription closeTimer;
};

} // namespace Vond::Dunewave

#pragma once
// The common record of an athlete: which of the four it is, whether its own
// movement control runs, how it turns on the spot, and the guarded way the
// movement code fires its animation triggers (nothing fires while the
// animation controller stands at playback speed 0).

#include "engine/core/Behaviour.hpp"
#include "engine/core/Callback.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/teams/CharacterType.hpp"
#include "game/match/teams/MoveControllerStatus.hpp"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Object;
} // namespace Engine

namespace Vond::Dunewave {

class CharacterGoTargetPosition;

class Character : public Engine::Behaviour {
public:
    Vond::Dunewave::CharacterType CharacterType = CharacterType::Player;
    Vond::Dunewave::MoveControllerStatus MoveControllerStatus = MoveControllerStatus::Deactivate;
    Engine::Ref<Engine::Animator> CharacterAnimation;
    Engine::Ref<CharacterGoTargetPosition> CharacterGoTargetPositionController;
    Engine::Ref<Engine::Object> ServeBallParent; // the hand that holds the ball for a serve
    Engine::Tween RotationTween;

    // Finds the animator among the children and the mover beside it, then
    // listens to the three level events with automatic removal.
    virtual void Initialize();
    virtual void LevelStart(const Vond::Managers::Events::EventArgs* /*args*/) {}
    virtual void LevelSuccess(const Vond::Managers::Events::EventArgs* /*args*/) {}
    virtual void LevelFail(const Vond::Managers::Events::EventArgs* /*args*/) {}
    virtual void ChangeMoveControllerStatus(Vond::Dunewave::MoveControllerStatus newStatus);
    // Turns on the spot to face `targetPosition` (its height ignored) over
    // `time` s after `delay` s; a turn still running is killed without its callback.
    virtual Engine::Tween ChangeRotationWithJumpAnim(glm::vec3 targetPosition,
                                                     Engine::Callback<void()> completedAction, float time,
                                                     float delay, Engine::Ease ease);

    void SetTrigger(const std::string& trigger);
    // The controller stands still (playback speed 0): movement requests are dropped.
    bool AnimationHalted() const;
    bool IsPlayerTeam() const {
        return static_cast<int>(CharacterType) < static_cast<int>(CharacterType::Enemy1);
    }

    // Animator lookup for code that may run before Initialize (the scene builder's checks).
    Engine::Animator* Animation();
    CharacterGoTargetPosition* Mover();

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void LevelStartListener(const Vond::Managers::Events::EventArgs* args) { LevelStart(args); }
    void LevelSuccessListener(const Vond::Managers::Events::EventArgs* args) { LevelSuccess(args); }
    void LevelFailListener(const Vond::Managers::Events::EventArgs* args) { LevelFail(args); }
};

} // namespace Vond::Dunewave

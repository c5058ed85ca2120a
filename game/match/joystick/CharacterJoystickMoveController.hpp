#pragma once
// The player's own athlete, steered by the game panel's joystick. While its
// control is on (MoveControllerStatus Active) its body is dynamic and every
// physics step pulls the velocity toward the stick's direction at full speed
// `moveSpeed` (m/s): stick x drives world x (right), stick y drives world z
// (forward, toward the net). Every frame it turns toward the stick and blends
// the run animation ("Speed", 0..1) with its actual speed. While control is off
// the body is kinematic (the mover and reactions place it) and its velocity is
// damped to rest. Nothing moves before Initialize.
//
// Control goes off through ChangeMoveControllerStatus(Deactivate): the player team
// manager does it when the athlete is sent to serve and when a dunk is aimed,
// the mover when it starts a run, the ball reactions when one plays.

#include "engine/core/Ref.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/PlayerMoveData.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Vond::Dunewave {
class DynamicJoystick;
}

namespace Engine {
class Rigidbody;
}

namespace Vond::Dunewave {

class CharacterJoystickMoveController : public Character {
public:
    // Found by Initialize unless set before: the steering tuning of the match
    // registry's data (else the one set here, else defaults) and the game panel's
    // joystick (the first one in the loaded scenes).
    std::shared_ptr<PlayerMoveData> playerMoveData;
    Engine::Ref<DynamicJoystick> dynamicJoystick;
    Engine::Ref<Engine::Rigidbody> CharacterBody;
    glm::vec3 TargetVelocity{0.0f}; // m/s
    float AnimationSpeed = 0.0f;    // the run blend written to "Speed"
    bool Init = false;
    float MoveSpeed = 0.0f; // m/s at full deflection: the Speed upgrade, read at Initialize

    // Logs "moveSpeed=<value>".
    void Initialize() override;
    void LevelStart(const Vond::Managers::Events::EventArgs* args) override;
    void ChangeMoveControllerStatus(Vond::Dunewave::MoveControllerStatus newStatus) override;

    void Update() override;
    void FixedUpdate() override;

private:
    glm::vec2 Stick() const;
    void LogicUpdate();
    void PhysicsUpdate();
    void StopUpdate();
    void SteerVelocity(glm::vec3 goal);
    float ReadSpeedUpgrade() const;
};

} // namespace Vond::Dunewave

/*
 * Turns the joystick's vector into motion of the athlete's rigid body. The physics step eases the
 * body's velocity toward a goal, while the frame step turns the athlete and feeds the animator
 * from the velocity the body really has, so the run blend follows the body rather than the stick.
 * Both steps wait for Initialize, which fetches the speed, the body and the tuning they use, and
 * the control status then picks between steering and stopping.
 */
#include "game/match/joystick/CharacterJoystickMoveController.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

#include <charconv>
#include <glm/geometric.hpp>
#include <string>

using Vond::Customisation::UpgradeManager;

namespace Vond::Dunewave {

namespace {
constexpr const char* kSpeedFloat = "Speed";

// Gives the shortest text that reads back as the same float, whatever the locale: 5.0f becomes 5.
// The conversion writes no terminating zero, so the string is cut at the returned end pointer.
std::string FormatSpeed(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
} // namespace

float CharacterJoystickMoveController::ReadSpeedUpgrade() const {
    // The hub of the loaded manager scene; a match built without one keeps the set speed.
    auto* hub = GetRuntime().FindFirst<Vond::Managers::MainManager>(true);
    UpgradeManager* upgrades = hub ? hub->GetUpgradeManager() : nullptr;
    return upgrades ? upgrades->SpeedValue() : MoveSpeed;
}

void CharacterJoystickMoveController::Initialize() {
    Character::Initialize();
    if (!dynamicJoystick) {
        dynamicJoystick.Reset(GetRuntime().FindFirst<DynamicJoystick>(true));
    }
    MoveSpeed = ReadSpeedUpgrade();
    Engine::Log::Info("moveSpeed=" + FormatSpeed(MoveSpeed));
    CharacterBody.Reset(Owner().GetComponent<Engine::Rigidbody>());
    auto* registry = MatchClassesReferences::Instance();
    auto* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    // Whichever branch runs, playerMoveData is not null afterwards; LogicUpdate and SteerVelocity
    // dereference it without a check.
    if (data && data->PlayerMoveData) {
        playerMoveData = data->PlayerMoveData;
    } else if (!playerMoveData) {
        playerMoveData = std::make_shared<PlayerMoveData>();
    }
    // Set last, because it opens Update and FixedUpdate to the fields filled above.
    Init = true;
}

void CharacterJoystickMoveController::LevelStart(const Vond::Managers::Events::EventArgs*) {}

void CharacterJoystickMoveController::ChangeMoveControllerStatus(
    Vond::Dunewave::MoveControllerStatus newStatus) {
    Character::ChangeMoveControllerStatus(newStatus);
    Engine::Rigidbody* body = CharacterBody.Get();
    if (newStatus == MoveControllerStatus::Active) {
        Engine::Animator* animator = Animation();
        // Picks up the blend the animator holds now, so the smoothing in LogicUpdate goes on from
        // there instead of jumping.
        AnimationSpeed = animator ? animator->GetFloat(kSpeedFloat) : 0.0f;
        SetTrigger("MoveBlend");
        if (body) {
            body->SetKinematic(false);
        }
    } else {
        AnimationSpeed = 0.0f;
        if (body) {
            body->SetKinematic(true);
        }
    }
}

glm::vec2 CharacterJoystickMoveController::Stick() const {
    const DynamicJoystick* stick = dynamicJoystick.Get();
    // Without a joystick the input reads as zero, so an active athlete slows to rest and keeps its
    // heading.
    return stick ? stick->Direction() : glm::vec2(0.0f);
}

void CharacterJoystickMoveController::Update() {
    if (Init && MoveControllerStatus == MoveControllerStatus::Active) {
        LogicUpdate();
    }
}

void CharacterJoystickMoveController::FixedUpdate() {
    if (!Init) {
        return;
    }
    if (MoveControllerStatus == MoveControllerStatus::Active) {
        PhysicsUpdate();
    } else {
        StopUpdate();
    }
}

void CharacterJoystickMoveController::LogicUpdate() {
    const float dt = GetRuntime().GetTime().DeltaTime();
    const glm::vec2 stick = Stick();
    const glm::vec3 heading(stick.x, 0.0f, stick.y);
    // A stick too close to its centre to give a direction keeps the heading
    // (a zero look direction would turn the athlete to face +z).
    if ((stick.x != 0.0f || stick.y != 0.0f) && Engine::Math::Normalize(heading) != glm::vec3(0.0f)) {
        const glm::quat goal = Engine::Math::LookRotation(heading, Engine::Math::Up);
        // The share of the remaining turn made in this frame: a rotation speed of 10 and a frame
        // of 0.02 s give 0.2. The clamp keeps a long frame from turning past the goal.
        const float t = Engine::Math::Clamp01(playerMoveData->JoystickRotationSpeed * dt);
        Owner().SetRotation(Engine::Math::Slerp(Owner().Rotation(), goal, t));
    }
    const Engine::Rigidbody* body = CharacterBody.Get();
    const float speed = body ? glm::length(body->Velocity()) : 0.0f;
    // Running at MoveSpeed gives 1 and anything faster is held there. A MoveSpeed of zero gives
    // the idle blend instead of a division by zero.
    const float s = MoveSpeed > 0.0f ? Engine::Math::Clamp01(speed / MoveSpeed) : 0.0f;
    AnimationSpeed +=
        (s - AnimationSpeed) * Engine::Math::Clamp01(playerMoveData->JoystickSmoothDamping * dt);
    if (Engine::Animator* animator = Animation()) {
        animator->SetFloat(kSpeedFloat, AnimationSpeed);
    }
}

void CharacterJoystickMoveController::SteerVelocity(glm::vec3 goal) {
    Engine::Rigidbody* body = CharacterBody.Get();
    if (!body) {
        return;
    }
    TargetVelocity = goal;
    // With a damping of 5 and a step of 0.02 s, k is 0.1: a body at rest with a goal of 6 m/s gets
    // 0.6, then 1.14. Both callers pass a goal with y at 0, so vertical velocity is damped too.
    const float k = Engine::Math::Clamp01(playerMoveData->JoystickSmoothDamping *
                                          static_cast<float>(GetRuntime().GetTime().FixedDeltaTime()));
    const glm::vec3 velocity = body->Velocity();
    const glm::vec3 next = velocity + (TargetVelocity - velocity) * k;
    if (next != velocity) { // a body at rest is left asleep
        body->SetVelocity(next);
    }
}

void CharacterJoystickMoveController::PhysicsUpdate() {
    const glm::vec2 stick = Stick();
    SteerVelocity(glm::vec3(stick.x * MoveSpeed, 0.0f, stick.y * MoveSpeed));
}

void CharacterJoystickMoveController::StopUpdate() {
    SteerVelocity(glm::vec3(0.0f));
}

} // namespace Vond::Dunewave

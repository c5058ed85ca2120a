#pragma once
// The player's athlete on the court without the rest of the match: a body
// without gravity (no sand under it), the joystick controller steered by the
// fixture's stick, and an animation controller with the run blend, so steering
// can be checked in isolation. Court frame: metres, forward = +z, right = +x.

#include "StickFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"

using Vond::Dunewave::DynamicJoystick;

inline const char* kAthleteAnimation = R"({
  "floats": { "Speed": 0 },
  "states": [
    { "name": "Idle", "length": 1, "loop": true },
    { "name": "Move", "loop": true,
      "blend": { "parameter": "Speed",
                 "from": { "clip": "Idle", "length": 1, "threshold": 0 },
                 "to": { "clip": "Run", "length": 0.8, "threshold": 1 } } }
  ],
  "transitions": [ { "from": "*", "trigger": "MoveBlend", "to": "Move" } ]
})";

struct AthleteFixture : StickFixture {
    static constexpr float kMoveSpeed = 4.0f; // m/s
    static constexpr glm::vec3 kStart{1.0f, 0.0f, -5.0f};

    DynamicJoystick* stick = nullptr;
    Vond::Dunewave::CharacterJoystickMoveController* athlete = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::Animator* animator = nullptr;

    void SetUpAthlete(bool initialize = true) {
        stick = &MakeStick();
        stick->Initialize(); // the game panel does this
        Engine::Object& player = runtime.CreateObject("Player");
        player.SetPosition(kStart);
        body = &player.AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetKinematic(true); // control starts off
        auto controller = Engine::AnimatorControllerData::FromJson(kAthleteAnimation);
        animator = &player.CreateChild("Model").AddComponent<Engine::Animator>(*controller);
        athlete = &player.AddComponent<Vond::Dunewave::CharacterJoystickMoveController>();
        athlete->dynamicJoystick.Reset(stick);
        athlete->MoveSpeed = kMoveSpeed; // no hub here, so Initialize keeps it
        if (initialize) {
            athlete->Initialize();
        }
        Frame();
    }
    void Control(bool on) {
        // What the player team manager does to switch the player's control.
        stick->PlayerControlActiveChange(on);
        athlete->ChangeMoveControllerStatus(on ? Vond::Dunewave::MoveControllerStatus::Active
                                               : Vond::Dunewave::MoveControllerStatus::Deactivate);
    }
    // One frame of exactly one physics step.
    void Step() { runtime.Step(Engine::Time::kFixedDeltaTime); }
    glm::vec3 Position() const { return athlete->Owner().Position(); }
    glm::vec3 Forward() const { return athlete->Owner().Forward(); }
};

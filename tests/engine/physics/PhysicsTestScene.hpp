/*
 * Puts ready-made objects into the caller's Runtime and returns references to them, so a test can
 * still adjust position, gravity or triggers before RunSteps lets time pass. What TriggerLog
 * collects on the way is read back after stepping. The references must not be used once the object
 * or its Runtime is gone.
 */
#pragma once
// The smallest court for physics tests: sand, ball and helpers that count trigger reports.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <string>
#include <vector>

namespace PhysicsTest {

inline constexpr int kBallLayer = 8;
inline constexpr int kAthleteLayer = 9;
inline constexpr float kBallRadius = 0.11f;

// Stores names as text, not references, so the log stays readable after the other object is
// destroyed.
struct TriggerLog : Engine::Behaviour {
    std::vector<std::string> events; // "enter:<other object>" / "exit:<other object>"
    void OnTriggerEnter(Engine::Collider& other) override {
        events.push_back("enter:" + other.Owner().Name());
    }
    void OnTriggerExit(Engine::Collider& other) override { events.push_back("exit:" + other.Owner().Name()); }
};

inline Engine::Object& MakeSand(Engine::Runtime& rt, Engine::PhysicsMaterial material = {0.5f, 0.6f}) {
    Engine::Object& sand = rt.CreateObject("Sand");
    sand.AddComponent<Engine::PlaneCollider>().SetMaterial(material);
    return sand;
}

inline Engine::Object& MakeBall(Engine::Runtime& rt, glm::vec3 position,
                                Engine::PhysicsMaterial material = {0.5f, 0.6f}) {
    Engine::Object& ball = rt.CreateObject("Ball");
    ball.SetLayer(kBallLayer);
    ball.SetPosition(position);
    ball.AddComponent<Engine::Rigidbody>().SetMass(0.27f);
    ball.AddComponent<Engine::SphereCollider>(kBallRadius).SetMaterial(material);
    return ball;
}

inline Engine::Object& MakeAthlete(Engine::Runtime& rt, std::string name, glm::vec3 feet) {
    Engine::Object& athlete = rt.CreateObject(std::move(name));
    athlete.SetLayer(kAthleteLayer);
    athlete.SetTag("Player");
    athlete.SetPosition(feet);
    athlete.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    // Lifting the centre by 0.9, half the height of 1.8, puts the capsule's lower end at the
    // object's position: feet at y 0 give a head at y 1.8.
    athlete.AddComponent<Engine::CapsuleCollider>(0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
    return athlete;
}

inline void RunSteps(Engine::Runtime& rt, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Hands over exactly one step's worth of time per call, so `steps` counts physics steps.
        rt.Step(Engine::Time::kFixedDeltaTime);
    }
}

} // namespace PhysicsTest

/*
 * Holds a body's motion state and the ways game code may change it; the physics system reads and
 * advances that state at each step. Setters refuse non-finite input with a warning, as one NaN
 * would spread into the position and stay there. Changes to motion also wake the body, because a
 * sleeping one is not integrated.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/PhysicsSystem.hpp"

#include <cmath>

namespace Engine {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) {
        return;
    }
    kinematic = value;
    // Makes the next step start from the transform; forgetting the previous kinematic position
    // avoids a false speed from an old one.
    needsResync = true;
    hasPreviousKinematicPosition = false;
    kinematicVelocity = glm::vec3(0.0f);
    pendingAcceleration = glm::dvec3(0.0);
    if (kinematic) {
        velocity = glm::dvec3(0.0);
        angularVelocity = glm::vec3(0.0f);
    }
    WakeUp();
}

void Rigidbody::SetVelocity(glm::vec3 metresPerSecond) {
    if (!Finite(metresPerSecond)) {
        Log::Warning("Rigidbody velocity ignored: not a finite vector");
        return;
    }
    velocity = glm::dvec3(metresPerSecond);
    WakeUp();
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (!Finite(radiansPerSecond)) {
        Log::Warning("Rigidbody angular velocity ignored: not a finite vector");
        return;
    }
    angularVelocity = radiansPerSecond;
    WakeUp();
}

void Rigidbody::SetMass(float kilograms) {
    // Mass is a divisor in AddForce and in the contact response, so zero must never get in.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
        Log::Warning("Rigidbody mass ignored: it must be a positive number of kilograms");
        return;
    }
    mass = kilograms;
}

void Rigidbody::AddForce(glm::vec3 value, ForceMode mode) {
    if (kinematic) {
        return;
    }
    if (!Finite(value)) {
        Log::Warning("Rigidbody force ignored: not a finite vector");
        return;
    }
    glm::dvec3 v(value);
    switch (mode) {
    case ForceMode::Force:
        // Uses the mass at the time of the call. 10 N on 0.5 kg adds 20 m/s², which over one 0.02
        // s step is 0.4 m/s; an Impulse of 10 adds 20 m/s at once.
        pendingAcceleration += v / static_cast<double>(mass);
        break;
    case ForceMode::Acceleration:
        pendingAcceleration += v;
        break;
    case ForceMode::Impulse:
        velocity += v / static_cast<double>(mass);
        break;
    case ForceMode::VelocityChange:
        velocity += v;
        break;
    }
    WakeUp();
}

// Clears all motion and waiting forces, so a body that wakes later starts from rest.
void Rigidbody::Sleep() {
    sleeping = true;
    slowSteps = 0;
    velocity = glm::dvec3(0.0);
    angularVelocity = glm::vec3(0.0f);
    pendingAcceleration = glm::dvec3(0.0);
}

void Rigidbody::WakeUp() {
    sleeping = false;
    slowSteps = 0;
}

void Rigidbody::OnEnable() {
    needsResync = true;
    GetRuntime().Get<PhysicsSystem>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = GetRuntime().Find<PhysicsSystem>()) {
        physics->Unregister(*this);
    }
}

} // namespace Engine

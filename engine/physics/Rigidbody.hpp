#pragma once
// Makes an object a physics body. A dynamic body is moved by the physics step
// (gravity, forces, contacts) and writes its transform back; a kinematic body
// follows its transform and is moved only by game code. The colliders on this
// object and its children belong to the body.

#include "engine/core/Behaviour.hpp"
#include "engine/physics/ForceMode.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class PhysicsSystem;

class Rigidbody : public Behaviour {
public:
    Rigidbody() { SetUpdatePhases(0); } // stepped by the physics system
    bool IsKinematic() const { return kinematic; }
    // Switching either way re-reads the position from the transform. Becoming
    // kinematic clears the velocities; becoming dynamic keeps whatever velocity
    // is set afterwards, so `SetKinematic(false); SetVelocity(v)` launches at v.
    void SetKinematic(bool value);

    glm::vec3 Velocity() const { return glm::vec3(velocity); } // m/s
    void SetVelocity(glm::vec3 metresPerSecond);
    glm::vec3 AngularVelocity() const { return angularVelocity; } // rad/s, world axes
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    float Mass() const { return mass; } // kg
    // Values at or below zero, or not finite, are refused with a warning.
    void SetMass(float kilograms);
    // Spin lost per second: the angular velocity is scaled by 1 / (1 + drag·dt) each step.
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond) { angularDrag = perSecond < 0 ? 0 : perSecond; }

    // Force and Acceleration act as a constant push over the next step;
    // Impulse and VelocityChange change the velocity at once. Ignored on kinematic bodies.
    void AddForce(glm::vec3 value, ForceMode mode = ForceMode::Force);

    // A sleeping body is not integrated until something wakes it: a new
    // velocity, a force, a move of its transform, a contact that pushes it.
    bool IsSleeping() const { return sleeping; }
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    bool kinematic = false;
    bool useGravity = true;
    bool sleeping = false;
    bool registered = false;
    bool needsResync = true; // take the position from the transform at the next step
    float mass = 1.0f;
    float angularDrag = 0.05f;
    int slowSteps = 0;
    // Double precision keeps a free flight on its analytic parabola; the
    // transform gets the rounded value.
    glm::dvec3 position{0.0};
    glm::dvec3 velocity{0.0};
    glm::vec3 angularVelocity{0.0f};
    glm::dvec3 pendingAcceleration{0.0}; // from Force/Acceleration, cleared each step
    glm::vec3 writtenPosition{0.0f};     // what the last step put in the transform
    glm::vec3 kinematicVelocity{0.0f};   // a kinematic body's motion over the last step
    glm::vec3 previousKinematicPosition{0.0f};
    bool hasPreviousKinematicPosition = false;
};

} // namespace Engine

#pragma once
// A random push for loose physics props: each axis gets a force of random size
// and random sign.

namespace Engine {
class Random;
class Rigidbody;
} // namespace Engine

namespace Vond::Extensions {

class PhysicsExtension {
public:
    // Adds one force (newtons) whose x, y, z are drawn in that order with
    // GetRandomValue(minForce, maxForce).
    static void RandomDash(Engine::Rigidbody& rb, float minForce = 1.0f, float maxForce = 1.0f);
    // A value in [minForce, maxForce), then negated when a second draw of 0 or 1
    // gives 0. Returns minForce (or its negation) when maxForce <= minForce.
    static float GetRandomValue(float minForce, float maxForce);
    static float GetRandomValue(float minForce, float maxForce, Engine::Random& random);
};

} // namespace Vond::Extensions

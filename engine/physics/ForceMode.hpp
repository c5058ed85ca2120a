#pragma once
// How Rigidbody::AddForce reads its vector.

namespace Engine {

enum class ForceMode {
    Force,          // newtons, applied over the next physics step
    Acceleration,   // m/s², applied over the next physics step, mass ignored
    Impulse,        // newton-seconds, changes the velocity at once
    VelocityChange, // m/s, changes the velocity at once, mass ignored
};

} // namespace Engine

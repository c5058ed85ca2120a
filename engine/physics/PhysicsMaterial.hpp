#pragma once
// Surface values of a collider. Two touching colliders use the average of each value.

namespace Engine {

struct PhysicsMaterial {
    float restitution = 0.0f; // 0 = no bounce, 1 = bounces back at the speed it came in
    float friction = 0.6f;    // Coulomb coefficient: tangential impulse at most friction × normal impulse
};

} // namespace Engine

#pragma once
// The rigid-body world of one runtime: gravity, the layer-collision matrix,
// the colliders and bodies, one step per 0.02 s physics tick, trigger
// reports and ray casts.
//
// Each step: bodies take moves made to their transforms; dynamic bodies fly
// under gravity and forces (exact for a constant acceleration, so a free
// flight stays on the parabola x0 + v0·t + ½·g·t²); dynamic spheres are pushed
// out of solid colliders with restitution and friction; slow resting bodies
// fall asleep; then triggers are compared with the previous step and the
// enters and exits are reported.
//
// Which pairs touch:
//  - a dynamic body always collides with static solid colliders (no Rigidbody);
//  - a dynamic body and another body (kinematic or dynamic) collide only when
//    SetLayerCollision allowed their two layers; by default no layer pair is
//    allowed, so kinematic athletes never push the ball;
//  - a trigger reports any collider that overlaps it where at least one of the
//    two has a Rigidbody, whatever their layers.
// Trigger reports go to the active and enabled behaviours on the trigger's
// object (other = the entering collider) and on the entering collider's object
// and its body's object (other = the trigger), once per entry and once per exit;
// the trigger's side hears first.
// A collider that is deactivated, disabled or destroyed while inside a trigger
// leaves silently: no exit on either side (its object may be half torn down);
// if it comes back while still inside, that is a new entry.
// Only sphere colliders get contact response on dynamic bodies; other shapes on
// a dynamic body still fall, report triggers and are found by ray casts.

#include "engine/core/System.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/physics/detail/WorldShape.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Runtime;

class PhysicsSystem : public System {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    static constexpr int kLayerCount = 32;

    explicit PhysicsSystem(Runtime& runtime);
    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnFixedStep() override;

    // One physics step of `seconds`; the runtime calls it with 0.02 s.
    void Simulate(double seconds);

    // m/s². The shot solver reads the same value the ball flies under.
    glm::vec3 Gravity() const { return gravity; }
    void SetGravity(glm::vec3 metresPerSecondSquared) { gravity = metresPerSecondSquared; }

    // Whether bodies on these layers (0..31) collide with each other; layers
    // outside the range are ignored. Static colliders are not affected.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // Closing speeds below this do not bounce, so a resting ball stays put (m/s).
    float BounceThreshold() const { return bounceThreshold; }
    void SetBounceThreshold(float metresPerSecond) { bounceThreshold = metresPerSecond; }
    // A body in contact and slower than this for a few steps falls asleep (m/s).
    float SleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float metresPerSecond) { sleepThreshold = metresPerSecond; }

    // The nearest collider on a layer in `layerMask` that the ray enters within
    // `maxDistance` metres. Triggers are skipped unless `hitTriggers`; a ray
    // starting inside a solid shape does not hit that shape. A zero direction finds nothing.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::max(),
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;

    std::size_t ColliderCount() const { return colliders.size(); }
    std::size_t BodyCount() const { return bodies.size(); }

    // Kept current by the components themselves as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void MarkBindingsDirty() { bindingsDirty = true; }

private:
    struct TriggerPair {
        std::uint64_t key; // lower collider id in the high half
        Collider* a;
        Collider* b;
        bool operator<(const TriggerPair& o) const { return key < o.key; }
    };

    void RebindColliders();
    void SyncBodies(double dt);
    void Integrate(double dt);
    void ResolveContacts();
    void UpdateSleep();
    void UpdateTriggers();
    bool BodiesCollide(const Collider& a, const Collider& b) const;

    Runtime& runtime;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float bounceThreshold = 0.5f;
    float sleepThreshold = 0.05f;
    std::array<std::uint32_t, kLayerCount> layerMatrix{}; // bit b of row a: layers a and b collide
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<bool> touched; // per body: in contact during this step
    std::uint32_t nextId = 1;
    bool bindingsDirty = true;
    std::vector<detail::WorldShape> shapes; // per collider, this step
    static constexpr std::size_t kTriggerPairRoom = 64;
    std::vector<TriggerPair> inside; // sorted, from the previous step
    std::vector<TriggerPair> scratchPairs;
    std::vector<TriggerPair> enters;
    std::vector<TriggerPair> exits;
};

} // namespace Engine

#pragma once
// A collision shape on an object, on the object's layer. A solid collider stops
// dynamic bodies; a trigger stops nothing and reports bodies entering and
// leaving it (Behaviour::OnTriggerEnter/OnTriggerExit). Sizes are in the
// object's local space and follow its world scale and rotation.

#include "engine/core/Behaviour.hpp"
#include "engine/physics/PhysicsMaterial.hpp"
#include "engine/physics/detail/WorldShape.hpp"

#include <cstdint>

namespace Engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(PhysicsMaterial value) { material = value; }
    int Layer() const;
    // The body this collider moves with (on this object or a parent), or none for a static collider.
    Rigidbody* AttachedRigidbody() const { return body; }

    // The shape in world space, as the physics step sees it.
    virtual detail::WorldShape WorldShape() const = 0;
    // The same, remembered while neither the object's world transform nor the
    // collider's own sizes change: most colliders stand still most steps.
    const detail::WorldShape& CurrentShape() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

protected:
    Collider() { SetUpdatePhases(0); } // stepped by the physics system

    // The collider's own sizes, local to its object.
    struct ShapeInputs {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        float radius = 0.0f;
        float height = 0.0f;
        bool operator==(const ShapeInputs&) const = default;
    };
    virtual ShapeInputs Inputs() const = 0;

private:
    friend class PhysicsSystem;
    bool trigger = false;
    bool registered = false;
    PhysicsMaterial material;
    Rigidbody* body = nullptr;
    std::uint32_t id = 0; // unique within the physics system, never reused
    mutable detail::WorldShape shape;
    mutable ShapeInputs shapeInputs;
    mutable std::uint64_t shapeSerial = 0; // 0: never worked out (world serials start at 1)
};

} // namespace Engine

/*
 * Turns each collider's local sizes and its owner's transform into a world-space shape, and keeps
 * the physics system's list in step with which colliders are enabled. CurrentShape calls the
 * virtual WorldShape only when something it depends on has changed. Each WorldShape sets the kind
 * and measures first and calls ComputeBounds last.
 */
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

void SetAxes(detail::WorldShape& s, glm::quat rotation) {
    s.axis[0] = rotation * glm::vec3(1, 0, 0);
    s.axis[1] = rotation * glm::vec3(0, 1, 0);
    s.axis[2] = rotation * glm::vec3(0, 0, 1);
}

} // namespace

int Collider::Layer() const {
    return Owner().Layer();
}

void Collider::OnEnable() {
    GetRuntime().Get<PhysicsSystem>().Register(*this);
}

void Collider::OnDisable() {
    if (auto* physics = GetRuntime().Find<PhysicsSystem>()) {
        physics->Unregister(*this);
    }
}

// A new parent can mean a different Rigidbody above this collider, so the bindings are looked up
// again at the start of the next step.
void Collider::OnTransformParentChanged() {
    if (auto* physics = GetRuntime().Find<PhysicsSystem>()) {
        physics->MarkBindingsDirty();
    }
}

const detail::WorldShape& Collider::CurrentShape() const {
    const std::uint64_t serial = Owner().WorldSerial();
    const ShapeInputs inputs = Inputs();
    // Both tests are needed: the serial catches a moved, turned or scaled object, the inputs catch
    // a changed radius or size on an object that stands still.
    if (serial != shapeSerial || !(inputs == shapeInputs)) {
        shape = WorldShape();
        shapeSerial = serial;
        shapeInputs = inputs;
    }
    return shape;
}

detail::WorldShape SphereCollider::WorldShape() const {
    detail::WorldShape s;
    s.kind = detail::ShapeKind::Sphere;
    glm::vec3 scale = glm::abs(Owner().LossyScale());
    s.center = Owner().TransformPoint(center);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 under scale (1, 2, 1) gives
    // 1.
    s.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    SetAxes(s, Owner().Rotation());
    detail::ComputeBounds(s);
    return s;
}

detail::WorldShape BoxCollider::WorldShape() const {
    detail::WorldShape s;
    s.kind = detail::ShapeKind::Box;
    s.center = Owner().TransformPoint(center);
    s.half = glm::abs(size * Owner().LossyScale()) * 0.5f;
    SetAxes(s, Owner().Rotation());
    detail::ComputeBounds(s);
    return s;
}

detail::WorldShape CapsuleCollider::WorldShape() const {
    detail::WorldShape s;
    s.kind = detail::ShapeKind::Capsule;
    glm::vec3 scale = glm::abs(Owner().LossyScale());
    s.center = Owner().TransformPoint(center);
    s.radius = std::fabs(radius) * std::max(scale.x, scale.z);
    // Half the height less one round end: height 2 and radius 0.5 at scale 1 give 0.5. A capsule
    // shorter than its own width clamps to 0.
    s.halfSegment = std::max(0.0f, std::fabs(height) * scale.y * 0.5f - s.radius);
    SetAxes(s, Owner().Rotation());
    detail::ComputeBounds(s);
    return s;
}

detail::WorldShape PlaneCollider::WorldShape() const {
    detail::WorldShape s;
    s.kind = detail::ShapeKind::Plane;
    s.center = Owner().Position();
    SetAxes(s, Owner().Rotation());
    detail::ComputeBounds(s);
    return s;
}

} // namespace Engine

/*
 * Steps the registered bodies and colliders through a fixed chain of phases and answers ray casts
 * between steps. Simulate first rebinds colliders to bodies if anything changed, then each phase
 * hands its result on: Integrate moves the bodies and clears the touched flags, ResolveContacts
 * fills shapes and sets those flags, UpdateSleep reads the flags, and UpdateTriggers reads the
 * shapes. The phases therefore cannot be reordered or run alone. The lists hold plain pointers
 * that components add and remove through Register and Unregister, and shapes and touched are
 * matched to colliders and bodies by index.
 */
#include "engine/physics/PhysicsSystem.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int kSleepSteps = 10;       // slow steps in contact before a body sleeps
constexpr int kContactIterations = 2; // passes over the contacts, for a ball wedged between net and sand
constexpr float kWakeImpulse = 1e-3f; // m/s of velocity change that wakes a sleeping body

// One key for a pair in either order: ids 7 and 3 both ways give 3 in the high half and 7 in the
// low half. The cast must come before the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t PairKey(std::uint32_t idA, std::uint32_t idB) {
    return (static_cast<std::uint64_t>(std::min(idA, idB)) << 32) | std::max(idA, idB);
}

bool IsDynamic(const Rigidbody* body) {
    return body && !body->IsKinematic();
}

void NotifyObject(Object& object, Collider& other, bool enter) {
    // The listeners are taken before any hears: a report may add components.
    // Sixteen fit without the heap; more spill into a vector.
    std::array<Behaviour*, 16> few{};
    std::size_t count = 0;
    std::vector<Behaviour*> many;
    for (const auto& c : object.Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || c->IsDestroyed()) {
            continue;
        }
        if (count < few.size()) {
            few[count++] = b;
        } else {
            // The seventeenth listener moves the first sixteen across, so many then holds the
            // whole list in component order and few is no longer read.
            if (many.empty()) {
                many.assign(few.begin(), few.end());
            }
            many.push_back(b);
        }
    }
    auto notify = [&](Behaviour* b) {
        // Asked at the moment of the call, not while collecting, because an earlier listener may
        // have switched this one off.
        if (!b->IsActiveAndEnabled()) {
            return;
        }
        if (enter) {
            b->OnTriggerEnter(other);
        } else {
            b->OnTriggerExit(other);
        }
    };
    if (many.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            notify(few[i]);
        }
    } else {
        for (Behaviour* b : many) {
            notify(b);
        }
    }
}

} // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime(runtime) {
    // Trigger overlaps are few; with this room a step never grows the lists.
    for (auto* list : {&inside, &scratchPairs, &enters, &exits}) {
        list->reserve(kTriggerPairRoom);
    }
}

void PhysicsSystem::OnFixedStep() {
    Simulate(Time::kFixedDeltaTime);
}

void PhysicsSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Shifting a 32-bit row by a negative amount or by 32 and more is undefined, so the range is
    // checked before any bit is touched.
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        return;
    }
    // Both the row of A and the row of B are written, which keeps the matrix symmetric;
    // GetLayerCollision can then read just one of them.
    auto set = [&](int row, int column) {
        if (collide) {
            layerMatrix[row] |= 1u << column;
        } else {
            layerMatrix[row] &= ~(1u << column);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool PhysicsSystem::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        return false;
    }
    return (layerMatrix[layerA] >> layerB) & 1u;
}

void PhysicsSystem::Register(Collider& collider) {
    if (collider.registered) {
        return;
    }
    collider.registered = true;
    // A collider that is enabled again gets a fresh id, so its pairs never match keys from its
    // earlier stay.
    collider.id = nextId++;
    // The body stays unknown until RebindColliders runs at the start of the next step.
    collider.body = nullptr;
    colliders.push_back(&collider);
    bindingsDirty = true;
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (!collider.registered) {
        return;
    }
    collider.registered = false;
    collider.body = nullptr;
    colliders.erase(std::find(colliders.begin(), colliders.end(), &collider));
    // Dropping the pairs here keeps UpdateTriggers from later reporting an exit through a pointer
    // to a collider that has left.
    inside.erase(std::remove_if(inside.begin(), inside.end(),
                                [&](const TriggerPair& p) { return p.a == &collider || p.b == &collider; }),
                 inside.end());
}

void PhysicsSystem::Register(Rigidbody& body) {
    if (body.registered) {
        return;
    }
    body.registered = true;
    body.needsResync = true;
    bodies.push_back(&body);
    bindingsDirty = true;
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (!body.registered) {
        return;
    }
    body.registered = false;
    bodies.erase(std::find(bodies.begin(), bodies.end(), &body));
    // Cleared at once rather than at the next rebind, so no collider is left pointing at a body
    // that may be about to be destroyed.
    for (Collider* c : colliders) {
        if (c->body == &body) {
            c->body = nullptr;
        }
    }
    bindingsDirty = true;
}

void PhysicsSystem::RebindColliders() {
    for (Collider* c : colliders) {
        Rigidbody* body = c->Owner().GetComponentInParent<Rigidbody>();
        // A body that is not registered counts as none, so its colliders act as static ones until
        // it is enabled again.
        c->body = body && body->registered ? body : nullptr;
    }
    bindingsDirty = false;
}

void PhysicsSystem::Simulate(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times; SyncBodies divides by this value.
    if (!(seconds > 0.0)) {
        return;
    }
    if (bindingsDirty) {
        RebindColliders();
    }
    SyncBodies(seconds);
    Integrate(seconds);
    ResolveContacts();
    UpdateSleep();
    UpdateTriggers();
}

void PhysicsSystem::SyncBodies(double dt) {
    for (Rigidbody* b : bodies) {
        glm::vec3 p = b->Owner().Position();
        if (b->kinematic) {
            // A kinematic body's speed is worked out from how far its transform moved: 0.1 m in a
            // 0.02 s step is 5 m/s. Without an earlier position it is zero, so a body just made
            // kinematic does not appear to shoot across the world. ResolveContacts uses this speed
            // when a ball meets the body.
            b->kinematicVelocity = b->hasPreviousKinematicPosition
                                       ? (p - b->previousKinematicPosition) / static_cast<float>(dt)
                                       : glm::vec3(0.0f);
            b->previousKinematicPosition = p;
            b->hasPreviousKinematicPosition = true;
            b->position = glm::dvec3(p);
            continue;
        }
        // The transform is compared with the float value last written to it, not with the double
        // position, which would nearly always differ by rounding. While they match, the double
        // position carries on and keeps its extra precision.
        if (b->needsResync || p != b->writtenPosition) {
            // Game code moved the body (or it just became dynamic): start from there.
            if (!b->needsResync) {
                b->WakeUp();
            }
            b->position = glm::dvec3(p);
            b->writtenPosition = p;
            b->needsResync = false;
        }
    }
}

void PhysicsSystem::Integrate(double dt) {
    touched.assign(bodies.size(), false);
    glm::dvec3 g(gravity);
    for (Rigidbody* b : bodies) {
        if (b->kinematic || b->sleeping) {
            continue;
        }
        // Constant acceleration over the step, integrated exactly.
        glm::dvec3 a = b->pendingAcceleration + (b->useGravity ? g : glm::dvec3(0.0));
        // The position must be advanced before the velocity, as the formula needs the speed at the
        // start of the step. From rest under 9.81 m/s² for 0.02 s, the body drops 0.001962 m and
        // then has 0.1962 m/s.
        b->position += b->velocity * dt + 0.5 * a * dt * dt;
        b->velocity += a * dt;
        // A force lasts for one step, so what AddForce gathered is used up here.
        b->pendingAcceleration = glm::dvec3(0.0);

        float spin = glm::length(b->angularVelocity);
        // Guards the division that makes the spin axis a unit vector.
        if (spin > 0.0f) {
            glm::quat turn = glm::angleAxis(spin * static_cast<float>(dt), b->angularVelocity / spin);
            b->Owner().SetRotation(turn * b->Owner().Rotation());
            // Dividing by 1 + drag·dt rather than multiplying by 1 - drag·dt means that strong
            // drag slows the spin towards zero but never reverses it.
            b->angularVelocity *= 1.0f / (1.0f + b->angularDrag * static_cast<float>(dt));
        }
        // Remembering the written value is what lets SyncBodies tell the system's own move from
        // one made by game code.
        b->writtenPosition = glm::vec3(b->position);
        b->Owner().SetPosition(b->writtenPosition);
    }
}

bool PhysicsSystem::BodiesCollide(const Collider& a, const Collider& b) const {
    return GetLayerCollision(a.Layer(), b.Layer());
}

// Goes over the collider pairs led by a dynamic sphere, up to kContactIterations times. Each
// contact is settled on the spot, position first and then velocity, so later pairs in the same
// pass already see the result. Transforms are written once at the end.
void PhysicsSystem::ResolveContacts() {
    shapes.resize(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Copied, not referenced, because the passes shift these shapes while the colliders' own
        // remembered shapes must stay true to their transforms.
        shapes[i] = colliders[i]->CurrentShape();
    }
    auto bodyIndex = [&](const Rigidbody* b) {
        return static_cast<std::size_t>(std::find(bodies.begin(), bodies.end(), b) - bodies.begin());
    };
    bool moved = false;
    for (int pass = 0; pass < kContactIterations; ++pass) {
        bool touching = false; // a later pass only matters when this one moved something apart
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Collider& ca = *colliders[i];
            Rigidbody* a = ca.body;
            if (ca.trigger || !IsDynamic(a) || shapes[i].kind != detail::ShapeKind::Sphere) {
                continue;
            }
            for (std::size_t j = 0; j < colliders.size(); ++j) {
                Collider& cb = *colliders[j];
                Rigidbody* b = cb.body;
                // Two colliders of one body never push each other apart.
                if (j == i || cb.trigger || (b && b == a)) {
                    continue;
                }
                // With no body on the other side the layer matrix is not asked, so static
                // colliders stop the sphere whatever their layer.
                if (b && !BodiesCollide(ca, cb)) {
                    continue;
                }
                // A pair of dynamic spheres is handled once, from the lower index.
                if (IsDynamic(b) && shapes[j].kind == detail::ShapeKind::Sphere && j < i) {
                    continue;
                }
                // The cheap bounds test spares most distant pairs the exact one.
                if (!detail::BoundsOverlap(shapes[i], shapes[j])) {
                    continue;
                }
                detail::Contact contact;
                if (!detail::SphereContact(shapes[i], shapes[j], contact)) {
                    continue;
                }
                touching = true;
                bool bDynamic = IsDynamic(b);
                double invA = 1.0 / a->mass;
                // Static and kinematic partners get an inverse mass of zero, as if infinitely
                // heavy: they take no share of the push or the impulse.
                double invB = bDynamic ? 1.0 / b->mass : 0.0;
                double invSum = invA + invB;
                glm::dvec3 n(contact.normal);

                // Push out of the overlap, shared by inverse mass.
                glm::dvec3 correctionA = n * (contact.depth * invA / invSum);
                a->position += correctionA;
                // The shape and its bounds follow the body, or the next pair would be tested
                // against the place the sphere has just left.
                shapes[i].center += glm::vec3(correctionA);
                detail::ComputeBounds(shapes[i]);
                if (bDynamic) {
                    glm::dvec3 correctionB = -n * (contact.depth * invB / invSum);
                    b->position += correctionB;
                    if (shapes[j].kind == detail::ShapeKind::Sphere) {
                        shapes[j].center += glm::vec3(correctionB);
                        detail::ComputeBounds(shapes[j]);
                    }
                    touched[bodyIndex(b)] = true;
                }
                moved = true;
                touched[bodyIndex(a)] = true;

                glm::dvec3 vb = !b         ? glm::dvec3(0.0)
                                : bDynamic ? b->velocity
                                           : glm::dvec3(b->kinematicVelocity);
                glm::dvec3 relative = a->velocity - vb;
                double closing = glm::dot(relative, n);
                // The normal points from B towards A, so a positive value means they are already
                // parting. The overlap is still corrected, but an impulse would pull them back
                // together.
                if (closing >= 0.0) {
                    continue;
                }
                double restitution = 0.5 * (ca.material.restitution + cb.material.restitution);
                double friction = 0.5 * (ca.material.friction + cb.material.friction);
                // Gravity adds about 0.2 m/s in each 0.02 s step, under the default threshold of
                // 0.5, so a ball lying on the ground does not keep hopping.
                if (-closing < bounceThreshold) {
                    restitution = 0.0;
                }
                // Sized to turn the closing speed around, scaled by restitution. For 1 kg against
                // a static collider, closing at -4 m/s with restitution 0.5, it is 6 N·s, and the
                // ball leaves at 2 m/s.
                double jn = -(1.0 + restitution) * closing / invSum;
                glm::dvec3 tangent = relative - n * closing;
                double slide = glm::length(tangent);
                // Friction takes the smaller of what stops the slide outright and what the Coulomb
                // limit allows, so it can never push the body backwards. With jn 6, friction 0.3,
                // a slide of 3 m/s and 1 kg, the limit of 1.8 applies and 1.2 m/s of slide
                // remains.
                double jt = slide > 0.0 ? std::min(slide / invSum, friction * jn) : 0.0;
                glm::dvec3 impulse = n * jn - (slide > 0.0 ? tangent / slide * jt : glm::dvec3(0.0));
                // Tiny corrections leave a sleeping body asleep; a real hit wakes it so that
                // Integrate moves it again.
                if (a->sleeping && glm::length(impulse * invA) > kWakeImpulse) {
                    a->WakeUp();
                }
                a->velocity += impulse * invA;
                if (slide > 0.0) {
                    // Friction that slows the slide slows the spin alike.
                    a->angularVelocity *= static_cast<float>(1.0 - jt * invSum / slide);
                }
                if (bDynamic) {
                    if (b->sleeping && glm::length(impulse * invB) > kWakeImpulse) {
                        b->WakeUp();
                    }
                    b->velocity -= impulse * invB;
                }
            }
        }
        if (!touching) {
            break;
        }
    }
    if (moved) {
        // Only bodies whose position really changed are written, and writtenPosition goes along so
        // that the next SyncBodies does not take the push for a move by game code.
        for (Rigidbody* b : bodies) {
            if (!b->kinematic) {
                glm::vec3 p(b->position);
                if (p != b->writtenPosition) {
                    b->writtenPosition = p;
                    b->Owner().SetPosition(p);
                }
            }
        }
    }
}

void PhysicsSystem::UpdateSleep() {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* b = bodies[i];
        if (b->kinematic || b->sleeping) {
            continue;
        }
        // Contact is required as well as low speed, otherwise a ball would count as slow at the
        // top of a straight throw. Ten such steps in a row are needed, 0.2 s at the usual step; a
        // single fast or free step starts the count again.
        if (touched[i] && glm::length(b->velocity) < sleepThreshold) {
            if (++b->slowSteps >= kSleepSteps) {
                b->Sleep();
            }
        } else {
            b->slowSteps = 0;
        }
    }
}

// Collects the pairs that overlap now, compares them with the pairs of the previous step, and
// reports the differences, exits before enters. It uses the shapes ResolveContacts left behind.
void PhysicsSystem::UpdateTriggers() {
    scratchPairs.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* a = colliders[i];
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider* b = colliders[j];
            if (!a->trigger && !b->trigger) {
                continue;
            }
            // Skips pairs where nothing can move, and a body's own trigger against its other
            // colliders.
            if ((!a->body && !b->body) || (a->body && a->body == b->body)) {
                continue;
            }
            if (!detail::BoundsOverlap(shapes[i], shapes[j]) || !detail::Overlap(shapes[i], shapes[j])) {
                continue;
            }
            // Stored in id order like the key, so the same two colliders give the same pair
            // whatever their places in the list.
            Collider* low = a->id < b->id ? a : b;
            Collider* high = low == a ? b : a;
            scratchPairs.push_back({PairKey(low->id, high->id), low, high});
        }
    }
    // set_difference needs both lists sorted by key; inside already is, having been sorted here
    // one step earlier.
    std::sort(scratchPairs.begin(), scratchPairs.end());
    enters.clear();
    exits.clear();
    // If inside held 1-2 and 1-3 and the pairs are now 1-3 and 2-3, then 2-3 is an enter and 1-2
    // an exit.
    std::set_difference(scratchPairs.begin(), scratchPairs.end(), inside.begin(), inside.end(),
                        std::back_inserter(enters));
    std::set_difference(inside.begin(), inside.end(), scratchPairs.begin(), scratchPairs.end(),
                        std::back_inserter(exits));
    // Swapped before any report goes out, so that a collider unregistered by a listener is removed
    // from the new list, not from one about to be replaced.
    inside.swap(scratchPairs);
    if (enters.empty() && exits.empty()) {
        return;
    }

    // Reports may enable, disable or destroy colliders; a pair whose side has
    // left the world by then is dropped.
    auto deliver = [](const TriggerPair& pair, bool enter) {
        // The trigger's side hears first, so it can close itself before the body is told.
        Collider* sides[2] = {pair.a, pair.b};
        if (!sides[0]->trigger && sides[1]->trigger) {
            std::swap(sides[0], sides[1]);
        }
        for (int s = 0; s < 2; ++s) {
            Collider& self = *sides[s];
            Collider& other = *sides[1 - s];
            // Checked anew for each side, since the first side's listeners may have disabled
            // either collider.
            if (!self.registered || !other.registered) {
                return;
            }
            NotifyObject(self.Owner(), other, enter);
            Rigidbody* body = self.body;
            // A collider on a child object also reports to the object holding its body. When both
            // are the same object it has already heard.
            if (body && &body->Owner() != &self.Owner() && self.registered && other.registered) {
                NotifyObject(body->Owner(), other, enter);
            }
        }
    };
    // By index: a report that steps the world again refills these lists.
    for (std::size_t i = 0; i < exits.size(); ++i) {
        // Copied because a nested step may refill the list while the report is running.
        TriggerPair p = exits[i];
        deliver(p, false);
    }
    for (std::size_t i = 0; i < enters.size(); ++i) {
        TriggerPair p = enters[i];
        deliver(p, true);
    }
}

std::optional<RaycastHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) const {
    float length = glm::length(direction);
    // The negated comparisons also reject NaN, and a direction too short to normalise.
    if (!(length > 1e-6f) || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    glm::vec3 dir = direction / length;
    std::optional<RaycastHit> best;
    for (Collider* c : colliders) {
        int layer = c->Layer();
        // The layer range is tested before the shift, which is undefined outside 0 to 31.
        if ((c->trigger && !hitTriggers) || layer < 0 || layer >= kLayerCount ||
            !((layerMask >> layer) & 1u)) {
            continue;
        }
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        // The reach shrinks to the best hit so far, so each later hit replaces it without another
        // comparison.
        float reach = best ? best->distance : maxDistance;
        // The shape is worked out afresh instead of read from shapes, which holds the last step's
        // state and may not match colliders added or moved since.
        if (detail::RayIntersect(c->WorldShape(), origin, dir, reach, distance, normal)) {
            best = RaycastHit{origin + dir * distance, normal, distance, c};
        }
    }
    return best;
}

} // namespace Engine

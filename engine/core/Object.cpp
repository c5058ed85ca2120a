/*
 * Implements the object tree, its cached world transforms and the link from objects to the
 * runtime's behaviour lists. Local position, rotation and scale are what is stored; a change to
 * them or to the parent marks the cached world matrix stale down the subtree, and the next read
 * rebuilds it from the parent. Changes to the tree or to active flags are reported to the runtime,
 * which then wakes, enables or disables the behaviours affected. Destroying only marks an object;
 * the runtime frees it later.
 */
#include "engine/core/Object.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/VMath.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Object::Object(Runtime& runtime, Scene& scene, std::string name)
    : runtime(&runtime), scene(&scene), name(std::move(name)) {
    runtime.TouchHierarchy();
}

Object::~Object() {
    runtime->TouchHierarchy();
    // Children first, then components; handles expire as their lifetimes end.
    children.clear();
    // Every handle expires before the first component is freed, so a component's destructor sees
    // its siblings as missing already.
    for (auto& c : components) {
        c->lifetime.End();
    }
    components.clear();
    lifetime.End();
}

Runtime& Component::GetRuntime() const {
    return owner->GetRuntime();
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent) {
        if (!o->activeSelf) {
            return false;
        }
    }
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    // Read before the flag changes, because PropagateActive compares the old effective state with
    // the new one. Under an inactive parent both are false, so the flag is stored and no behaviour
    // is called.
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    runtime->TouchHierarchy();
    PropagateActive(wasActive);
}

// Brings the behaviours of this subtree into line after its effective active state may have
// changed; wasActive is that state from before the change.
void Object::PropagateActive(bool wasActive) {
    if (ActiveInHierarchy() == wasActive || destroyed) {
        return;
    }
    Runtime::ScratchList scratch(*runtime);
    std::vector<Behaviour*>& affected = scratch.list;
    // Behaviours are gathered before any is called, since Awake, OnEnable and OnDisable may add
    // objects or components to the lists being walked. Inactive children are included: Wake and
    // RefreshEnabled check each behaviour's own object again.
    Visit(true, [&](const Object& o) {
        for (auto& c : o.components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                affected.push_back(b);
            }
        }
        return true;
    });
    for (Behaviour* b : affected) {
        if (b->IsDestroyed()) {
            continue;
        }
        if (!b->awoken) {
            runtime->Wake(*b);
        } else {
            runtime->RefreshEnabled(*b);
        }
    }
}

void Object::SetSceneRecursive(Scene* s) {
    scene = s;
    for (auto& c : children) {
        c->SetSceneRecursive(s);
    }
}

// Moves the object, with its subtree, to another parent or to the top of its current scene. Making
// it its own parent or a child of its own descendant would close a loop in the tree, so such calls
// do nothing.
void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    // The world pose depends on the old parent, so it is read before the links change.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::vector<std::unique_ptr<Object>>& from = parent ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == this; });
    // Ownership is held here between the two lists; erasing the entry while it still owned the
    // object would delete it.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);

    parent = newParent;
    // The cached matrix was built from the old parent, so it must go stale even when the local
    // values are kept.
    TransformChanged();
    runtime->TouchHierarchy();
    if (newParent) {
        if (newParent->scene != scene) {
            SetSceneRecursive(newParent->scene);
        }
        newParent->children.push_back(std::move(self));
    } else {
        scene->roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale per axis: a world scale of 2 under a parent scale of
        // 4 becomes a local 0.5. An axis where the parent's scale is 0 gets 0 rather than a
        // division by zero.
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    NotifyParentChanged();
    PropagateActive(wasActive);
}

// Tells awoken behaviours in the whole subtree, not just this object's, as their chain of
// ancestors changed too. They are gathered first because a callback may alter the tree.
void Object::NotifyParentChanged() {
    Runtime::ScratchList scratch(*runtime);
    std::vector<Behaviour*>& affected = scratch.list;
    Visit(true, [&](const Object& o) {
        for (auto& c : o.components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken) {
                affected.push_back(b);
            }
        }
        return true;
    });
    for (Behaviour* b : affected) {
        b->OnTransformParentChanged();
    }
}

int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes a path one name at a time: "a/b/c" finds the child "a", then asks it for "b/c". The first
// match in child order wins, with no backtracking to a later child of the same name.
Object* Object::FindChild(const std::string& childName) const {
    auto slash = childName.find('/');
    if (slash != std::string::npos) {
        Object* first = FindChild(childName.substr(0, slash));
        return first ? first->FindChild(childName.substr(slash + 1)) : nullptr;
    }
    for (auto& c : children) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

Object& Object::CreateChild(std::string childName) {
    // The constructor is private, which rules out std::make_unique here.
    auto child = std::unique_ptr<Object>(new Object(*runtime, *scene, std::move(childName)));
    child->parent = this;
    Object& ref = *child;
    children.push_back(std::move(child));
    return ref;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent; o; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

Scene& Object::GetScene() const {
    return *scene;
}

glm::vec3 Object::LocalEulerAngles() const {
    return Math::EulerAngles(localRotation);
}
void Object::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation = Math::Euler(degrees);
    TransformChanged();
}

glm::vec3 Object::Position() const {
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Object::SetPosition(glm::vec3 p) {
    // The stored value is relative to the parent: with an unrotated, unscaled parent at x = 10, a
    // world x of 12 is stored as 2.
    localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
    TransformChanged();
}

glm::quat Object::Rotation() const {
    if (worldStale) {
        RefreshWorld();
    }
    return worldRotation;
}

void Object::SetRotation(glm::quat q) {
    // Undoes the parent's rotation first, so that parent times local gives q again; normalizing
    // keeps rounding errors from building up.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    TransformChanged();
}

void Object::MarkWorldStale() {
    worldStale = true;
    for (auto& c : children) {
        c->TransformChanged();
    }
}

// Rebuilds the cache, scaling first, then rotating, then translating. Asking the parent for its
// matrix refreshes any stale ancestors on the way, so a fresh object never sits below a stale one,
// which is what lets marking stop early.
void Object::RefreshWorld() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    worldMatrix = parent ? parent->LocalToWorld() * local : local;
    // Kept apart from the matrix so that scale never enters the rotation.
    worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
    worldStale = false;
    ++worldSerial;
}

glm::vec3 Object::EulerAngles() const {
    return Math::EulerAngles(Rotation());
}
void Object::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(Math::Euler(degrees));
}

// Multiplies the local scales up the chain per axis and ignores rotations between them, so it is
// not exact when a rotated child sits under an unevenly scaled parent.
glm::vec3 Object::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Object::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Object::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Object::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

// A target almost at the object's own position gives no usable direction, so the rotation is then
// left as it was.
void Object::LookAt(glm::vec3 worldPoint) {
    glm::vec3 d = worldPoint - Position();
    if (glm::length(d) > Math::kEpsilonNormal) {
        SetRotation(Math::LookRotation(d));
    }
}

glm::mat4 Object::LocalToWorld() const {
    if (worldStale) {
        RefreshWorld();
    }
    return worldMatrix;
}

glm::mat4 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}
glm::vec3 Object::TransformPoint(glm::vec3 p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Object::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
// Applies rotation only; unlike TransformPoint it leaves out position and scale, so the length is
// kept.
glm::vec3 Object::TransformDirection(glm::vec3 d) const {
    return Rotation() * d;
}
glm::vec3 Object::InverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(Rotation()) * d;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before registration, because outside a build scope RegisterBehaviour
    // wakes the behaviour at once and Wake reads its owner.
    component->owner = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    runtime->TouchHierarchy();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        runtime->RegisterBehaviour(*b);
    }
}

// Null and already marked objects are ignored, so the same object is not queued twice this way.
void Object::Destroy(Object* object) {
    if (object && !object->destroyed) {
        object->runtime->MarkForDestroy(*object);
    }
}

} // namespace Engine

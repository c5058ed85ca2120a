#pragma once
// A scene object: name, tag, layer, active flag, a transform in a parent/child
// hierarchy, and the components attached to it. Objects are owned by their
// parent or, at the top, by their scene; Destroy() marks and the frame sweeps.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class Runtime;

class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    // Hierarchy. SetParent(nullptr) moves the object to the top of its scene.
    Object* Parent() const { return parent; }
    void SetParent(Object* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children[index]; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    int SiblingIndex() const;
    Object* FindChild(const std::string& childName) const; // direct children, then "a/b" paths
    Object& CreateChild(std::string childName);
    // Room for `count` children, made now: an object that takes a child in play
    // (a hand taking the ball) then allocates nothing at that moment.
    void ReserveChildren(std::size_t count) { children.reserve(count); }
    bool IsChildOf(const Object& ancestor) const;
    Scene& GetScene() const;
    Runtime& GetRuntime() const { return *runtime; }

    // Transform. Local values are relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 p) {
        localPosition = p;
        TransformChanged();
    }
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat q) {
        localRotation = glm::normalize(q);
        TransformChanged();
    }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 s) {
        localScale = s;
        TransformChanged();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void LookAt(glm::vec3 worldPoint);
    glm::mat4 LocalToWorld() const;
    // Changes whenever the world transform (position, rotation or scale, here
    // or above) has changed since it was last read: cheap change detection.
    // Never 0, so a cache may use 0 for "not worked out yet".
    std::uint64_t WorldSerial() const {
        if (worldStale) {
            RefreshWorld();
        }
        return worldSerial;
    }
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;

    // Components.
    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components) {
            if (c->destroyed) {
                continue;
            }
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // Adds this object's components of type T to `out`, which keeps its room.
    template <typename T> void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) {
                out.push_back(t);
            }
        }
    }
    // This object, then its children depth first; inactive children skipped unless asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const Object& o) {
            o.AppendComponents(out);
            return true;
        });
        return out;
    }
    // This object, then its parents up to the top.
    template <typename T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pre-order walk; the visitor returns false to stop. Inactive subtrees are
    // skipped (the object itself included) unless includeInactive.
    template <typename F> bool Visit(bool includeInactive, F&& visitor) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return true;
        }
        if (!visitor(*this)) {
            return false;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!children[i]->Visit(includeInactive, visitor)) {
                return false;
            }
        }
        return true;
    }

    // Marks this object and its children; they are removed at the end of the frame.
    static void Destroy(Object* object);
    bool IsDestroyed() const { return destroyed; }
    Ref<Object> Handle() { return Ref<Object>(this); }

private:
    friend class Scene;
    friend class Runtime;
    friend const Lifetime& LifetimeOf(const Object& o);
    Object(Runtime& runtime, Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool wasActive);
    void NotifyParentChanged();
    void SetSceneRecursive(Scene* s);

    Runtime* runtime;
    Scene* scene;
    Object* parent = nullptr;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool destroyed = false;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // The world transform, worked out when first asked for after a change here
    // or above. A stale object's descendants are all stale too, so marking can
    // stop at the first one already marked.
    mutable glm::mat4 worldMatrix{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldStale = true;
    mutable std::uint64_t worldSerial = 0;
    void TransformChanged() {
        if (!worldStale) {
            MarkWorldStale();
        }
    }
    void MarkWorldStale();
    void RefreshWorld() const;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Lifetime lifetime;
};

inline const Lifetime& LifetimeOf(const Object& o) {
    return o.lifetime;
}

} // namespace Engine

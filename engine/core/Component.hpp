#pragma once
// The base of everything attached to a scene object: data components
// (colliders, renderers) and behaviours alike.

#include "engine/core/Ref.hpp"

namespace Engine {

class Object;
class Runtime;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *owner; }
    Runtime& GetRuntime() const;
    bool IsDestroyed() const { return destroyed; }

protected:
    Component() = default;

private:
    friend class Object;
    friend class Runtime;
    friend const Lifetime& LifetimeOf(const Component& c);
    Object* owner = nullptr;
    Lifetime lifetime;
    bool destroyed = false;
};

inline const Lifetime& LifetimeOf(const Component& c) {
    return c.lifetime;
}

} // namespace Engine

#pragma once
// A weak handle to a scene object or component: it reads as missing once its
// target has been destroyed, so no one holds a dangling pointer across frames.

#include <memory>

namespace Engine {

// Every object and component carries one of these; handles watch it.
class Lifetime {
public:
    Lifetime() : token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Watch() const { return token; }
    void End() { token.reset(); }

private:
    std::shared_ptr<char> token;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U> Ref(const Ref<U>& other) : ptr(other.ptr), alive(other.alive) {}

    void Reset(T* target = nullptr) {
        ptr = target;
        alive = target ? LifetimeOf(*target).Watch() : std::weak_ptr<char>();
    }

    T* Get() const { return alive.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U> friend class Ref;
    T* ptr = nullptr;
    std::weak_ptr<char> alive;
};

} // namespace Engine

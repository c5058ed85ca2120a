/*
 * Forwards handle operations to the timer store, naming the timer by index and serial together.
 * The handle holds the store weakly, so it never keeps it alive, and once the store is gone or the
 * handle is empty, lock() yields null and the calls do nothing.
 */
#include "engine/timer/Subscription.hpp"

#include "engine/timer/detail/TimerStore.hpp"

#include <utility>

namespace Engine {

Subscription::Subscription(Subscription&& other) noexcept
    : store(std::move(other.store)), index(other.index), serial(other.serial) {
    other.store.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The timer held so far is cancelled before its index and serial are overwritten, or
        // nothing could cancel it through this handle afterwards.
        Cancel();
        store = std::move(other.store);
        index = other.index;
        serial = other.serial;
        other.store.reset();
    }
    return *this;
}

void Subscription::Cancel() {
    if (auto s = store.lock()) {
        s->Cancel(index, serial);
    }
    store.reset();
}

void Subscription::Detach() {
    store.reset();
}

bool Subscription::Active() const {
    auto s = store.lock();
    return s && s->Alive(index, serial);
}

Subscription& Subscription::EndWith(Behaviour& owner) & {
    if (auto s = store.lock()) {
        if (detail::TimerEntry* e = s->Find(index, serial)) {
            e->behaviour.Reset(&owner);
            // Captures the generation current at this call; tying again replaces the earlier
            // behaviour.
            e->behaviourGeneration = owner.EnableGeneration();
            e->tiedToBehaviour = true;
        }
    }
    return *this;
}

Subscription Subscription::EndWith(Behaviour& owner) && {
    // Inside this overload *this is an lvalue, so the call picks the & version rather than
    // recursing.
    EndWith(owner);
    return std::move(*this);
}

Subscription& Subscription::EndWith(Object& object) & {
    if (auto s = store.lock()) {
        if (detail::TimerEntry* e = s->Find(index, serial)) {
            e->object.Reset(&object);
            // Kept apart from the behaviour fields, so one timer can be tied to both.
            e->tiedToObject = true;
        }
    }
    return *this;
}

Subscription Subscription::EndWith(Object& object) && {
    EndWith(object);
    return std::move(*this);
}

} // namespace Engine

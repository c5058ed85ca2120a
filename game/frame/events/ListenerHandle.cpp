/*
 * Passes on, ends and queries the ownership of one bus registration, locking the weak pointer
 * before each use of the bus.
 */
#include "game/frame/events/ListenerHandle.hpp"

#include "game/frame/events/EventManager.hpp"

#include <utility>

namespace Vond::Managers::Events {

ListenerHandle::ListenerHandle(ListenerHandle&& other) noexcept
    : bus(std::move(other.bus)), eventType(other.eventType), id(other.id) {
    other.bus.reset();
}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept {
    if (this != &other) {
        // The old registration must go first, while eventType and id still name it.
        Reset();
        bus = std::move(other.bus);
        eventType = other.eventType;
        id = other.id;
        other.bus.reset();
    }
    return *this;
}

void ListenerHandle::Reset() {
    // A failed lock means no bus, so there is nothing to remove.
    if (auto alive = bus.lock()) {
        (*alive)->Drop(eventType, id);
    }
    bus.reset();
}

bool ListenerHandle::Active() const {
    auto alive = bus.lock();
    return alive && (*alive)->Holds(eventType, id);
}

} // namespace Vond::Managers::Events

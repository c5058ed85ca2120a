#pragma once
// The owner of one bus registration, handed back by EventManager::Listen. It
// owns the registration the way a unique_ptr owns memory: destroying the handle,
// Reset(), or move-assigning another handle over it unregisters that one
// registration and drops its automatic-removal record (moving *from* a handle
// only hands the registration over). Keep it beside the listener's object, so a
// listener can never be called after its owner has gone.
//
// Every call is safe on an empty handle, on one whose registration the level's
// sweep already dropped (it then removes nothing, not even a later registration
// of the same listener), from inside a raise, and after the bus is gone.

#include "game/frame/events/EventTypes.hpp"

#include <cstdint>
#include <memory>

namespace Vond::Managers::Events {

class EventManager;

class [[nodiscard]] ListenerHandle {
public:
    ListenerHandle() = default;
    ~ListenerHandle() { Reset(); }
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ListenerHandle(ListenerHandle&& other) noexcept;
    ListenerHandle& operator=(ListenerHandle&& other) noexcept;

    // Unregisters; the listener is not called by any later raise. Idempotent.
    void Reset();
    // Still registered: not reset, not swept, not unregistered by hand.
    bool Active() const;
    explicit operator bool() const { return Active(); }

private:
    friend class EventManager;
    ListenerHandle(std::weak_ptr<EventManager*> bus, EventTypes eventType, std::uint32_t id)
        : bus(std::move(bus)), eventType(eventType), id(id) {}

    std::weak_ptr<EventManager*> bus;
    EventTypes eventType = EventTypes::LevelStart;
    std::uint32_t id = 0;
};

} // namespace Vond::Managers::Events

#pragma once
// Storage shared by Routines and its RoutineHandle values. Slots are stable (a
// deque) and freed only between passes; a frame is never destroyed while it is
// running: stopping a running routine is recorded and done once it suspends.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/detail/RoutineState.hpp"

#include <coroutine>
#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::detail {

struct RoutineSlot {
    std::coroutine_handle<> root; // owned
    RoutineState* state = nullptr;
    Ref<Behaviour> owner;
    const Object* ownerObject = nullptr; // compared only, never dereferenced
    std::uint32_t ownerGeneration = 0;
    std::uint32_t serial = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
};

struct RoutineStore {
    std::deque<RoutineSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> order; // start order
    bool iterating = false;

    RoutineStore() = default;
    RoutineStore(const RoutineStore&) = delete;
    RoutineStore& operator=(const RoutineStore&) = delete;
    ~RoutineStore();

    static bool OwnerGone(const RoutineSlot& s) {
        const Behaviour* b = s.owner.Get();
        return !b || b->IsDestroyed() || b->EnableGeneration() != s.ownerGeneration;
    }
    bool Alive(std::uint32_t index, std::uint32_t serial) const {
        return index < slots.size() && slots[index].serial == serial && slots[index].live &&
               !slots[index].stopRequested && !OwnerGone(slots[index]);
    }
    std::uint32_t Add();
    void Stop(std::uint32_t index);
    void Destroy(std::uint32_t index);
    void Compact();
};

} // namespace Engine::detail

/*
 * Keeps the slots that own the coroutine frames. An index goes from Add into order, is marked dead
 * by Destroy, and becomes reusable only when Compact moves it to freeSlots. Stop chooses between
 * destroying at once and leaving a request for the code that is running the routine.
 */
#include "engine/routine/detail/RoutineStore.hpp"

namespace Engine::detail {

RoutineStore::~RoutineStore() {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        if (slots[i].live) {
            Destroy(i);
        }
    }
}

std::uint32_t RoutineStore::Add() {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    RoutineSlot& s = slots[index];
    // The serial outlives the reset, so a reused slot differs from its former use: a handle
    // holding serial 4 fails Alive once the slot has serial 5.
    std::uint32_t serial = s.serial + 1;
    s = RoutineSlot{};
    s.serial = serial;
    s.live = true;
    order.push_back(index);
    return index;
}

void RoutineStore::Stop(std::uint32_t index) {
    RoutineSlot& s = slots[index];
    if (!s.live) {
        return;
    }
    if (s.running) {
        s.stopRequested = true;
    } else {
        Destroy(index);
    }
}

void RoutineStore::Destroy(std::uint32_t index) {
    RoutineSlot& s = slots[index];
    // The slot is emptied before the frame is destroyed, so a destructor that stops this same
    // routine finds live false and returns.
    std::coroutine_handle<> frame = s.root;
    s.live = false;
    s.root = {};
    s.state = nullptr;
    s.owner.Reset();
    s.ownerObject = nullptr;
    // Locals of the frame are destroyed here; they may stop or start routines.
    if (frame) {
        frame.destroy();
    }
}

void RoutineStore::Compact() {
    if (iterating) {
        return;
    }
    std::size_t kept = 0;
    for (std::uint32_t index : order) {
        if (slots[index].live) {
            // Compacts in place and keeps start order: with 5 dead, 3, 5, 1 becomes 3, 1 and 5
            // goes to freeSlots.
            order[kept++] = index;
        } else {
            freeSlots.push_back(index);
        }
    }
    order.resize(kept);
}

} // namespace Engine::detail

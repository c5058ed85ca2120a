#pragma once
// Storage shared by Timers and its Subscription handles. Entries sit in stable
// slots (a deque, so a callback that adds timers never moves the entry that is
// running), are visited in creation order, and are freed only between passes,
// so a callback may cancel itself or anything else while it runs.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Callback.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/timer/TimerClock.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace Engine::detail {

enum class TimerKind : std::uint8_t { Once, Repeat, Frame, LateFrame, FixedStep };

// The pass a timer kind runs in; each has its own creation-ordered list.
enum TimerList : std::uint8_t { kFrameList = 0, kLateList = 1, kFixedList = 2, kListCount = 3 };

struct TimerEntry {
    Callback<void()> callback;
    double due = 0;                // seconds on the entry's clock
    double period = 0;             // seconds, repeating timers only
    std::uint64_t createdTick = 0; // frame count, or physics step count for FixedStep
    Ref<Behaviour> behaviour;
    Ref<Object> object;
    std::uint32_t behaviourGeneration = 0;
    std::uint32_t serial = 0;
    TimerKind kind = TimerKind::Once;
    TimerClock clock = TimerClock::Game;
    bool live = false;
    bool tiedToBehaviour = false;
    bool tiedToObject = false;
};

struct TimerStore {
    std::deque<TimerEntry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::array<std::vector<std::uint32_t>, kListCount> lists;
    std::array<bool, kListCount> iterating{};
    // Entries ended so far, and how many had ended when each list was last
    // compacted: a list with no new endings is left as it is.
    std::uint64_t endings = 0;
    std::array<std::uint64_t, kListCount> compactedAt{};
    std::vector<std::uint32_t> scratch;

    static TimerList ListOf(TimerKind kind) {
        switch (kind) {
        case TimerKind::LateFrame:
            return kLateList;
        case TimerKind::FixedStep:
            return kFixedList;
        default:
            return kFrameList;
        }
    }

    // The owner this entry was tied to has been disabled or destroyed.
    static bool OwnerGone(const TimerEntry& e) {
        if (e.tiedToBehaviour) {
            const Behaviour* b = e.behaviour.Get();
            if (!b || b->IsDestroyed() || b->EnableGeneration() != e.behaviourGeneration) {
                return true;
            }
        }
        if (e.tiedToObject) {
            const Object* o = e.object.Get();
            if (!o || o->IsDestroyed()) {
                return true;
            }
        }
        return false;
    }

    TimerEntry* Find(std::uint32_t index, std::uint32_t serial) {
        if (index >= entries.size() || entries[index].serial != serial || !entries[index].live) {
            return nullptr;
        }
        return &entries[index];
    }

    bool Alive(std::uint32_t index, std::uint32_t serial) {
        TimerEntry* e = Find(index, serial);
        return e && !OwnerGone(*e);
    }

    void Cancel(std::uint32_t index, std::uint32_t serial) {
        if (TimerEntry* e = Find(index, serial)) {
            if (e->live) {
                e->live = false; // the callback is dropped at the next compaction
                ++endings;
            }
        }
    }

    std::uint32_t Add(TimerKind kind, Callback<void()> callback, std::uint64_t tick);

    // Makes `count` free entries and the lists' room for them up front, so
    // adding timers in play does not grow the store until that many are alive.
    void Prepare(std::uint32_t count);

    // Frees the dead entries of one list; must not run while that list is iterated.
    void Compact(TimerList list);
};

} // namespace Engine::detail

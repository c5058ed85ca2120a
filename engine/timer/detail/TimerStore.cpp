#include "engine/timer/detail/TimerStore.hpp"

#include <utility>

namespace Engine::detail {

std::uint32_t TimerStore::Add(TimerKind kind, Callback<void()> callback, std::uint64_t tick) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    }
    TimerEntry& e = entries[index];
    std::uint32_t serial = e.serial + 1;
    e = TimerEntry{};
    e.serial = serial;
    e.callback = std::move(callback);
    e.kind = kind;
    e.createdTick = tick;
    e.live = true;
    lists[ListOf(kind)].push_back(index);
    return index;
}

void TimerStore::Prepare(std::uint32_t count) {
    const auto first = static_cast<std::uint32_t>(entries.size());
    entries.resize(first + count);
    freeSlots.reserve(freeSlots.size() + count);
    for (std::uint32_t i = first + count; i > first; --i) {
        freeSlots.push_back(i - 1); // the lowest index is handed out first
    }
    for (auto& list : lists) {
        list.reserve(list.size() + count);
    }
    scratch.reserve(scratch.size() + count);
}

void TimerStore::Compact(TimerList list) {
    if (iterating[list] || compactedAt[list] == endings) {
        return;
    }
    auto& order = lists[list];
    scratch.clear();
    std::size_t kept = 0;
    for (std::uint32_t index : order) {
        if (entries[index].live) {
            order[kept++] = index;
        } else {
            scratch.push_back(index);
        }
    }
    order.resize(kept);
    compactedAt[list] = endings; // endings the destructors below cause wait for the next pass
    // A callback's destructor may cancel or add timers; by now nothing above
    // refers to the list, so that is safe.
    for (std::uint32_t index : scratch) {
        TimerEntry& e = entries[index];
        Callback<void()> dying = std::move(e.callback);
        e.callback = nullptr;
        e.behaviour.Reset();
        e.object.Reset();
        e.tiedToBehaviour = false;
        e.tiedToObject = false;
        freeSlots.push_back(index);
    }
}

} // namespace Engine::detail

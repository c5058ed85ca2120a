#pragma once
// A list of callbacks a control raises (a button's click, a toggle's or
// slider's new value).
//
// Rules: listeners run in the order they were added. A listener may add or
// remove listeners while the event is raised: one added then is not called
// until the next raise; one removed then is not called if it has not run yet.
// Raising the same event from inside one of its listeners runs the nested raise
// in full before the outer one continues.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::Ui {

template <typename... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint32_t;

    Id AddListener(Listener listener) {
        slots.push_back({++lastId, std::move(listener), true});
        return lastId;
    }
    void RemoveListener(Id id) {
        for (Slot& s : slots) {
            if (s.id == id) {
                s.live = false;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Slot& s : slots) {
            s.live = false;
        }
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Slot& s : slots) {
            n += s.live ? 1 : 0;
        }
        return n;
    }
    void Invoke(Args... args) {
        ++depth;
        Id newest = lastId;
        // Index loop: listeners may append to `slots` while we walk it.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].live && slots[i].id <= newest) {
                Listener call = slots[i].call; // the slot may move if a listener adds another
                call(args...);
            }
        }
        --depth;
        Compact();
    }

private:
    struct Slot {
        Id id;
        Listener call;
        bool live;
    };
    void Compact() {
        if (depth == 0) {
            std::erase_if(slots, [](const Slot& s) { return !s.live; });
        }
    }
    std::vector<Slot> slots;
    Id lastId = 0;
    int depth = 0;
};

} // namespace Engine::Ui

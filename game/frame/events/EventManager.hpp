#pragma once
// The game's publish/subscribe bus. A raise calls every listener registered for
// the event, at once, on the caller's thread, in registration order.
//
// What is allowed, and what it does:
//  - A listener may raise other events; the nested raise runs to its end inside
//    the outer call.
//  - A listener may register or unregister listeners, itself included. Changes
//    take effect from the next raise: a raise reads its list once, at its start,
//    and calls exactly those listeners.
//  - Unregister removes the last occurrence only; a listener registered twice
//    stays registered once. Removing one that is not there does nothing.
//  - Listen registers as Register does and hands back a ListenerHandle that owns
//    that one registration. Dropping the handle removes exactly it (not the last
//    equal listener) and its automatic-removal record, under the same rule as
//    Unregister: a raise already under way still calls it, so an owner that drops
//    its handle from inside a raise must outlive that raise (behaviours do: they
//    are freed at the end of the frame). A handle may be dropped from any
//    listener, its own included, and after the bus is gone.
//  - Registrations made with autoUnregister = true are dropped in one sweep on
//    LevelFinish and LevelRestart (the sweep is the first listener of both, so
//    swept listeners are still called by the raise that sweeps them). The main
//    menu runs the same sweep when it starts. A swept registration's handle reads
//    inactive and removes nothing when dropped.
//  - A listener whose method takes one record kind gets null for an absent
//    record or one of another kind; another kind is also an error line in debug
//    builds, naming the event and the kind the listener expects.
//  - The OnStationary drag notification has its own fast list, untouched by
//    Register/InvokeEvent: the touch inputs call it on every drag step.
//  - A failure (exception) inside a listener ends the raise and passes on.
//  - Main thread only; no locks.
// A raise allocates nothing: lists are immutable snapshots replaced on change.

#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/events/Listener.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vond::Managers::Events {

struct EventCallback {
    EventCallback(EventTypes eventType, Listener callback) : EventType(eventType), Callback(callback) {}
    EventTypes EventType;
    Listener Callback;
};

class EventManager {
public:
    using ListenerList = std::vector<Listener>;
    // Observes every raise, fast list included, as it is raised and before its
    // listeners run, so nested raises follow the raise that caused them (the event trace).
    using RaiseObserver = std::function<void(EventTypes, const EventArgs*)>;

    EventManager();
    // Handles hold the bus by address.
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void Initialize();
    void InvokeEvent(EventTypes eventType, const EventArgs* eventArgs = nullptr);
    void Register(EventTypes eventType, Listener callback, bool autoUnregister = false);
    // Register, owned: the registration lasts as long as the handle (and no
    // longer than the sweep, when autoUnregister is set).
    ListenerHandle Listen(EventTypes eventType, Listener callback, bool autoUnregister = false);
    void Unregister(EventTypes eventType, Listener callback);
    void AutoUnregister(const EventArgs* args = nullptr);

    void RegisterOnStationary(Listener callback, bool autoUnregister);
    void UnregisterOnStationary(Listener callback);
    void RunOnStationary(const Vector3Args* args);

    std::size_t ListenerCount(EventTypes eventType) const;
    // The current list of an event, in call order (for tools and tests).
    ListenerList Listeners(EventTypes eventType) const;
    std::size_t FastListenerCount() const { return onStationary ? onStationary->size() : 0; }
    const std::vector<EventCallback>& AutoUnregisterEvents() const { return autoUnregisterEvents; }
    const std::vector<EventCallback>& FastEvents() const { return fastEvents; }

    static void SetRaiseObserver(RaiseObserver observer);

private:
    friend class ListenerHandle;
    // A registration; id 0 for those made by Register, which no handle owns.
    struct Entry {
        Listener listener;
        std::uint32_t id;
    };
    using Snapshot = std::shared_ptr<const std::vector<Entry>>;
    static void Call(const Snapshot& list, EventTypes eventType, const EventArgs* args);
    static bool RemoveLast(Snapshot& list, const Listener& callback);
    static void Append(Snapshot& list, const Listener& callback, std::uint32_t id = 0);
    void Add(EventTypes eventType, Listener callback, bool autoUnregister, std::uint32_t id);
    // For ListenerHandle: its registration is still in the table / remove it and its record.
    bool Holds(EventTypes eventType, std::uint32_t id) const;
    void Drop(EventTypes eventType, std::uint32_t id);

    std::vector<EventCallback> autoUnregisterEvents;
    // The registration id of each automatic-removal record, side by side with it.
    std::vector<std::uint32_t> autoUnregisterIds;
    std::vector<EventCallback> fastEvents;
    std::array<Snapshot, kEventTypeCount> events;
    Snapshot onStationary;
    bool initialized = false;
    std::uint32_t lastId = 0;
    // What handles watch: expires with the bus.
    std::shared_ptr<EventManager*> self;
};

} // namespace Vond::Managers::Events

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
//  - Registrations made with autoUnregister = true are dropped in one sweep on
//    LevelFinish and LevelRestart (the sweep is the first listener of both, so
//    swept listeners are still called by the raise that sweeps them).
//  - The OnStationary drag notification has its own fast list, untouched by
//    Register/InvokeEvent: the touch inputs call it on every drag step.
//  - A failure (exception) inside a listener ends the raise and passes on.
//  - Main thread only; no locks.
// A raise allocates nothing: lists are immutable snapshots replaced on change.

#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/events/Listener.hpp"

#include <array>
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

    void Initialize();
    void InvokeEvent(EventTypes eventType, const EventArgs* eventArgs = nullptr);
    void Register(EventTypes eventType, Listener callback, bool autoUnregister = false);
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
    using Snapshot = std::shared_ptr<const ListenerList>;
    static void Call(const Snapshot& list, const EventArgs* args);
    static bool RemoveLast(Snapshot& list, const Listener& callback);
    static void Append(Snapshot& list, const Listener& callback);

    std::vector<EventCallback> autoUnregisterEvents;
    std::vector<EventCallback> fastEvents;
    std::array<Snapshot, kEventTypeCount> events;
    Snapshot onStationary;
    bool initialized = false;
};

} // namespace Vond::Managers::Events

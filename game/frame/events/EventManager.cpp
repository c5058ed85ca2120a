#include "game/frame/events/EventManager.hpp"

#include <algorithm>

namespace Vond::Managers::Events {
namespace {
EventManager::RaiseObserver& Observer() {
    static EventManager::RaiseObserver observer;
    return observer;
}
} // namespace

EventManager::EventManager() = default;

void EventManager::SetRaiseObserver(RaiseObserver observer) {
    Observer() = std::move(observer);
}

void EventManager::Initialize() {
    auto empty = std::make_shared<const ListenerList>();
    for (auto& entry : events) {
        entry = empty;
    }
    // The fast list starts as the (empty) table entry of OnStationary; the two are
    // separate from here on because every change replaces a snapshot.
    onStationary = events[static_cast<int>(EventTypes::OnStationary)];
    Register(EventTypes::LevelFinish, Listener::Of<&EventManager::AutoUnregister>(this));
    Register(EventTypes::LevelRestart, Listener::Of<&EventManager::AutoUnregister>(this));
    initialized = true;
}

void EventManager::Call(const Snapshot& list, const EventArgs* args) {
    if (!list || list->empty()) {
        return;
    }
    Snapshot keep = list; // the raise keeps its list even if a listener replaces it
    for (const Listener& l : *keep) {
        l(args);
    }
}

bool EventManager::RemoveLast(Snapshot& list, const Listener& callback) {
    if (!list) {
        return false;
    }
    auto it = std::find(list->rbegin(), list->rend(), callback);
    if (it == list->rend()) {
        return false;
    }
    auto copy = std::make_shared<ListenerList>(*list);
    copy->erase(copy->begin() + (std::distance(it, list->rend()) - 1));
    list = std::move(copy);
    return true;
}

void EventManager::Append(Snapshot& list, const Listener& callback) {
    auto copy = list ? std::make_shared<ListenerList>(*list) : std::make_shared<ListenerList>();
    copy->push_back(callback);
    list = std::move(copy);
}

void EventManager::InvokeEvent(EventTypes eventType, const EventArgs* eventArgs) {
    // Seen before its listeners run, so the events they raise come after it in
    // a trace, and the record is seen as it was raised.
    if (Observer()) {
        Observer()(eventType, eventArgs);
    }
    auto i = static_cast<std::size_t>(eventType);
    if (i < events.size()) {
        Call(events[i], eventArgs);
    }
}

void EventManager::Register(EventTypes eventType, Listener callback, bool autoUnregister) {
    auto i = static_cast<std::size_t>(eventType);
    if (i >= events.size()) {
        return;
    }
    Append(events[i], callback);
    if (autoUnregister) {
        autoUnregisterEvents.emplace_back(eventType, callback);
    }
}

void EventManager::Unregister(EventTypes eventType, Listener callback) {
    auto i = static_cast<std::size_t>(eventType);
    if (i < events.size()) {
        RemoveLast(events[i], callback);
    }
}

void EventManager::AutoUnregister(const EventArgs* /*args*/) {
    // Swap the records out first: a removal may not re-enter this sweep, but the
    // lists must be empty afterwards whatever the listeners did.
    std::vector<EventCallback> records;
    records.swap(autoUnregisterEvents);
    std::vector<EventCallback> fast;
    fast.swap(fastEvents);
    for (const EventCallback& r : records) {
        Unregister(r.EventType, r.Callback);
    }
    for (const EventCallback& r : fast) {
        RemoveLast(onStationary, r.Callback);
    }
}

void EventManager::RegisterOnStationary(Listener callback, bool autoUnregister) {
    Append(onStationary, callback);
    if (autoUnregister) {
        fastEvents.emplace_back(EventTypes::OnStationary, callback);
    }
}

void EventManager::UnregisterOnStationary(Listener callback) {
    RemoveLast(onStationary, callback);
    auto it = std::find_if(fastEvents.begin(), fastEvents.end(),
                           [&](const EventCallback& r) { return r.Callback == callback; });
    if (it != fastEvents.end()) {
        fastEvents.erase(it);
    }
}

void EventManager::RunOnStationary(const Vector3Args* args) {
    if (Observer()) {
        Observer()(EventTypes::OnStationary, args);
    }
    Call(onStationary, args);
}

EventManager::ListenerList EventManager::Listeners(EventTypes eventType) const {
    auto i = static_cast<std::size_t>(eventType);
    return i < events.size() && events[i] ? *events[i] : ListenerList();
}

std::size_t EventManager::ListenerCount(EventTypes eventType) const {
    auto i = static_cast<std::size_t>(eventType);
    return i < events.size() && events[i] ? events[i]->size() : 0;
}

} // namespace Vond::Managers::Events

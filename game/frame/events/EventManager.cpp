/*
 * Keeps one immutable listener list per event and swaps in a new list on each change, so a raise
 * under way goes on walking the list it began with. Registration goes through Add, which appends
 * to the table and, on request, to two parallel record vectors that AutoUnregister later empties.
 * Handles find their entry by a non-zero id, while plain unregistration matches by listener. The
 * OnStationary fast list uses the same snapshot helpers but keeps its own records. Initialize must
 * run before other registrations, because it resets every table entry.
 */
#include "game/frame/events/EventManager.hpp"

#include <algorithm>

namespace Vond::Managers::Events {
namespace {
// One observer for the whole process rather than one per bus. It is built on first use, so it can
// be set before a bus exists.
EventManager::RaiseObserver& Observer() {
    static EventManager::RaiseObserver observer;
    return observer;
}
} // namespace

// The bus keeps the owning pointer to this small cell and handles take weak ones, so their lock
// fails once the bus is destroyed.
EventManager::EventManager() : self(std::make_shared<EventManager*>(this)) {}

void EventManager::SetRaiseObserver(RaiseObserver observer) {
    Observer() = std::move(observer);
}

void EventManager::Initialize() {
    // One empty list serves every event; sharing it is harmless because lists are replaced, not
    // edited.
    auto empty = std::make_shared<const std::vector<Entry>>();
    for (auto& entry : events) {
        entry = empty;
    }
    // The fast list starts as the (empty) table entry of OnStationary; the two are
    // separate from here on because every change replaces a snapshot.
    onStationary = events[static_cast<int>(EventTypes::OnStationary)];
    // autoUnregister stays false here: otherwise the first sweep would remove its own two
    // registrations and later levels would not be swept.
    Register(EventTypes::LevelFinish, Listener::Of<&EventManager::AutoUnregister>(this));
    Register(EventTypes::LevelRestart, Listener::Of<&EventManager::AutoUnregister>(this));
    initialized = true;
}

void EventManager::Call(const Snapshot& list, EventTypes eventType, const EventArgs* args) {
    if (!list || list->empty()) {
        return;
    }
    Snapshot keep = list; // the raise keeps its list even if a listener replaces it
    for (const Entry& e : *keep) {
        e.listener(args, eventType);
    }
}

bool EventManager::RemoveLast(Snapshot& list, const Listener& callback) {
    if (!list) {
        return false;
    }
    // Searching from the back finds the newest equal entry, and a miss returns before anything is
    // copied.
    auto it =
        std::find_if(list->rbegin(), list->rend(), [&](const Entry& e) { return e.listener == callback; });
    if (it == list->rend()) {
        return false;
    }
    auto copy = std::make_shared<std::vector<Entry>>(*list);
    // Turns the reverse position into a forward index. In a list of four with the match at index
    // 1, the distance to rend is 2, and 2 - 1 gives index 1.
    copy->erase(copy->begin() + (std::distance(it, list->rend()) - 1));
    list = std::move(copy);
    return true;
}

void EventManager::Append(Snapshot& list, const Listener& callback, std::uint32_t id) {
    // A null list counts as empty, so appending works on a list that was not set up yet.
    auto copy = list ? std::make_shared<std::vector<Entry>>(*list) : std::make_shared<std::vector<Entry>>();
    copy->push_back(Entry{callback, id});
    list = std::move(copy);
}

void EventManager::InvokeEvent(EventTypes eventType, const EventArgs* eventArgs) {
    // Seen before its listeners run, so the events they raise come after it in
    // a trace, and the record is seen as it was raised.
    if (Observer()) {
        Observer()(eventType, eventArgs);
    }
    // A negative number turns into a huge unsigned one, so the single comparison below rejects
    // both ends of the range. The observer has already seen the event by then.
    auto i = static_cast<std::size_t>(eventType);
    if (i < events.size()) {
        Call(events[i], eventType, eventArgs);
    }
}

void EventManager::Register(EventTypes eventType, Listener callback, bool autoUnregister) {
    Add(eventType, callback, autoUnregister, 0);
}

ListenerHandle EventManager::Listen(EventTypes eventType, Listener callback, bool autoUnregister) {
    // Checked before an id is used up; the empty handle returned has no bus, so it reads inactive
    // and removes nothing.
    if (static_cast<std::size_t>(eventType) >= events.size()) {
        return ListenerHandle();
    }
    if (++lastId == 0) {
        lastId = 1; // 0 is Register's; four billion registrations later the oldest are long gone
    }
    Add(eventType, callback, autoUnregister, lastId);
    return ListenerHandle(self, eventType, lastId);
}

void EventManager::Add(EventTypes eventType, Listener callback, bool autoUnregister, std::uint32_t id) {
    auto i = static_cast<std::size_t>(eventType);
    if (i >= events.size()) {
        return;
    }
    Append(events[i], callback, id);
    if (autoUnregister) {
        // Both vectors must grow together: Drop finds a position among the ids and erases the same
        // position among the records.
        autoUnregisterEvents.emplace_back(eventType, callback);
        autoUnregisterIds.push_back(id);
    }
}

// Indexes the table unchecked. The event number comes from a handle, and Listen hands out
// bus-bound handles only for numbers inside the table.
bool EventManager::Holds(EventTypes eventType, std::uint32_t id) const {
    const Snapshot& list = events[static_cast<std::size_t>(eventType)];
    return list && std::any_of(list->begin(), list->end(), [&](const Entry& e) { return e.id == id; });
}

void EventManager::Drop(EventTypes eventType, std::uint32_t id) {
    // Looked up before anything is copied: dropping a registration the sweep
    // already took costs no allocation.
    Snapshot& list = events[static_cast<std::size_t>(eventType)];
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.id == id; });
        if (it != list->end()) {
            auto copy = std::make_shared<std::vector<Entry>>(*list);
            copy->erase(copy->begin() + std::distance(list->begin(), it));
            list = std::move(copy);
        }
    }
    // Handle ids are not 0, so records made by Register are passed over. With ids {0, 7, 9},
    // dropping 7 erases index 1 from both vectors.
    auto record = std::find(autoUnregisterIds.begin(), autoUnregisterIds.end(), id);
    if (record != autoUnregisterIds.end()) {
        autoUnregisterEvents.erase(autoUnregisterEvents.begin() +
                                   std::distance(autoUnregisterIds.begin(), record));
        autoUnregisterIds.erase(record);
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
    autoUnregisterIds.clear();
    std::vector<EventCallback> fast;
    fast.swap(fastEvents);
    for (const EventCallback& r : records) {
        Unregister(r.EventType, r.Callback);
    }
    // Fast records are matched against the fast list; Unregister would search the OnStationary
    // table entry, which is a separate list.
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
    // Fast records with equal listeners are identical, so taking the first one here is as good as
    // taking the last.
    auto it = std::find_if(fastEvents.begin(), fastEvents.end(),
                           [&](const EventCallback& r) { return r.Callback == callback; });
    if (it != fastEvents.end()) {
        fastEvents.erase(it);
    }
}

// Does not pass through InvokeEvent, so it has to notify the observer itself for drag steps to
// appear in a trace.
void EventManager::RunOnStationary(const Vector3Args* args) {
    if (Observer()) {
        Observer()(EventTypes::OnStationary, args);
    }
    Call(onStationary, EventTypes::OnStationary, args);
}

// Returns copies of the listeners, so the result stays as it was when the bus changes afterwards;
// a number outside the table gives an empty list.
EventManager::ListenerList EventManager::Listeners(EventTypes eventType) const {
    auto i = static_cast<std::size_t>(eventType);
    ListenerList out;
    if (i < events.size() && events[i]) {
        out.reserve(events[i]->size());
        for (const Entry& e : *events[i]) {
            out.push_back(e.listener);
        }
    }
    return out;
}

std::size_t EventManager::ListenerCount(EventTypes eventType) const {
    auto i = static_cast<std::size_t>(eventType);
    // Reads as (in range and list present) ? size : 0, since && binds tighter than the
    // conditional.
    return i < events.size() && events[i] ? events[i]->size() : 0;
}

} // namespace Vond::Managers::Events

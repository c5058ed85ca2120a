/*
 * Watches for things that pile up or stay behind from one match to the next, and keeps the first
 * failure as text. Bus handlers compare object counts at level starts, and listeners and pools at
 * level ends, while AfterMatch judges the finished record. The first level start and the first
 * level end set the baselines for objects and listeners, so whatever exists then counts as normal.
 */
#include "game/devtools/InvariantCheck.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "game/devtools/MatchRecord.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/pool/PoolID.hpp"
#include "game/frame/pool/PoolingManager.hpp"

#include <algorithm>

namespace Vond::DevTools {

using Managers::Events::Listener;

namespace {

// The probe waits on an event no level end raises, so only the sweep can remove it.
constexpr EventTypes kProbeEvent = EventTypes::LevelSuccess;

// Counts the object itself and everything below it: a root with two children, one of them with a
// child of its own, gives 4.
std::size_t CountObjects(const Engine::Object& object) {
    std::size_t n = 1;
    for (const auto& child : object.Children()) {
        n += CountObjects(*child);
    }
    return n;
}

} // namespace

InvariantCheck::InvariantCheck(Engine::Runtime& runtime) : runtime(runtime) {
    // The pointer is kept so that the destructor can tell whether the hub still has this same bus.
    bus = Managers::MainManager::Instance()->GetEventManager();
    // After the bus's own sweep and the pools' recall, both registered when the hub started.
    bus->Register(EventTypes::LevelFinish, Listener::Of<&InvariantCheck::LevelEnd>(this));
    bus->Register(EventTypes::LevelRestart, Listener::Of<&InvariantCheck::LevelEnd>(this));
    bus->Register(EventTypes::LevelStart, Listener::Of<&InvariantCheck::LevelStart>(this));
}

InvariantCheck::~InvariantCheck() {
    // The hub or its bus may be gone by now, so the pointer is compared before anything is called
    // through it.
    if (Managers::MainManager::Instance() && Managers::MainManager::Instance()->GetEventManager() == bus) {
        bus->Unregister(EventTypes::LevelFinish, Listener::Of<&InvariantCheck::LevelEnd>(this));
        bus->Unregister(EventTypes::LevelRestart, Listener::Of<&InvariantCheck::LevelEnd>(this));
        bus->Unregister(EventTypes::LevelStart, Listener::Of<&InvariantCheck::LevelStart>(this));
        if (probeRegistered) {
            bus->Unregister(kProbeEvent, Listener::Of<&InvariantCheck::Probe>(this));
        }
    }
}

// The number counts matches already passed to AfterMatch, so a failure during the third match's
// play reads "after match 2".
void InvariantCheck::Fail(const std::string& what) {
    if (broken.empty()) {
        broken = "after match " + std::to_string(matches) + ": " + what;
    }
}

std::size_t InvariantCheck::BusListeners() const {
    std::size_t n = bus->FastListenerCount();
    for (int type = 0; type < kEventTypeCount; ++type) {
        n += bus->ListenerCount(static_cast<EventTypes>(type));
    }
    return n;
}

void InvariantCheck::LevelStart() {
    std::size_t objects = 0;
    for (std::size_t i = 0; i < runtime.Scenes().SceneCount(); ++i) {
        for (const auto& root : runtime.Scenes().GetSceneAt(i).Roots()) {
            objects += CountObjects(*root);
        }
    }
    // Later starts are measured against the first, not the one before, so even slow growth adds up
    // until it passes the slack.
    if (!seenStart) {
        seenStart = true;
        firstObjects = objects;
    } else if (objects > firstObjects + kObjectSlack) {
        Fail("a level started with " + std::to_string(objects) + " objects, the first with " +
             std::to_string(firstObjects) + ": objects outlive their level");
    }
    // Like a level object's listener: the next level end must take it away.
    bus->Register(kProbeEvent, Listener::Of<&InvariantCheck::Probe>(this), true);
    probeRegistered = true;
}

void InvariantCheck::LevelEnd() {
    // A listener made afresh from the same method and object equals the registered one, so it can
    // be searched for.
    const Listener probe = Listener::Of<&InvariantCheck::Probe>(this);
    const auto listeners = bus->Listeners(kProbeEvent);
    if (probeRegistered && std::find(listeners.begin(), listeners.end(), probe) != listeners.end()) {
        Fail("a listener registered with automatic removal is still on " +
             std::string(EventTypeName(kProbeEvent)) + " after the level end");
    }
    // A second level end with no start in between then skips the probe test.
    probeRegistered = false;
    if (!bus->AutoUnregisterEvents().empty()) {
        Fail(std::to_string(bus->AutoUnregisterEvents().size()) +
             " listeners with automatic removal are still listed after the level end, the first on " +
             EventTypeName(bus->AutoUnregisterEvents().front().EventType));
    }
    const std::size_t listenerCount = BusListeners();
    // There is no slack here, and a loss fails as well: after a first count of 40, both 39 and 41
    // are reported.
    if (!seenEnd) {
        seenEnd = true;
        firstBusListeners = listenerCount;
    } else if (listenerCount != firstBusListeners) {
        Fail("the bus holds " + std::to_string(listenerCount) + " listeners after a level end, " +
             std::to_string(firstBusListeners) + " after the first");
    }
    auto* pools = Managers::MainManager::Instance()->GetPoolingManager();
    // Counted anew at each level end, and left at 0 when there is no pool data.
    pooled = 0;
    if (pools && pools->PoolingData) {
        const auto& entries = pools->PoolingData->PoolObjects;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The position in PoolObjects serves as the PoolID, so the list must keep the order of
            // that enum.
            const std::size_t idle = pools->IdleCount(static_cast<PoolID>(i));
            pooled += idle;
            // A negative count is raised to 0 first; cast directly, -1 would become the largest
            // size_t and spoil the comparison.
            const auto made = static_cast<std::size_t>(std::max(entries[i].ObjectCount, 0));
            if (idle > made + kPoolSlack) {
                Fail("pool " + entries[i].PoolName + " holds " + std::to_string(idle) +
                     " objects after the level end, " + std::to_string(made) + " made at start-up");
            }
        }
    }
}

void InvariantCheck::AfterMatch(const MatchRecord& record) {
    ++matches;
    const int high = std::max(record.PlayerScore, record.EnemyScore);
    const int low = std::min(record.PlayerScore, record.EnemyScore);
    // The winner must have exactly 3 and the loser fewer. 3-1 for the player passes; 3-3, 4-2, or
    // 1-3 with the player as winner fail. The last test needs only the player's score, because by
    // then exactly one side has 3.
    if (record.Capped || record.Winner == MatchWinner::None || high != 3 || low >= 3 ||
        (record.Winner == MatchWinner::Player) != (record.PlayerScore == 3)) {
        Fail("the match ended " + std::to_string(record.PlayerScore) + "-" +
             std::to_string(record.EnemyScore) + " with winner " + MatchRecord::WinnerName(record.Winner) +
             (record.Capped ? " (capped)" : ""));
    }
    // Exactly one of the two events must have been raised, once: 1 and 0 passes, while 0 and 0 or
    // 1 and 1 fails.
    if (record.LevelSuccessRaised + record.LevelFailRaised != 1) {
        Fail("the match raised LevelSuccess " + std::to_string(record.LevelSuccessRaised) +
             " and LevelFail " + std::to_string(record.LevelFailRaised) + " times");
    }
    // Meaningful only after the end has played out, which is why the runner calls this after its
    // delay; a slow-down of 0.5 still in force would fail here.
    const float scale = runtime.GetTime().TimeScale();
    if (scale != 1.0f) {
        Fail("the time scale is " + std::to_string(scale) + " once the match's end has played out");
    }
}

} // namespace Vond::DevTools

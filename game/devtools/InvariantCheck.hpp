#pragma once
// What must hold after every autoplay match, however many are played in a row
// (the soak run, `--check-invariants`): the match ended 3-x with a winner, the
// time scale is back at 1, no listener registered with automatic removal
// outlives a level's end, the bus's lists and the pools do not grow from one
// match to the next, and neither does the number of objects a fresh level
// starts with. The checks read the running game's own state; they change
// nothing in it, so a checked run plays exactly as an unchecked one.

#include "game/frame/events/EventTypes.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}
namespace Vond::Managers::Events {
class EventManager;
}

namespace Vond::DevTools {

struct MatchRecord;

class InvariantCheck {
public:
    // Registers on the hub's bus, which must exist (the manager scene is
    // loaded, its managers initialised, so this runs after the level-end sweep).
    explicit InvariantCheck(Engine::Runtime& runtime);
    ~InvariantCheck();
    InvariantCheck(const InvariantCheck&) = delete;
    InvariantCheck& operator=(const InvariantCheck&) = delete;

    // With the match's final record, once its end has played out.
    void AfterMatch(const MatchRecord& record);
    // The first broken invariant ("after match N: ..."); empty while all hold.
    const std::string& Broken() const { return broken; }
    // Pooled objects after the last level end, all pools together.
    std::size_t PooledObjects() const { return pooled; }

    // A fresh level may start with this many more objects than the first one
    // did (a rally's effects still winding down when it was built).
    static constexpr std::size_t kObjectSlack = 64;
    // A pool may grow past its start-up size by this many objects, for a busy
    // rally; more means objects are taken and never given back.
    static constexpr std::size_t kPoolSlack = 32;

private:
    void LevelStart();
    void LevelEnd();
    void Probe() {}
    void Fail(const std::string& what);
    std::size_t BusListeners() const;

    Engine::Runtime& runtime;
    Managers::Events::EventManager* bus = nullptr;
    std::string broken;
    int matches = 0; // matches handed to AfterMatch
    bool probeRegistered = false;
    std::size_t firstBusListeners = 0; // after the first level end's sweep
    std::size_t firstObjects = 0;      // when the first level started
    std::size_t pooled = 0;
    bool seenEnd = false;
    bool seenStart = false;
};

} // namespace Vond::DevTools

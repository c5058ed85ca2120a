#pragma once
// Behaviours of a level that must initialise in a fixed priority order once all
// of the level's objects are in place (lower priorityLevel first).

#include "engine/core/Behaviour.hpp"

#include <vector>

namespace Vond::Managers::Game {

class VondBehaviour : public Engine::Behaviour {
public:
    int PriorityLevel = 0;

    static inline std::vector<VondBehaviour*> SceneMonos;
    static inline bool LoggingOn = false;

    // Finds every VondBehaviour in the loaded scenes, inactive ones included, and
    // calls OnSceneLoadComplete on each in ascending priority.
    static void Initialize();
    static void setLog(bool logOn) { LoggingOn = logOn; }
    virtual void OnSceneLoadComplete() = 0;
};

struct VondBehaviourComparer {
    // 1 when a has the higher priority value, -1 when lower, 0 when equal.
    int Compare(const VondBehaviour& a, const VondBehaviour& b) const {
        return a.PriorityLevel > b.PriorityLevel ? 1 : (a.PriorityLevel < b.PriorityLevel ? -1 : 0);
    }
};

} // namespace Vond::Managers::Game

#pragma once
// Refreshes a list of remotely tunable variables at its Initialize and after
// every level load. No start-up step calls Initialize in this game.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/prefs/ScriptableVariable.hpp"

#include <memory>
#include <vector>

namespace Vond::Utility {

class RemoteConfigGetter : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<ScriptableVariable>> Variables;
    void Initialize();
    void OnLevelLoaded(const Vond::Managers::Events::EventArgs* args);

private:
    void Refresh();
};

} // namespace Vond::Utility

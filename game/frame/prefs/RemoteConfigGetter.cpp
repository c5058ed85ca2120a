/*
 * Has each listed variable fetch its remote value once at Initialize and again on every
 * LevelLoaded event.
 */
#include "game/frame/prefs/RemoteConfigGetter.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Utility {

void RemoteConfigGetter::Initialize() {
    Vond::Managers::MainManager::Instance()->GetEventManager()->Register(
        EventTypes::LevelLoaded,
        Vond::Managers::Events::Listener::Of<&RemoteConfigGetter::OnLevelLoaded>(this));
    // Fetches at once, so the variables need not wait for the first level to load.
    Refresh();
}

void RemoteConfigGetter::OnLevelLoaded(const Vond::Managers::Events::EventArgs*) {
    Refresh();
}

void RemoteConfigGetter::Refresh() {
    for (auto& v : Variables) {
        // Empty slots in the list are skipped.
        if (v) {
            v->GetFromRemote();
        }
    }
}

} // namespace Vond::Utility

/*
 * Subscribes the serve manager to the player's serve start and looks up serve records by kind.
 */
#include "game/match/ServeManager.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void ServeManager::Initialize() {
    detail::Listen(EventTypes::PlayerServicesStart, Listener::Of<&ServeManager::OnPlayerServicesStart>(this));
}

std::shared_ptr<ServiceInfo> ServeManager::FindServiceInfo(Services kind) const {
    for (const auto& info : serviceInfos) {
        // Empty slots are skipped, so the table may have gaps.
        if (info && info->Services == kind) {
            return info;
        }
    }
    return nullptr;
}

} // namespace Vond::Dunewave

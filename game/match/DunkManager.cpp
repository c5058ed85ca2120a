/*
 * Puts the dunk handlers, whose bodies are still empty, on the match bus and forwards a dunk to
 * the ball reaction manager found through the match registry.
 */
#include "game/match/DunkManager.hpp"

#include "game/match/BallReactionManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void DunkManager::Initialize() {
    detail::Listen(EventTypes::DunkJump, Listener::Of<&DunkManager::OnDunkJump>(this));
    detail::Listen(EventTypes::DunkStart, Listener::Of<&DunkManager::OnDunkStart>(this));
    detail::Listen(EventTypes::DunkDrawing, Listener::Of<&DunkManager::OnDunkDrawing>(this));
    detail::Listen(EventTypes::DunkDrawEnd, Listener::Of<&DunkManager::OnDunkDrawEnd>(this));
    detail::Listen(EventTypes::DunkStop, Listener::Of<&DunkManager::OnDunkStop>(this));
}

void DunkManager::Dunk(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus,
                       const BallContactInfo& info) {
    // The manager is looked up at each call, so none has to be stored. With no live registry, or
    // no reaction manager set in it, the dunk is dropped without a message.
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactions->BallContact(shotTargetPosition, targetHeight, dunkStatus, info, false);
        }
    }
}

} // namespace Vond::Dunewave

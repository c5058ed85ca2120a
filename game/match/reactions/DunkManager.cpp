#include "game/match/reactions/DunkManager.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/utility/TimeManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

namespace {

void PlayerControl(bool on) {
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (PlayerCharacterManager* players = registry->PlayerCharacterManager.Get()) {
            players->PlayerControlActiveChange(on);
        }
    }
}

} // namespace

void DunkManager::Initialize() {
    detail::Listen(listeners, EventTypes::DunkJump, Listener::Of<&DunkManager::DunkJump>(this));
    detail::Listen(listeners, EventTypes::DunkStart, Listener::Of<&DunkManager::DunkStart>(this));
    detail::Listen(listeners, EventTypes::DunkDrawing, Listener::Of<&DunkManager::DunkDrawing>(this));
    detail::Listen(listeners, EventTypes::DunkDrawEnd, Listener::Of<&DunkManager::DunkDrawEnd>(this));
    detail::Listen(listeners, EventTypes::DunkStop, Listener::Of<&DunkManager::DunkStop>(this));
}

void DunkManager::Dunk(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus,
                       const BallContactInfo& info) {
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactions->BallContact(shotTargetPosition, targetHeight, dunkStatus, info, false);
        }
    }
}

void DunkManager::SetTimeScale(float scale) {
    // Through the time manager: while the pause panel holds the game still,
    // the slow motion's start or end is what the resume returns to, and a
    // resume still easing in does not overwrite it.
    Utility::TimeManager::SetPlayScale(scale);
    slowMotion = scale != 1.0f;
}

void DunkManager::DunkJump() {
    SetTimeScale(kSlowMotion);
    detail::Raise(EventTypes::DunkStart);
}

void DunkManager::DunkStart() {
    if (DunkInput) {
        return;
    }
    DunkInput = true;
    PlayerControl(false);
}

void DunkManager::DunkDrawing(const Vond::Managers::Events::Vector3Args* args) {
    if (DunkInput && args) {
        PlayerTargetPosition = glm::vec3(args->X, args->Y, args->Z);
    }
}

void DunkManager::DunkDrawEnd() {
    if (DunkInput) {
        DunkInput = false;
        SetTimeScale(1.0f);
    }
}

void DunkManager::DunkStop() {
    SetTimeScale(1.0f);
    // A dunk struck before the player let go ends the aiming too; left set, the
    // next dunk would keep the steering on while the player aims.
    DunkInput = false;
    detail::Raise(EventTypes::PlayerShotToEnemyArea);
    PlayerControl(true);
}

void DunkManager::OnDisable() {
    if (slowMotion && Engine::Runtime::HasCurrent()) {
        SetTimeScale(1.0f);
    }
}

} // namespace Vond::Dunewave

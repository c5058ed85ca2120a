/*
 * On each new pointer press, Update casts a ray from the camera through the pointer and sends the
 * target athlete to the point it hits, at a speed worked out from the team data.
 */
#include "game/devtools/GoToPositionTest.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerGroupData.hpp"

namespace Vond::Dunewave {

void GoToPositionTest::Update() {
    Engine::Runtime& runtime = GetRuntime();
    Engine::Camera* view = camera.Get();
    if (!view || !runtime.GetInput().PointerDownThisFrame()) {
        return;
    }
    ray = view->ScreenPointToRay(runtime.GetInput().PointerPosition());
    // Stored before the tests below, so a miss clears the earlier hit, and a tap without an
    // athlete or team still records where it landed.
    hit = runtime.Get<Engine::PhysicsSystem>().Raycast(ray.origin, ray.direction, kMaxDistance, layerMask);
    Character* athlete = targetCharacter.Get();
    MatchClassesReferences* match = MatchClassesReferences::Instance();
    PlayerCharacterManager* team = match ? match->PlayerCharacterManager.Get() : nullptr;
    if (!hit || !athlete || !team || !athlete->Mover()) {
        return;
    }
    // Read afresh at every tap, so tuning changed while the scene runs is used.
    const PlayerGroupData& data = team->GroupData();
    // A linear blend: a minimum of 2, a maximum of 6 and a multiplier of 0.5 give 4.
    const float speed =
        data.PlayerPartnerCharacterGoToPositionMinSpeed +
        (data.PlayerPartnerCharacterGoToPositionMaxSpeed - data.PlayerPartnerCharacterGoToPositionMinSpeed) *
            data.PlayerPartnerSpeedMultiplier;
    athlete->Mover()->GoToTargetPosition(hit->point, speed, 0.0f, {});
}

} // namespace Vond::Dunewave

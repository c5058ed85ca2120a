/*
 * Guards the right to play the current ball and shows where it lands. SetReactionCircle opens the
 * claim for a new hit, and CharacterContact closes it and asks the reaction manager for a
 * reaction. During that call the manager comes back to SetCharacterTargetPosition for the standing
 * spot. Empty is the gate for all claims, while PlayerReactActive limits only those made through
 * the trigger.
 */
#include "game/match/reactions/ReactionCircle.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/teams/Character.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void ReactionCircle::Initialized() {
    if (auto* registry = MatchClassesReferences::Instance()) {
        ballReactionManager = registry->BallReactionManager;
    }
    detail::Listen(listeners, EventTypes::EnemyScore, Listener::Of<&ReactionCircle::EnemyScore>(this));
}

void ReactionCircle::SetReactionCircle(bool emptyValue, bool newDunkStatus,
                                       const BallContactInfo& ballContactInfo, glm::vec3 shotTargetPosition) {
    Empty = emptyValue;
    DunkStatus = newDunkStatus;
    Engine::Object* ring = CircleParent.Get();
    const auto type = ballContactInfo.MatchStreamPassType;
    if (type == MatchStreamPassType::PlayerPartnerToPlayer ||
        type == MatchStreamPassType::EnemyToPlayerArea) {
        PlayerReactActive = true;
        if (ring) {
            ring->SetActive(false);
            // A closing tween left from the previous ball would go on shrinking the ring, so it is
            // stopped before the ring grows from 0 to 1.
            CircleParentTween.Kill();
            ring->SetLocalScale(glm::vec3(0.0f));
            CircleParentTween = Engine::Tweens::Scale(*ring, 1.0f, 0.2f).SetEase(Engine::Ease::OutCubic);
            ring->SetActive(true);
        }
    } else {
        PlayerReactActive = false;
        if (ring) {
            ring->SetActive(false);
        }
    }
    Owner().SetPosition(shotTargetPosition);
    Owner().SetRotation(Engine::Math::Euler(0.0f, 180.0f, 0.0f));
}

void ReactionCircle::OnTriggerEnter(Engine::Collider& other) {
    // The collider may sit on a child of the athlete, so the tag is read from the object that
    // carries the rigidbody, if there is one.
    Engine::Object* entering = &other.Owner();
    if (Engine::Rigidbody* body = other.AttachedRigidbody()) {
        entering = &body->Owner();
    }
    if (!entering->CompareTag("Player") || !PlayerReactActive) {
        return;
    }
    if (Character* character = entering->GetComponentInParent<Character>()) {
        CharacterContact(*character);
    }
}

void ReactionCircle::CharacterContact(Character& character) {
    if (!Empty) {
        return;
    }
    closeTimer =
        GetRuntime().Get<Engine::Timers>().After(kCloseDelay, [this] { CloseCircle(); }).EndWith(*this);
    // Both flags drop before the reaction is requested, so the claim is spent even when the
    // athlete turns out to be too late and fails.
    PlayerReactActive = false;
    Empty = false;
    if (BallReactionManager* manager = ballReactionManager.Get()) {
        manager->CharacterReaction(character, manager->GetBallReactionInfo(DunkStatus));
    }
}

void ReactionCircle::CloseCircle() {
    Engine::Object* ring = CircleParent.Get();
    CircleParentTween.Kill();
    if (!ring) {
        return;
    }
    Engine::Ref<Engine::Object> ringRef(ring);
    // The ring swells to 1.25 in 0.1 s, holds for 0.1 s and shrinks to nothing in 0.1 s, so it is
    // gone 0.3 s after closing starts.
    CircleParentTween =
        Engine::Tweens::Scale(*ring, 1.25f, 0.1f).SetEase(Engine::Ease::OutSine).OnComplete([this, ringRef] {
            if (Engine::Object* r = ringRef.Get()) {
                CircleParentTween =
                    Engine::Tweens::Scale(*r, 0.0f, 0.1f).SetDelay(0.1f).SetEase(Engine::Ease::InSine);
            }
        });
}

// A claimed circle already has its closing timer, so only an unclaimed one is closed here.
// Clearing Empty then refuses claims until the next hit.
void ReactionCircle::EnemyScore() {
    if (Empty) {
        CloseCircle();
    }
    Empty = false;
}

Engine::Object* ReactionCircle::SetCharacterTargetPosition(Character& character,
                                                           const BallReactionInfo& ballReactionInfo) {
    const glm::vec3 p = ballReactionInfo.CalculatedFallPositionToHeight;
    const glm::vec3 d = ballReactionInfo.BallPositionDifferent;
    Engine::Object* meeting = CharacterTargetPositionParent.Get();
    Engine::Object* stand = CharacterTargetPosition.Get();
    if (meeting) {
        meeting->SetPosition(p);
    }
    if (ballReactionInfo.Dunk) {
        // Dunks stand behind the ball as seen from the net, on either side of it.
        if (stand) {
            // With an offset of 1 in z, a player's athlete stands at p.z + 1 and an enemy at p.z -
            // 1; x is mirrored too. Passes below use p + d for both sides.
            stand->SetPosition(character.IsPlayerTeam() ? p + d : p - d);
        }
    } else {
        if (stand) {
            stand->SetPosition(p + d);
        }
        const glm::vec3 q = ballReactionInfo.LookToLastShotStartPosition
                                ? ballReactionInfo.LaunchData.StartPosition
                                : character.Owner().Position();
        const glm::vec3 look(p.x - q.x, 0.0f, p.z - q.z);
        // With no horizontal distance there is no direction to build, so the marker keeps its
        // rotation.
        if (meeting && Engine::Math::Normalize(look) != glm::vec3(0.0f)) {
            meeting->SetRotation(Engine::Math::LookRotation(look, Engine::Math::Up));
        }
    }
    return stand;
}

} // namespace Vond::Dunewave

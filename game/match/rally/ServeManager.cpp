/*
 * Takes one athlete through a serve: walk to a spot, turn to face the court, wait for the aim if
 * it is the player, then toss and strike. The phase field keeps the order, and each callback
 * checks it so that a late one does nothing. The chosen spot, side, server and record are shared
 * by the steps, so one serve runs at a time and GoToServicesPoint stops the last before it
 * overwrites them. The strike leaves as a services-contact event, which MatchStreamManager turns
 * into the ball's flight.
 */
#include "game/match/rally/ServeManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/detail/MatchFeedback.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

#include <cmath>

namespace Vond::Dunewave {

using Vond::Managers::Events::CharacterArgs;
using Vond::Managers::Events::Listener;

namespace {

PlayerCharacterManager* Players() {
    auto* registry = MatchClassesReferences::Instance();
    return registry ? registry->PlayerCharacterManager.Get() : nullptr;
}

void PlayerControl(bool on) {
    if (PlayerCharacterManager* players = Players()) {
        players->PlayerControlActiveChange(on);
    }
}

// Falls back to the default-built CharacterMoveData when the registry, its data or the move record
// is missing, so the walk has a speed without level data.
float ServicesGoSpeed() {
    auto* registry = MatchClassesReferences::Instance();
    auto* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    return data && data->CharacterMoveData ? data->CharacterMoveData->ServicesGoSpeed
                                           : CharacterMoveData{}.ServicesGoSpeed;
}

} // namespace

void ServeManager::Initialize() {
    detail::Listen(listeners, EventTypes::PlayerServicesStart,
                   Listener::Of<&ServeManager::PlayerServicesStart>(this));
}

// The first match wins if two records share a kind; empty entries are skipped.
std::shared_ptr<ServeInfo> ServeManager::FindServeInfo(Vond::Dunewave::ServeKind kind) const {
    for (const auto& info : ServeInfos) {
        if (info && info->ServeKind == kind) {
            return info;
        }
    }
    return nullptr;
}

// The offset is authored for the enemy side and mirrored in x and z for the player's. With b =
// (0.2, 3, 0.5), an enemy spot (0, 0, 6) gives (0.2, 3, 6.5) and a player spot (0, 0, -6) gives
// (-0.2, 3, -6.5). The absolute value turns 0 - 3 into a height of 3 instead of a point below the
// court.
glm::vec3 ServeManager::TossPoint(glm::vec3 s, glm::vec3 b, bool playerSide) {
    if (playerSide) {
        return {s.x - b.x, std::fabs(s.y - b.y), s.z - b.z};
    }
    return s + b;
}

// Always ends in a serve, because a rally cannot go on without one: the requested record, else the
// first non-empty one, else a default record with zero times and no run-up.
void ServeManager::GoServices(Character& targetCharacter, Vond::Dunewave::ServeKind targetServices) {
    std::shared_ptr<ServeInfo> record = FindServeInfo(targetServices);
    if (!record) {
        for (const auto& info : ServeInfos) {
            if (info) {
                record = info;
                break;
            }
        }
        Engine::Log::Warning(record ? "ServeManager: no record of the requested serve; serving with the first"
                                    : "ServeManager: no serve records; serving without a toss");
        if (!record) {
            record = std::make_shared<ServeInfo>();
        }
    }
    GoToServicesPoint(targetCharacter, std::move(record));
}

void ServeManager::ServeKind(Character& targetCharacter, std::shared_ptr<ServeInfo> targetServeInfo) {
    GoToServicesPoint(targetCharacter,
                      targetServeInfo ? std::move(targetServeInfo) : std::make_shared<ServeInfo>());
}

glm::vec3 ServeManager::PickSpot(const std::vector<Engine::Ref<Engine::Object>>& spots, glm::vec3 fallback) {
    if (spots.empty()) {
        return fallback; // no spots authored: serve from where the athlete stands
    }
    const Engine::Object* spot =
        spots[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(spots.size())))]
            .Get();
    return spot ? spot->Position() : fallback;
}

void ServeManager::GoToServicesPoint(Character& server, std::shared_ptr<ServeInfo> record) {
    // A player's serve cut short before its end would leave the steering off for good.
    const Character* previous = LastTargetCharacter.Get();
    if (phase == Phase::Serving && serveRoutine.IsRunning() && previous &&
        previous->CharacterType == CharacterType::Player) {
        // The stopped routine never reaches its last lines, where control is given back. This
        // comes before the switch-off below, so if the player serves again, control still ends up
        // off.
        PlayerControl(true);
    }
    serveRoutine.Stop();
    runUpTween.Kill();
    // A toss left running would strike on completion and raise a contact event for a serve that
    // has been replaced.
    tossTween.Kill();
    if (server.CharacterType == CharacterType::Player) {
        PlayerControl(false);
    }
    glm::vec3 walkTarget;
    if (server.IsPlayerTeam()) {
        detail::Raise(EventTypes::PlayerGoingToUseService);
        PlayerCharacter = true;
        SelectedServicesPoint = PickSpot(PlayerServePoints, server.Owner().Position());
        // The walk ends at the start of the run-up, mirrored for this side. A spot at z = -6 with
        // a move offset of 1.5 gives -7.5; on the enemy side 6 gives 7.5. A zero offset means
        // walking straight onto the spot.
        walkTarget = SelectedServicesPoint - record->CharacterMovePosition;
    } else {
        PlayerCharacter = false;
        SelectedServicesPoint = PickSpot(EnemyServePoints, server.Owner().Position());
        walkTarget = SelectedServicesPoint + record->CharacterMovePosition;
    }
    LastTargetCharacter.Reset(&server);
    // Moved only now, after the walk target has been read from it.
    LastTargetServeInfo = std::move(record);
    // The server, record and phase must be set before the walk starts: Arrived checks them, and
    // without a mover it runs at once, inside this call.
    phase = Phase::WalkingUp;
    if (CharacterGoTargetPosition* mover = server.Mover()) {
        mover->GoToTargetPosition(walkTarget, ServicesGoSpeed(), 0.0f, [this] { Arrived(); });
    } else {
        server.Owner().SetPosition(walkTarget);
        Arrived();
    }
}

void ServeManager::Arrived() {
    Character* server = LastTargetCharacter.Get();
    if (!server || phase != Phase::WalkingUp) {
        return;
    }
    // The turn goes to zero rotation for both sides, and Turned carries on when it is done.
    server->ChangeRotationWithJumpAnim(
        glm::vec3(0.0f), [this] { Turned(); }, kTurnTime, kTurnDelay, Engine::Ease::OutSine);
}

void ServeManager::Turned() {
    Character* server = LastTargetCharacter.Get();
    if (!server || phase != Phase::WalkingUp) {
        return;
    }
    // The player has to choose an aim first, so the serve pauses here until PlayerServicesStart
    // arrives. Everyone else, the partner included, goes straight on to the toss.
    if (server->CharacterType == CharacterType::Player) {
        phase = Phase::AwaitingAim;
        detail::Raise(EventTypes::PlayerGoingToUseServiceReached);
        return;
    }
    StartServeAction(*server, LastTargetServeInfo);
}

// The event is just the go signal here; MatchStreamManager keeps the aim it carries. Outside
// AwaitingAim it is ignored, so a repeated event cannot restart a toss.
void ServeManager::PlayerServicesStart(const Vond::Managers::Events::Vector3Args* /*args*/) {
    Character* server = LastTargetCharacter.Get();
    if (!server || phase != Phase::AwaitingAim) {
        return;
    }
    StartServeAction(*server, LastTargetServeInfo);
}

void ServeManager::CharacterTargetServicesPointReached(Character& targetCharacter,
                                                       std::shared_ptr<ServeInfo> targetServeInfo) {
    StartServeAction(targetCharacter, std::move(targetServeInfo));
}

void ServeManager::StartServeAction(Character& server, std::shared_ptr<ServeInfo> record) {
    if (!record) {
        record = std::make_shared<ServeInfo>();
    }
    // Lets GoToServicesPoint recognise a serve that is cut short and give control back.
    phase = Phase::Serving;
    serveRoutine.Stop();
    serveRoutine = GetRuntime().Get<Engine::Routines>().Start(
        *this, ServeAction(Engine::Ref<Character>(&server), record));
}

// The server reference and the record are taken by value because the routine outlives its caller
// across the waits. With a toss wait of 0.5 s, a toss of 0.6 s and an end wait of 0.4 s, the
// strike comes at 1.1 s and the routine ends at 1.5 s.
Engine::Routine ServeManager::ServeAction(Engine::Ref<Character> server, std::shared_ptr<ServeInfo> record) {
    auto* registry = MatchClassesReferences::Instance();
    BallController* ball = registry ? registry->BallController.Get() : nullptr;
    if (ball && server) {
        ball->GetBall(server->ServeBallParent.Get());
    }
    if (server) {
        if (Engine::Animator* animator = server->Animation()) {
            animator->SetTrigger(record->AnimationTriggerName);
        }
        if (record->CharacterServeMove) {
            // Runs alongside the waits below, so the run-up and the toss overlap according to the
            // record's times.
            runUpTween = Engine::Tweens::Move(server->Owner(), SelectedServicesPoint,
                                              record->CharacterMovePositionTime)
                             .SetEase(record->CharacterMoveEase);
        }
    }
    co_await Engine::WaitSeconds(record->BallJumpWaitTime);

    // Fetched again because the ball may have changed or gone during the wait.
    ball = registry ? registry->BallController.Get() : nullptr;
    const glm::vec3 toss = TossPoint(SelectedServicesPoint, record->BallTargetJumpPosition, PlayerCharacter);
    if (ball) {
        // Taken out of the server's hand with its world position kept; otherwise the run-up would
        // drag the ball along during the toss.
        ball->Owner().SetParent(nullptr, true);
        // The strike works on its own copy: the record may be re-read or replaced before the toss
        // ends. One toss flies at a time (a new serve kills the last), so one copy is enough.
        tossRecord = *record;
        tossTween =
            Engine::Tweens::Jump(ball->Owner(), toss, record->BallJumpHeight, 1, record->BallJumpPositionTime)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this, server] {
                    if (Character* who = server.Get()) {
                        BallShot(*who, tossRecord);
                    }
                });
    } else if (server) {
        // With no ball to toss, the strike happens at once, so the contact event still goes out.
        BallShot(*server.Get(), *record);
    }
    co_await Engine::WaitSeconds(record->BallJumpPositionTime + record->BallShotEndWaitTime);

    // Reached when the serve was not interrupted; control comes back after the end wait, not at
    // the strike.
    phase = Phase::Idle;
    if (server && server->CharacterType == CharacterType::Player) {
        PlayerControl(true);
    }
}

// The side stored by GoToServicesPoint picks the event, not the server passed in. The arguments
// live on this stack frame, so a listener must not keep the pointer after the raise.
void ServeManager::BallShot(Character& server, const ServeInfo& record) {
    CharacterArgs args(&server);
    detail::Raise(PlayerCharacter ? EventTypes::PlayerServicesBallContact
                                  : EventTypes::EnemyServicesBallContact,
                  &args);
    detail::ContactFeedback(GetRuntime().GetRandom(), record.HapticAndroid, detail::ShotKind::Serve);
}

} // namespace Vond::Dunewave

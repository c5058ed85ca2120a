/*
 * Turns one hit into a flight, a set of timed reactions and, later, a contact event. BallContact
 * must run before an athlete asks for a reaction, because it launches the arc and refreshes the
 * records the choice is made from. CharacterReaction then slides the athlete into place and chains
 * two timers, one up to the animation and one up to Contact. A contact and a failure both end in
 * GiveControlBack.
 */
#include "game/match/reactions/BallReactionManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/ball/ShotCalculator.hpp"
#include "game/match/camera/CameraMaster.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/detail/MatchFeedback.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/Character.hpp"

#include <cmath>

namespace Vond::Dunewave {

using Vond::Managers::ShotCalculator;
using Vond::Managers::Events::BallContactArgs;
using Vond::Managers::Events::Listener;

namespace {

// A one-shot game-time timer that ends if `owner` is disabled; nobody else holds it.
void After(Engine::Behaviour& owner, float seconds, Engine::Callback<void()> callback) {
    Engine::Subscription timer =
        owner.GetRuntime().Get<Engine::Timers>().After(seconds, std::move(callback)).EndWith(owner);
    timer.Detach();
}

} // namespace

void BallReactionManager::Initialize() {
    detail::Listen(listeners, EventTypes::LevelStart, Listener::Of<&BallReactionManager::LevelStart>(this));
    detail::Listen(listeners, EventTypes::LevelSuccess,
                   Listener::Of<&BallReactionManager::LevelSuccess>(this));
    detail::Listen(listeners, EventTypes::LevelFail, Listener::Of<&BallReactionManager::LevelFail>(this));
    if (Vond::Dunewave::ReactionCircle* circle = ReactionCircle.Get()) {
        circle->Initialized();
    }
    if (Engine::Object* marker = TestBall.Get(); marker && !DebugBall) {
        marker->SetActive(false);
    }
}

// Without a ball this reads 0, so Reachable judges as if the hit had just happened.
float BallReactionManager::FlyTime() const {
    const BallController* ball = ballController.Get();
    return ball ? ball->FlyTime : 0.0f;
}

// Entry 1 of the solver's times is the pass on the way down. A result of exactly 0 means there is
// no such pass; the record is then only flagged, so readers must test the flag before the time.
void BallReactionManager::Recompute(BallReactionInfo& record) const {
    const ShotCalculator* solver = ShotCalculator::Instance();
    const float t = solver->GetTargetHeightTimes(record.TargetReactionHeight, TargetLaunchData)[1];
    if (t == 0.0f) {
        record.CouldNotBeCalculated = true;
        return;
    }
    record.CouldNotBeCalculated = false;
    record.CalculatedTimeToHeight = std::fabs(t);
    record.CalculatedFallPositionToHeight =
        solver->GetTargetHeightPosition(record.TargetReactionHeight, TargetLaunchData);
}

// The order matters: the arc is solved from the ball's position before launch, the records are
// refreshed from that arc, and the circle opens last, since a claim on it picks from those records
// at once. Without a ball the arc starts at the origin and nothing is launched, but records and
// circle are still updated.
void BallReactionManager::BallContact(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus,
                                      const BallContactInfo& ballContactInfo, bool isService) {
    BallController* ball = ballController.Get();
    const glm::vec3 start = ball ? ball->Owner().Position() : glm::vec3(0.0f);
    // The hitters choose heights for a typical hit; struck low from deep in a
    // half, such an arc would cross the net below its top.
    const float apex =
        ShotCalculator::ApexClearingNet(start, shotTargetPosition, targetHeight, NetClearHeight);
    TargetLaunchData =
        ShotCalculator::Instance()->CalculateLaunchData(start, shotTargetPosition, apex, isService);
    if (ball) {
        ball->ShotBall(TargetLaunchData);
    }
    for (BallReactionInfo* record :
         {EpicDunkReactionInfo.get(), NormalDunkReactionInfo.get(), HighHeightPassReactionInfo.get(),
          MidHeightPassReactionInfo.get(), LowHeightPassReactionInfo.get()}) {
        if (record) {
            Recompute(*record);
        }
    }
    if (Vond::Dunewave::ReactionCircle* circle = ReactionCircle.Get()) {
        circle->SetReactionCircle(true, dunkStatus, ballContactInfo, shotTargetPosition);
        circle->Owner().SetActive(true);
    }
}

bool BallReactionManager::Reachable(const BallReactionInfo* record) const {
    return record && !record->CouldNotBeCalculated &&
           FlyTime() < record->CalculatedTimeToHeight - record->AnimationActiveTime;
}

std::shared_ptr<BallReactionInfo> BallReactionManager::GetBallReactionInfo(bool dunkEnable) {
    if (dunkEnable) {
        if (Reachable(EpicDunkReactionInfo.get())) {
            return EpicDunkReactionInfo;
        }
        if (Reachable(NormalDunkReactionInfo.get())) {
            return NormalDunkReactionInfo;
        }
    }
    // The roll is drawn only if the high pass is reachable, as && stops early. A lost roll falls
    // through to the mid and low passes.
    if (Reachable(HighHeightPassReactionInfo.get()) &&
        GetRuntime().GetRandom().Range(0, 100) < kHighPassPercent) {
        return HighHeightPassReactionInfo;
    }
    if (Reachable(MidHeightPassReactionInfo.get())) {
        return MidHeightPassReactionInfo;
    }
    if (Reachable(LowHeightPassReactionInfo.get())) {
        return LowHeightPassReactionInfo;
    }
    return nullptr;
}

void BallReactionManager::CharacterReaction(Character& character,
                                            std::shared_ptr<BallReactionInfo> targetBallReactionInfo) {
    character.ChangeMoveControllerStatus(MoveControllerStatus::Deactivate);
    const float flyTime = FlyTime();
    // Checked again here because the caller may pass no record, or one that is already too late.
    if (!targetBallReactionInfo || !Reachable(targetBallReactionInfo.get())) {
        FailReact(character);
        return;
    }
    BallReactionInfo& record = *targetBallReactionInfo;
    // At 0.4 s of flight, with 1.2 s to the height and a 0.5 s animation, the wait is 0.3 s, above
    // the 0.2 s threshold, so WaitReact plays first.
    const float wait = record.CalculatedTimeToHeight - flyTime - record.AnimationActiveTime;
    MoveIntoPlace(character, record, wait);
    if (wait > kWaitReactThreshold) {
        if (Engine::Animator* animator = character.Animation()) {
            animator->SetTrigger("WaitReact");
        }
    }
    PlayerCharacter = character.IsPlayerTeam();
    Engine::Ref<Character> athlete(&character);
    // The athlete is held by Ref and checked on firing, as it may be gone by then; the shared
    // pointer keeps the record alive until contact.
    After(*this, wait, [this, athlete, targetBallReactionInfo] {
        Character* who = athlete.Get();
        if (!who) {
            return;
        }
        const BallReactionInfo& r = *targetBallReactionInfo;
        if (Engine::Animator* animator = who->Animation()) {
            animator->SetTrigger(r.AnimationTriggerName);
        }
        if (PlayerCharacter) {
            const bool dunk =
                r.BallReaction == BallReactions::NormalDunk || r.BallReaction == BallReactions::EpicDunk;
            if (who->CharacterType == CharacterType::Player) {
                detail::Raise(EventTypes::CharacterIndicatorClose);
                if (dunk) {
                    detail::Raise(EventTypes::DunkJump);
                }
            }
            if (r.BallReaction == BallReactions::EpicDunk) {
                detail::Raise(EventTypes::PlayerGroupJumpForDunk);
            }
        }
        // The frame now running counts toward the wait, so the contact lands
        // TimeTolerance plus about one frame before the ball reaches the height.
        const float untilContact =
            r.AnimationActiveTime - r.TimeTolerance - GetRuntime().GetTime().DeltaTime();
        // With a 0.5 s animation, 0.05 s of tolerance and a 0.016 s frame, contact follows 0.434 s
        // after the trigger.
        After(*this, untilContact, [this, athlete, targetBallReactionInfo] {
            if (Character* c = athlete.Get()) {
                Contact(*c, targetBallReactionInfo);
            }
        });
    });
}

void BallReactionManager::MoveIntoPlace(Character& character, const BallReactionInfo& record, float wait) {
    const glm::vec3 p = record.CalculatedFallPositionToHeight;
    if (Engine::Object* marker = TestBall.Get()) {
        marker->SetPosition(p);
    }
    // Fallback for when there is no circle or no stand marker. The circle's own spot differs for
    // an enemy dunk, where it mirrors the offset.
    glm::vec3 s = p + record.BallPositionDifferent;
    if (Vond::Dunewave::ReactionCircle* circle = ReactionCircle.Get()) {
        if (Engine::Object* stand = circle->SetCharacterTargetPosition(character, record)) {
            s = stand->Position();
        }
    }
    // Equals the flight time left until the ball reaches the height: 0.5 + 0.3 = 0.8 s in the case
    // above, so slide and turn both end at that moment.
    const float time = record.AnimationActiveTime + wait;
    Engine::Object& body = character.Owner();
    Engine::Tweens::Move(body, {s.x, 0.0f, s.z}, time).SetEase(Engine::Ease::InOutSine);
    // A dunker faces straight along z towards z = 0: from s.z = 6 the look is -6. A passer faces
    // the meeting point, with the height left out so that the body does not tilt.
    glm::vec3 look = record.Dunk ? glm::vec3(0.0f, 0.0f, -s.z) : glm::vec3(p.x - s.x, 0.0f, p.z - s.z);
    if (Engine::Math::Normalize(look) == glm::vec3(0.0f)) {
        // Standing right under the meeting point: face where the ball comes from.
        const glm::vec3 from = TargetLaunchData.StartPosition;
        look = glm::vec3(from.x - s.x, 0.0f, from.z - s.z);
    }
    if (Engine::Math::Normalize(look) != glm::vec3(0.0f)) {
        // Stops the turn held in RotationTween, so that two tweens do not set the body's rotation
        // at once.
        character.RotationTween.Kill();
        Engine::Tweens::Rotate(body, Engine::Math::LookRotation(look, Engine::Math::Up), time)
            .SetEase(Engine::Ease::InOutSine);
    }
}

void BallReactionManager::Contact(Character& character, std::shared_ptr<BallReactionInfo> record) {
    detail::Raise(EventTypes::CharacterBallContact);
    // Reset first so that nothing of the previous contact remains. The event args point at this
    // member rather than a local, so LastContact still gives the same record after the event.
    contactInfo = BallContactInfo{};
    contactInfo.character = &character;
    contactInfo.BallReactionInfo = record;
    BallContactArgs args(&contactInfo);
    if (PlayerCharacter) {
        detail::Raise(EventTypes::PlayerGroupBallContact, &args);
        detail::Raise(EventTypes::CharacterIndicatorOpen);
    } else {
        detail::Raise(EventTypes::EnemyBallContact, &args);
    }
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (CameraMaster* cameras = registry->CameraMaster.Get()) {
            cameras->SetCamera(CameraStates::MatchCam, true);
        }
    }
    GiveControlBack(character);
    detail::ContactFeedback(GetRuntime().GetRandom(), record->HapticAndroid,
                            detail::ShotKindOf(record->BallReaction));
}

// Called straight from CharacterReaction before any slide or timer is set up, so only the stumble
// plays and the ball's flight is left alone.
void BallReactionManager::FailReact(Character& character) {
    if (Engine::Animator* animator = character.Animation()) {
        animator->SetTrigger("Fail");
    }
    GiveControlBack(character);
    Engine::Log::Info("You couldn't catch up my friend");
}

void BallReactionManager::GiveControlBack(Character& character) {
    Engine::Ref<Character> athlete(&character);
    After(*this, kControlBackDelay, [athlete] {
        if (Character* c = athlete.Get()) {
            c->ChangeMoveControllerStatus(MoveControllerStatus::Active);
        }
    });
}

} // namespace Vond::Dunewave

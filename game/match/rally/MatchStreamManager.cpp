/*
 * Drives a match from bus events. Serve and shot handlers record in BallStatus the half the ball
 * is heading for, then tell the ball reactions and the side managers. ScoreCheck opens a short
 * wait that CharacterBallContact can cancel; if it runs out, ScoreAction reads BallStatus, gives
 * the point to the other side and sends the next server off through ServeManager. The serve comes
 * back later as a services-contact event, which sets BallStatus again and closes the loop.
 * Initialize has to run first, since it finds the registry and registers the handlers. Once
 * matchOver is set, no further points are counted.
 */
#include "game/match/rally/MatchStreamManager.hpp"

#include "game/league/tournament/TournamentController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/league/tournament/TournamentController.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/EnemyManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

#include <cmath>
#include <string>

namespace Vond::Dunewave {

using Vond::Managers::Events::EventRunner;
using Vond::Managers::Events::Listener;

namespace {

// Without a hub or an audio manager the sound is skipped, so the match logic can call this
// unconditionally.
void Play(AudioID id) {
    if (auto* hub = detail::Hub()) {
        if (auto* audio = hub->GetAudioManager()) {
            audio->PlayAudio(id);
        }
    }
}

// A reference that is already set wins over the name lookup. When no object has the name, the
// reference stays empty, so users of it must check for null.
template <typename T> void FindByName(Engine::Ref<T>& ref, Engine::Runtime& runtime, const char* name) {
    if (!ref) {
        if (Engine::Object* object = runtime.FindObject(name)) {
            ref.Reset(object->GetComponent<T>());
        }
    }
}

} // namespace

// The target is out if it breaks any one bound, and a target exactly on a bound is in. For
// example, x = 2.7 with z = 3 is out because 2.7 > 2.65, while x = -2.65 with z = 6.5 is in.
// Height is not looked at.
bool MatchStreamManager::PlayerFailServicesCheck(glm::vec3 targetPosition) {
    return std::fabs(targetPosition.x) > kServeOutHalfWidth || targetPosition.z > kServeOutFar ||
           targetPosition.z < kServeOutNear;
}

void MatchStreamManager::Initialize() {
    // The other handlers reach the managers through this reference and do little or nothing while
    // it is empty.
    matchClassesReferences.Reset(MatchClassesReferences::Instance());
    FindByName(PlayerScoreText, GetRuntime(), "PlayerScoreText");
    FindByName(EnemyScoreText, GetRuntime(), "EnemyScoreText");
    FindByName(EnemyFlag, GetRuntime(), "EnemyFlag");
    // The flag and the labels are filled right after the lookups above, because both calls work on
    // those references. The labels therefore show the starting score before any point is played.
    ShowEnemyFlag();
    WriteScores();
    detail::Listen(listeners, EventTypes::LevelStart, Listener::Of<&MatchStreamManager::LevelStart>(this));
    detail::Listen(listeners, EventTypes::LevelSuccess,
                   Listener::Of<&MatchStreamManager::LevelSuccess>(this));
    detail::Listen(listeners, EventTypes::LevelFail, Listener::Of<&MatchStreamManager::LevelFail>(this));
    detail::Listen(listeners, EventTypes::PlayerServicesBallContact,
                   Listener::Of<&MatchStreamManager::PlayerServicesBallContact>(this));
    detail::Listen(listeners, EventTypes::EnemyServicesBallContact,
                   Listener::Of<&MatchStreamManager::EnemyServicesBallContact>(this));
    detail::Listen(listeners, EventTypes::PlayerGroupBallContact,
                   Listener::Of<&MatchStreamManager::PlayerGroupBallContact>(this));
    detail::Listen(listeners, EventTypes::EnemyBallContact,
                   Listener::Of<&MatchStreamManager::EnemyBallContact>(this));
    detail::Listen(listeners, EventTypes::EnemyShotToPlayerArea,
                   Listener::Of<&MatchStreamManager::EnemyShotToPlayerArea>(this));
    detail::Listen(listeners, EventTypes::PlayerShotToEnemyArea,
                   Listener::Of<&MatchStreamManager::PlayerShotToEnemyArea>(this));
    detail::Listen(listeners, EventTypes::CharacterBallContact,
                   Listener::Of<&MatchStreamManager::CharacterBallContact>(this));
    detail::Listen(listeners, EventTypes::ScoreCheck, Listener::Of<&MatchStreamManager::ScoreCheck>(this));
    detail::Listen(listeners, EventTypes::PlayerServicesStart,
                   Listener::Of<&MatchStreamManager::PlayerServicesStart>(this));
    detail::Listen(listeners, EventTypes::DunkStart, Listener::Of<&MatchStreamManager::DunkStart>(this));
    detail::Listen(listeners, EventTypes::DunkStop, Listener::Of<&MatchStreamManager::DunkStop>(this));
}

void MatchStreamManager::ShowEnemyFlag() {
    Engine::Ui::Image* flag = EnemyFlag.Get();
    // Hidden or not, the ladder is always there once the menus are; a match without them keeps its badge.
    const auto* ladder = GetRuntime().FindFirst<Vond::Managers::Menu::TournamentController>(true);
    // Both are needed: without a ladder there is no opponent to take a flag from, and the badge's
    // children must then stay visible.
    if (!flag || !ladder) {
        return;
    }
    flag->sprite = ladder->GetEnemyFlag();
    flag->color = glm::vec4(1.0f);
    // The team-colour badge's band and emblem would sit over the flag.
    for (const auto& child : flag->Owner().Children()) {
        child->SetActive(false);
    }
}

// Reads the level's shot data on each call. If any link from the registry to the data is missing,
// the height comes from a default-built BallShotHeightData, so a serve still gets a usable number.
float MatchStreamManager::ServiceHeight() const {
    const MatchClassesReferences* registry = matchClassesReferences.Get();
    const auto* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    return data && data->BallShotHeightData ? data->BallShotHeightData->ServiceHeight
                                            : BallShotHeightData{}.ServiceHeight;
}

// Returns a copy, so a caller works with one consistent set of numbers for the whole serve.
CourtTargetData MatchStreamManager::CourtTargets() const {
    const MatchClassesReferences* registry = matchClassesReferences.Get();
    const auto* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    return data && data->CourtTargetData ? *data->CourtTargetData : CourtTargetData{};
}

// The enemy side serves first in a match. Control goes on here because the player has to receive
// that serve.
void MatchStreamManager::LevelStart() {
    Play(AudioID::WhistleLong);
    EnemyCharacterGoService();
    // The player manager fades the game panel's joystick in with the control.
    if (MatchClassesReferences* registry = matchClassesReferences.Get()) {
        if (PlayerCharacterManager* players = registry->PlayerCharacterManager.Get()) {
            players->PlayerControlActiveChange(true);
        }
    }
}

void MatchStreamManager::EnemyCharacterGoService() {
    MatchClassesReferences* registry = matchClassesReferences.Get();
    EnemyManager* enemies = registry ? registry->EnemyManager.Get() : nullptr;
    ServeManager* serves = registry ? registry->ServeManager.Get() : nullptr;
    if (!enemies || !serves) {
        return;
    }
    // The upper bound is exclusive, so the draw is 0 or 1 and each enemy serves about half the
    // time. A draw of 1 sends enemy 2 to serve and enemy 1 to wait.
    const bool second = GetRuntime().GetRandom().Range(0, 2) == 1;
    EnemyCharacterController* server = (second ? enemies->EnemyCharacter2 : enemies->EnemyCharacter1).Get();
    if (server) {
        serves->GoServices(*server, ServeKind::EpicJump);
    }
    // The one who is not serving must be the one sent to wait; giving the server this order too
    // would compete with the walk to the serving spot.
    if (second) {
        enemies->Enemy1GoToWaitPosition();
    } else {
        enemies->Enemy2GoToWaitPosition();
    }
}

// On this side the serve goes to PlayerCharacter and is not drawn between the two team mates. The
// indicator is closed first and opened again by PlayerServicesBallContact once the serve has been
// struck.
void MatchStreamManager::PlayerCharacterGoService() {
    detail::Raise(EventTypes::CharacterIndicatorClose);
    MatchClassesReferences* registry = matchClassesReferences.Get();
    PlayerCharacterManager* players = registry ? registry->PlayerCharacterManager.Get() : nullptr;
    ServeManager* serves = registry ? registry->ServeManager.Get() : nullptr;
    if (players && serves && players->PlayerCharacter) {
        serves->GoServices(*players->PlayerCharacter.Get(), ServeKind::EpicJump);
    }
}

void MatchStreamManager::EnemyServicesBallContact() {
    // Set before the target is worked out and before any manager is asked for, so a serve that
    // nobody touches counts for the enemy side.
    BallStatus = BallStatus::PlayerArea;
    // The record is reused from serve to serve, so it is cleared first; otherwise fields from the
    // last serve would travel with this one.
    serveContact = BallContactInfo{};
    serveContact.MatchStreamPassType = MatchStreamPassType::EnemyToPlayerArea;
    Engine::Random& random = GetRuntime().GetRandom();
    const CourtTargetData court = CourtTargets();
    const float r1 = random.Range(-court.ServeDepthShort, court.ServeDepthLong);
    const float r2 = random.Range(-court.AttackAcross, court.AttackAcross);
    // The player's half has negative z, so depth is negated. With a ServeDepth of 4, a short
    // margin of 1 and a long margin of 2, r1 runs from -1 to 2 and z from -3 to -6.
    const glm::vec3 target(-r2, 0.0f, -(court.ServeDepth + r1));
    MatchClassesReferences* registry = matchClassesReferences.Get();
    if (!registry) {
        return;
    }
    if (BallReactionManager* reactions = registry->BallReactionManager.Get()) {
        reactions->BallContact(target, ServiceHeight(), false, serveContact, false);
    }
    if (PlayerCharacterManager* players = registry->PlayerCharacterManager.Get()) {
        players->EnemyShotToPlayerArea();
    }
    // The rally now belongs to the other half, so the enemies, the server included, go back to
    // their waiting positions.
    if (EnemyManager* enemies = registry->EnemyManager.Get()) {
        enemies->SetAllCharacterWaitPositionMove();
    }
}

// Handles serves from both members of the player's side. The player's own serve goes to the aim
// stored by PlayerServicesStart and may be out; a partner's serve, or an event without a
// character, gets a random target and is not checked for out.
void MatchStreamManager::PlayerServicesBallContact(const Vond::Managers::Events::CharacterArgs* args) {
    const Character* server = args ? args->Value : nullptr;
    glm::vec3 target;
    bool out = false;
    if (server && server->CharacterType == CharacterType::Player) {
        target = PlayerServicesShotPoint;
        out = PlayerFailServicesCheck(target);
    } else {
        Engine::Random& random = GetRuntime().GetRandom();
        const CourtTargetData court = CourtTargets();
        const float r1 = random.Range(-court.ServeDepthShort, court.ServeDepthLong);
        const float r2 = random.Range(-court.AttackAcross, court.AttackAcross);
        // Same draw as the enemy serve, but depth is positive because the enemy half has positive
        // z.
        target = glm::vec3(-r2, 0.0f, court.ServeDepth + r1);
    }
    serveContact = BallContactInfo{};
    serveContact.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    // An out serve is marked as heading for the player's own half, so that ScoreAction gives the
    // point to the enemy. For example, an aim at x = 3 is out, BallStatus becomes PlayerArea, and
    // EnemyScore follows when the ball lands.
    BallStatus = out ? BallStatus::PlayerArea : BallStatus::EnemyArea;
    MatchClassesReferences* registry = matchClassesReferences.Get();
    if (registry) {
        if (BallReactionManager* reactions = registry->BallReactionManager.Get()) {
            reactions->BallContact(target, ServiceHeight(), false, serveContact, true);
        }
        // An out serve is left alone: nobody runs for it and it lands.
        if (EnemyManager* enemies = registry->EnemyManager.Get(); enemies && !out) {
            enemies->PlayerShotToEnemyArea();
        }
    }
    detail::Raise(EventTypes::PlayerShotService);
    detail::Raise(EventTypes::CharacterIndicatorOpen);
}

void MatchStreamManager::PlayerGroupBallContact(const Vond::Managers::Events::BallContactArgs* args) {
    BallContactInfo* info = args ? args->Value : nullptr;
    if (!info) {
        return;
    }
    // Read before the side plays its next hit, which may replace the record's contents.
    const bool byPlayer = info->character && info->character->CharacterType == CharacterType::Player;
    const bool dunk = info->BallReactionInfo && info->BallReactionInfo->Dunk;
    if (MatchClassesReferences* registry = matchClassesReferences.Get()) {
        if (PlayerCharacterManager* players = registry->PlayerCharacterManager.Get()) {
            players->PlayerBallContact(*info);
        }
    }
    // The two sides of this choice report differently. A partner's dunk raises the contact event
    // and then the dunk event, while the player's dunk raises PlayerDunk in place of
    // PlayerBallContact, so a listener for all the player's touches needs both.
    if (!byPlayer) {
        detail::Raise(EventTypes::PlayerPartnerBallContact);
        if (dunk) {
            detail::Raise(EventTypes::PlayerPartnerDunk);
        }
    } else {
        detail::Raise(dunk ? EventTypes::PlayerDunk : EventTypes::PlayerBallContact);
    }
}

void MatchStreamManager::EnemyBallContact(const Vond::Managers::Events::BallContactArgs* args) {
    MatchClassesReferences* registry = matchClassesReferences.Get();
    EnemyManager* enemies = registry ? registry->EnemyManager.Get() : nullptr;
    if (enemies && args && args->Value) {
        enemies->EnemyBallContact(*args->Value);
    }
}

// BallStatus changes even when no player manager is found, because scoring depends on it and not
// on who runs. It also ends a Dunk status, which lets flights score again.
void MatchStreamManager::EnemyShotToPlayerArea() {
    BallStatus = BallStatus::PlayerArea;
    MatchClassesReferences* registry = matchClassesReferences.Get();
    if (PlayerCharacterManager* players = registry ? registry->PlayerCharacterManager.Get() : nullptr) {
        players->EnemyShotToPlayerArea();
    }
}

void MatchStreamManager::PlayerShotToEnemyArea() {
    BallStatus = BallStatus::EnemyArea;
    MatchClassesReferences* registry = matchClassesReferences.Get();
    if (EnemyManager* enemies = registry ? registry->EnemyManager.Get() : nullptr) {
        enemies->PlayerShotToEnemyArea();
    }
}

// A touch inside the waiting window keeps the rally alive: the pending decision is dropped and no
// point is given.
void MatchStreamManager::CharacterBallContact() {
    ScoreWaitDisposable.Cancel();
}

void MatchStreamManager::ScoreCheck() {
    // While a dunk is under way, the end of a flight must not score; after the match is over,
    // nothing may score again.
    if (BallStatus == BallStatus::Dunk || matchOver) {
        return;
    }
    // A second check inside the window replaces the first and restarts the count, so one landing
    // cannot give two points.
    ScoreWaitDisposable.Cancel();
    // Raised inside a physics step, so the window is counted in whole steps: it
    // fires in the fourth step after this one, whatever the time scale.
    scoreWaitSteps = 0;
    ScoreWaitDisposable = GetRuntime()
                              .Get<Engine::Timers>()
                              .EveryFixedStep([this] {
                                  // Steps one to three return here. On the fourth the count is 4,
                                  // 4 < 4 is false, and the point is decided.
                                  if (++scoreWaitSteps < kScoreWaitSteps) {
                                      return;
                                  }
                                  // Cancelled before the point is given, because this callback
                                  // repeats on every step and would otherwise score again on the
                                  // next one.
                                  ScoreWaitDisposable.Cancel();
                                  ScoreAction();
                              })
                              .EndWith(*this);
}

void MatchStreamManager::ScoreAction() {
    // Checked again, since a dunk may have started during the wait without cancelling it. The
    // decision is then dropped and no point is given.
    if (BallStatus == BallStatus::Dunk || matchOver) {
        return;
    }
    Play(AudioID::Ball10);
    // The point that ends the match gets the referee's full-time whistle
    // instead of the short one: two short blasts and a long one say "over".
    const int winnerScore = BallStatus == BallStatus::PlayerArea ? EnemyTeamScore : PlayerTeamScore;
    Play(winnerScore + 1 >= endGameScore ? AudioID::WhistleFinish : AudioID::WhistleShort);
    if (BallStatus == BallStatus::PlayerArea) {
        EnemyScore();
    } else {
        PlayerScore();
    }
    WriteScores();
}

// The event is raised before the count goes up, so a handler that reads EnemyTeamScore during the
// raise sees the old total.
void MatchStreamManager::EnemyScore() {
    detail::Raise(EventTypes::EnemyScore);
    ++EnemyTeamScore;
    if (EnemyTeamScore >= endGameScore) {
        // Set before LevelFail is raised, so that a handler asking MatchOver() already gets true.
        // The return keeps a new serve from starting after the last point.
        matchOver = true;
        EventRunner::LevelFail();
        return;
    }
    EnemyCharacterGoService();
}

void MatchStreamManager::PlayerScore() {
    detail::Raise(EventTypes::PlayerScore);
    ++PlayerTeamScore;
    if (PlayerTeamScore >= endGameScore) {
        matchOver = true;
        EventRunner::LevelSuccess();
        return;
    }
    // The winner of the point serves next. The enemies are sent to their waiting positions so that
    // they are in place to receive.
    PlayerCharacterGoService();
    MatchClassesReferences* registry = matchClassesReferences.Get();
    if (EnemyManager* enemies = registry ? registry->EnemyManager.Get() : nullptr) {
        enemies->SetAllCharacterWaitPositionMove();
    }
}

// Called after the point has been fully handled, so the labels change after the score event and,
// on the last point, after the level's end event. A missing label is skipped.
void MatchStreamManager::WriteScores() {
    if (Engine::Ui::Text* text = PlayerScoreText.Get()) {
        text->text = std::to_string(PlayerTeamScore);
    }
    if (Engine::Ui::Text* text = EnemyScoreText.Get()) {
        text->text = std::to_string(EnemyTeamScore);
    }
}

// Stores the aim when the serve begins; PlayerServicesBallContact uses it later, at the strike. An
// event without arguments leaves the previous aim in place.
void MatchStreamManager::PlayerServicesStart(const Vond::Managers::Events::Vector3Args* args) {
    if (args) {
        PlayerServicesShotPoint = glm::vec3(args->X, args->Y, args->Z);
    }
}

void MatchStreamManager::DunkStart() {
    // Stops both ScoreCheck and an already pending ScoreAction from giving a point. The status
    // holds until the next serve or shot handler sets a half again.
    BallStatus = BallStatus::Dunk;
}

} // namespace Vond::Dunewave

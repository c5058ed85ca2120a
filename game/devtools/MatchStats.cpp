/*
 * Follows matches through bus events and fills one MatchRecord for each, reset at LevelStart and
 * handed to OnMatchEnd when the match ends. Some handlers are registered once in the constructor,
 * the others again at each LevelLoaded. They share the pending run and the rally's start time: a
 * serve, shot or pass opens a run, the next touch or point closes it, and a point also ends the
 * rally. Touch, serve, shot and score handlers ignore events outside a match. AfterFrame is polled
 * instead, comparing the ball's side of the net between frames.
 */
#include "game/devtools/MatchStats.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <algorithm>
#include <array>

namespace Vond::DevTools {

using Managers::Events::BallContactArgs;
using Managers::Events::CharacterArgs;
using Managers::Events::Listener;
using Vond::Dunewave::CharacterType;
using Vond::Dunewave::MatchClassesReferences;
using Vond::Dunewave::MatchStreamPassType;

namespace {

// The partner stays put when the player is clearly nearer the circle; this is
// the player team's own choice, read back from where the three stand.
constexpr float kPartnerGoesFactor = 0.75f;
// The height of the net's top band in the court the content builds. The
// game's rules never need it, so only this recorder knows it.
constexpr float kNetTop = 2.24f;

Managers::MainManager* Hub() {
    return Managers::MainManager::Instance();
}

// Null when the event carries no contact or no character; the touch is then credited to the
// player's athlete, not the partner.
const Vond::Dunewave::Character* Toucher(const BallContactArgs* args) {
    return args && args->Value ? args->Value->character : nullptr;
}

bool IsDunk(const BallContactArgs* args) {
    return args && args->Value && args->Value->BallReactionInfo && args->Value->BallReactionInfo->Dunk;
}

} // namespace

MatchStats::MatchStats(Engine::Runtime& runtime) : runtime(runtime) {
    bus = Hub()->GetEventManager();
    listeners.push_back(bus->Listen(EventTypes::LevelLoaded, Listener::Of<&MatchStats::LevelLoaded>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelStart, Listener::Of<&MatchStats::LevelStart>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelSuccess, Listener::Of<&MatchStats::LevelSuccess>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelFail, Listener::Of<&MatchStats::LevelFail>(this)));
    // The two contact handlers registered here settle the open run. They must come before the
    // match's own listeners, because a shot raised inside the contact already opens the next run,
    // which this same touch would then close.
    listeners.push_back(bus->Listen(EventTypes::PlayerGroupBallContact,
                                    Listener::Of<&MatchStats::PlayerGroupBallContactBefore>(this)));
    listeners.push_back(
        bus->Listen(EventTypes::EnemyBallContact, Listener::Of<&MatchStats::EnemyBallContactBefore>(this)));
    // A level already wired before the recorder was made (tests that build the
    // match scene themselves) is watched from now on.
    if (MatchClassesReferences::Instance()) {
        RegisterLevelListeners();
    }
}

// Defined here, where BallController, which the header only forward declares, is a complete type.
MatchStats::~MatchStats() = default;

// The rows must agree with kLevelListenerCount: an eleventh does not compile until that count is
// raised.
std::array<MatchStats::LevelListener, MatchStats::kLevelListenerCount> MatchStats::LevelListeners() {
    return {{
        {EventTypes::PlayerGroupBallContact, Listener::Of<&MatchStats::PlayerGroupBallContactAfter>(this)},
        {EventTypes::EnemyBallContact, Listener::Of<&MatchStats::EnemyBallContactAfter>(this)},
        {EventTypes::PlayerServicesBallContact, Listener::Of<&MatchStats::PlayerServicesBallContact>(this)},
        {EventTypes::EnemyServicesBallContact, Listener::Of<&MatchStats::EnemyServicesBallContact>(this)},
        {EventTypes::PlayerShotToEnemyArea, Listener::Of<&MatchStats::PlayerShotToEnemyArea>(this)},
        {EventTypes::EnemyShotToPlayerArea, Listener::Of<&MatchStats::EnemyShotToPlayerArea>(this)},
        {EventTypes::PlayerDunk, Listener::Of<&MatchStats::PlayerDunk>(this)},
        {EventTypes::PlayerPartnerDunk, Listener::Of<&MatchStats::PlayerPartnerDunk>(this)},
        {EventTypes::PlayerScore, Listener::Of<&MatchStats::PlayerScore>(this)},
        {EventTypes::EnemyScore, Listener::Of<&MatchStats::EnemyScore>(this)},
    }};
}

void MatchStats::RegisterLevelListeners() {
    // Without this the handles of earlier levels would pile up in the vector, ten more with each
    // load.
    UnregisterLevelListeners();
    for (const LevelListener& entry : LevelListeners()) {
        // Swept with the level's own listeners on LevelRestart and LevelFinish.
        levelListeners.push_back(bus->Listen(entry.Event, entry.Listener, true));
    }
}

void MatchStats::UnregisterLevelListeners() {
    levelListeners.clear();
}

// Notices a change of side from the ball's z in two successive frames. For example, z 0.3 and then
// -0.2 at height 2.0 counts as through the net, while the same step at height 2.5 does not. The
// height tested is the one after the crossing, not the height at the plane itself.
void MatchStats::AfterFrame() {
    if (!inMatch || rallyStart < 0.0) {
        // Zero stands for no earlier position, so where one rally left the ball is not compared
        // with where the next begins.
        lastBallZ = 0.0f;
        return;
    }
    if (!ball) { // found again after each reload
        MatchClassesReferences* registry = MatchClassesReferences::Instance();
        ball.Reset(registry ? registry->BallController.Get() : nullptr);
        if (!ball) {
            return;
        }
    }
    const glm::vec3 at = ball->Owner().Position();
    if (at.z == 0.0f) {
        return; // on the net's plane: across once it leaves it on the other side
    }
    // The test against zero skips a rally's first frame. After that lastBallZ stays nonzero, since
    // a ball exactly on the plane returns above and leaves the old side remembered.
    if (lastBallZ != 0.0f && (lastBallZ < 0.0f) != (at.z < 0.0f) && at.y < kNetTop) {
        ++current.ThroughNet;
    }
    lastBallZ = at.z;
}

double MatchStats::Now() const {
    return static_cast<double>(runtime.GetTime().GameTime());
}

// Gives 0 before the first LevelStart. It is not frozen when a match ends; the fixed length is
// GameSeconds in the record.
double MatchStats::MatchSeconds() const {
    return started > 0 ? Now() - matchStart : 0.0;
}

void MatchStats::LevelLoaded() {
    // Runs after the hub's level start-up, which wired the level's managers.
    RegisterLevelListeners();
}

// Replaces the whole record, so the last match's figures must be taken before the next LevelStart.
// The index is used up here, even by a match that is later abandoned.
void MatchStats::LevelStart() {
    current = MatchRecord{};
    current.Index = nextIndex++;
    inMatch = true;
    ended = false;
    ++started;
    matchStart = Now();
    frameStart = runtime.GetTime().FrameCount();
    rallyStart = -1.0;
    pending = Runner::None;
    // Has to follow the reset of the record above, which would wipe the values it fills in.
    ReadEnemyDifficulty();
}

// Leaves the record's defaults, tier -1 and zero speed and dunk percentage, when the match data
// cannot be reached.
void MatchStats::ReadEnemyDifficulty() {
    auto* registry = MatchClassesReferences::Instance();
    const auto* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    if (!data) {
        return;
    }
    const auto difficulty = data->GetEnemyDifficultyData();
    const auto& tiers = data->EnemyDifficultyTiers;
    const auto found = std::find(tiers.begin(), tiers.end(), difficulty);
    // The tier is the position in the table, so the third entry gives 2. A difficulty that is not
    // in the table gives -1, yet its speed and dunk percentage are still recorded.
    current.EnemyTier = found == tiers.end() ? -1 : static_cast<int>(found - tiers.begin());
    current.EnemySpeed = difficulty->GetEnemySpeed();
    current.EnemyDunkPercent = difficulty->EnemyDunkPercent;
}

void MatchStats::LevelSuccess() {
    // Raised before EndMatch so that the record passed to OnMatchEnd includes it, and outside its
    // guard so that a repeated event still shows in the count.
    ++current.LevelSuccessRaised;
    EndMatch(MatchWinner::Player);
}

void MatchStats::LevelFail() {
    ++current.LevelFailRaised;
    EndMatch(MatchWinner::Enemy);
}

void MatchStats::EndMatch(MatchWinner winner) {
    if (!inMatch) {
        return; // a second end of the same match is counted above, not recorded again
    }
    // Cleared before the callback, so a level end raised from inside OnMatchEnd does not record
    // the match a second time.
    inMatch = false;
    ended = true;
    current.Winner = winner;
    current.GameSeconds = Now() - matchStart;
    current.Frames = runtime.GetTime().FrameCount() - frameStart;
    if (OnMatchEnd) {
        OnMatchEnd(current);
    }
}

void MatchStats::Abandon() {
    if (inMatch) {
        // Must be set before EndMatch, which passes the record on at once.
        current.Capped = true;
        EndMatch(MatchWinner::None);
    }
}

// Counts the run when it opens, not when it is settled. A run that is still open is simply
// replaced, and so stays counted as not reached.
void MatchStats::StartRun(Runner who) {
    pending = who;
    if (who == Runner::Player) {
        ++current.PlayerRuns;
    } else if (who == Runner::Partner) {
        ++current.PartnerRuns;
    } else if (who == Runner::Enemy) {
        ++current.EnemyRuns;
    }
}

// Settles the open run with the touch that followed it. Runner::Partner as the side stands for the
// whole player team, and byPartner tells which of the two touched. A touch by the other side
// changes no figures, which leaves the run as missed.
void MatchStats::Touched(Runner side, bool byPartner) {
    if (pending == Runner::Enemy && side == Runner::Enemy) {
        ++current.EnemyReached;
    } else if (pending == Runner::Player && side == Runner::Partner) {
        if (byPartner) {
            // Takes back what StartRun added, so the ball counts neither as reached nor as missed:
            // PlayerRuns goes from 5 to 6 at the pass and back to 5 here.
            --current.PlayerRuns; // the partner took it
        } else {
            ++current.PlayerReached;
        }
    } else if (pending == Runner::Partner && side == Runner::Partner) {
        if (byPartner) {
            ++current.PartnerReached;
        } else {
            --current.PartnerRuns; // the player's athlete took it first
        }
    }
    pending = Runner::None;
}

// Closes the rally for either side's point. With a serve at 100 s and the point at 142.5 s, the
// rally lasts 42.5 s, becomes the longest if the record was lower, and counts as over 30 seconds;
// exactly 30 does not. A point with no serve seen still counts as a rally but has no length.
void MatchStats::PointScored() {
    pending = Runner::None; // a run still open was missed
    ++current.Rallies;
    if (rallyStart >= 0.0) {
        const double seconds = Now() - rallyStart;
        current.LongestRallySeconds = std::max(current.LongestRallySeconds, seconds);
        current.RalliesOver30Seconds += seconds > 30.0 ? 1 : 0;
    }
    // Also stops AfterFrame from watching the ball until the next serve.
    rallyStart = -1.0;
}

void MatchStats::PlayerGroupBallContactBefore(const BallContactArgs* args) {
    if (!inMatch) {
        return;
    }
    const auto* who = Toucher(args);
    ++current.TouchesPlayer;
    Touched(Runner::Partner, who && who->CharacterType == CharacterType::PlayerPartner);
}

void MatchStats::EnemyBallContactBefore(const BallContactArgs* args) {
    if (!inMatch) {
        return;
    }
    ++current.TouchesEnemy;
    // Enemy dunks are read from the contact itself, whereas those of the player's team are counted
    // from their own two events.
    if (IsDunk(args)) {
        ++current.DunksEnemy;
    }
    Touched(Runner::Enemy, false);
}

// Opens the next run only for a pass within the team. Other kinds leave the pending run alone, so
// one opened by a shot during this contact survives.
void MatchStats::PlayerGroupBallContactAfter(const BallContactArgs* args) {
    if (!inMatch || !args || !args->Value) {
        return;
    }
    // The touch chain has written the kind of the ball it played on. An attack
    // or dunk raised its own event inside this raise and is counted there.
    if (args->Value->MatchStreamPassType == MatchStreamPassType::PlayerToPlayerPartner) {
        StartRun(Runner::Partner);
    } else if (args->Value->MatchStreamPassType == MatchStreamPassType::PlayerPartnerToPlayer) {
        StartRun(Runner::Player);
    }
}

void MatchStats::EnemyBallContactAfter(const BallContactArgs* args) {
    if (!inMatch || !args || !args->Value) {
        return;
    }
    if (args->Value->MatchStreamPassType == MatchStreamPassType::EnemyToEnemy) {
        StartRun(Runner::Enemy);
    }
}

void MatchStats::PlayerServicesBallContact(const CharacterArgs* args) {
    if (!inMatch) {
        return;
    }
    rallyStart = Now();
    ++current.ServesPlayer;
    MatchClassesReferences* registry = MatchClassesReferences::Instance();
    Vond::Dunewave::MatchStreamManager* stream = registry ? registry->MatchStreamManager.Get() : nullptr;
    // The status is read after the match has handled the serve: a ball still assigned to the
    // player's area is a serve that went out. Without a stream manager the serve is taken as in.
    const bool out = stream && stream->BallStatus == Vond::Dunewave::BallStatus::PlayerArea;
    if (out) {
        ++current.ServesOut;
        // Nobody is expected to reach a serve that is out, so it must not weigh on the enemy's
        // reach rate.
        pending = Runner::None;
        return;
    }
    (void)args;
    StartRun(Runner::Enemy);
}

void MatchStats::EnemyServicesBallContact() {
    if (!inMatch) {
        return;
    }
    rallyStart = Now();
    EnemyBallToPlayerHalf();
}

void MatchStats::PlayerShotToEnemyArea() {
    if (inMatch) {
        StartRun(Runner::Enemy);
    }
}

void MatchStats::EnemyShotToPlayerArea() {
    if (inMatch) {
        EnemyBallToPlayerHalf();
    }
}

// Works out which of the two athletes the ball belongs to and opens that run. If the circle or
// either athlete is absent, no run is opened and the ball counts for neither.
void MatchStats::EnemyBallToPlayerHalf() {
    MatchClassesReferences* registry = MatchClassesReferences::Instance();
    auto* team = registry ? registry->PlayerCharacterManager.Get() : nullptr;
    auto* reactions = registry ? registry->BallReactionManager.Get() : nullptr;
    auto* circle = reactions ? reactions->ReactionCircle.Get() : nullptr;
    auto* player = team ? team->PlayerCharacter.Get() : nullptr;
    auto* partner = team ? team->PlayerPartnerController.Get() : nullptr;
    if (!circle || !player || !partner) {
        pending = Runner::None;
        return;
    }
    const glm::vec3 c = circle->Owner().Position();
    const float toPlayer = Engine::Math::Distance(c, player->Owner().Position());
    const float toPartner = Engine::Math::Distance(c, partner->Owner().Position());
    // With the partner 8 m from the circle the scaled distance is 6: a player at 7 m leaves the
    // ball to the partner, one at 5 m takes it. A tie goes to the player.
    StartRun(kPartnerGoesFactor * toPartner < toPlayer ? Runner::Partner : Runner::Player);
}

void MatchStats::PlayerDunk() {
    if (inMatch) {
        ++current.DunksPlayer;
    }
}

// Shares DunksPlayer with the handler above, since the record keeps one dunk figure per team.
void MatchStats::PlayerPartnerDunk() {
    if (inMatch) {
        ++current.DunksPlayer;
    }
}

// A score counts only while the match is open; one that arrives after the level's end changes
// neither the score nor the rallies.
void MatchStats::PlayerScore() {
    if (inMatch) {
        ++current.PlayerScore;
        PointScored();
    }
}

void MatchStats::EnemyScore() {
    if (inMatch) {
        ++current.EnemyScore;
        PointScored();
    }
}

} // namespace Vond::DevTools

#pragma once
// A recorder that watches matches through the event bus only and counts what
// happened in each: rallies, touches and dunks per side, serves out, the reach
// rate of the computer athletes, the longest rally, game time and frames. It
// changes nothing in the game; it reads the registry's objects only to tell
// where the reaction circle and the athletes stand.
//
// Listener order matters: the contact events are read twice. A listener
// registered for the whole run (before the match's own) sees who touched the
// ball; listeners registered at each LevelLoaded (after the level's managers
// wired themselves) see what the match made of the touch: the kind of the
// outgoing ball and the ball's status after a serve.
//
// Who runs for a ball. Enemies: every ball coming into their half (a serve
// that is in, an attack, a dunk, a pass between them). The partner: every pass
// from the player's athlete, and an enemy ball when the player's team sends it
// (the partner goes unless the player is clearly nearer: 0.75 x the partner's
// distance to the circle is not below the player's). A run is reached when the
// next touch is by that side; it is missed when a point is scored first.

#include "engine/core/Ref.hpp"
#include "game/devtools/MatchRecord.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/events/Listener.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {
class Runtime;
}
namespace Vond::Managers {
class MainManager;
}
namespace Vond::Dunewave {
class BallController;
}
namespace Vond::Managers::Events {
class EventManager;
}

namespace Vond::DevTools {

class MatchStats {
public:
    // Registers on the hub's bus, which must exist (the manager scene is loaded).
    explicit MatchStats(Engine::Runtime& runtime);
    ~MatchStats();
    MatchStats(const MatchStats&) = delete;
    MatchStats& operator=(const MatchStats&) = delete;

    // The match being played or the last one that ended.
    const MatchRecord& Current() const { return current; }
    // LevelStart was raised and no LevelSuccess/LevelFail since.
    bool InMatch() const { return inMatch; }
    // A match was started and has ended (until the next LevelStart).
    bool Ended() const { return ended; }
    int MatchesStarted() const { return started; }
    // Game seconds since LevelStart of the current match.
    double MatchSeconds() const;
    // Ends the current match without a winner (the runner's safety cap).
    void Abandon();
    // Watches the ball's side of the net; the runner calls it after each frame.
    void AfterFrame();
    // The next match takes this index (the runner numbers its matches).
    void SetNextIndex(int index) { nextIndex = index; }

    // Called once when a match ends, with its record so far.
    std::function<void(const MatchRecord&)> OnMatchEnd;

private:
    enum class Runner {
        None,    // nobody the recorder counts: no ball in play
        Player,  // the current ball is the player's athlete's to reach
        Partner, // the partner was sent to the current ball
        Enemy,   // an enemy was sent to the current ball
    };

    void LevelLoaded();
    void ReadEnemyDifficulty();
    void LevelStart();
    void LevelSuccess();
    void LevelFail();
    void PlayerGroupBallContactBefore(const Managers::Events::BallContactArgs* args);
    void EnemyBallContactBefore(const Managers::Events::BallContactArgs* args);
    void PlayerGroupBallContactAfter(const Managers::Events::BallContactArgs* args);
    void EnemyBallContactAfter(const Managers::Events::BallContactArgs* args);
    void PlayerServicesBallContact(const Managers::Events::CharacterArgs* args);
    void EnemyServicesBallContact();
    void PlayerShotToEnemyArea();
    void EnemyShotToPlayerArea();
    void PlayerDunk();
    void PlayerPartnerDunk();
    void PlayerScore();
    void EnemyScore();

    void EndMatch(MatchWinner winner);
    void StartRun(Runner who);
    void Touched(Runner side, bool byPartner);
    void PointScored();
    void EnemyBallToPlayerHalf();
    double Now() const;
    struct LevelListener {
        EventTypes Event;
        Managers::Events::Listener Listener;
    };
    static constexpr std::size_t kLevelListenerCount = 10;
    std::array<LevelListener, kLevelListenerCount> LevelListeners();
    void RegisterLevelListeners();
    void UnregisterLevelListeners();

    Engine::Runtime& runtime;
    Managers::Events::EventManager* bus = nullptr;
    // Dropped with the recorder, or with the bus.
    std::vector<Managers::Events::ListenerHandle> listeners;
    std::vector<Managers::Events::ListenerHandle> levelListeners; // swept with the level's own
    MatchRecord current;
    bool inMatch = false;
    bool ended = false;
    int started = 0;
    int nextIndex = 0;
    double matchStart = 0.0;
    std::uint64_t frameStart = 0;
    double rallyStart = -1.0; // game time of the serve's strike; < 0 while no rally runs
    Runner pending = Runner::None;
    float lastBallZ = 0.0f; // the ball's z after the previous frame of the rally, 0 before its first
    Engine::Ref<Vond::Dunewave::BallController> ball;
};

} // namespace Vond::DevTools

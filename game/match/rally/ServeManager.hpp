#pragma once
// Plays the serve that starts every rally: walks the server to a serving spot
// of its half, turns it to the court's centre, then runs the serve routine
// (ball into the hand, the serve animation with an optional run-up, the toss,
// the strike when the toss ends). The strike only raises
// PlayerServicesBallContact or EnemyServicesBallContact; the referee picks the
// target and launches the ball. The player's own athlete waits after the turn,
// with no time limit, until the aim is released (PlayerServicesStart).

#include "engine/core/Behaviour.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/rally/ServeInfo.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class Character;

class ServeManager : public Engine::Behaviour {
public:
    static constexpr float kTurnTime = 0.4f;  // s of the turn to the court's centre
    static constexpr float kTurnDelay = 0.1f; // s before it starts

    // Where a serve stands in its walk-up and routine; Idle between serves.
    enum class Phase {
        Idle,        // no serve in progress
        WalkingUp,   // the server runs to its walk-up position and turns
        AwaitingAim, // the player's athlete stands ready until the aim is released
        Serving,     // the routine runs: hand, toss, strike, recovery
    };

    std::vector<std::shared_ptr<ServeInfo>> ServeInfos;
    std::vector<Engine::Ref<Engine::Object>> PlayerServePoints; // serving spots behind the player's baseline
    std::vector<Engine::Ref<Engine::Object>> EnemyServePoints;  // serving spots behind the enemies' baseline
    glm::vec3 SelectedServicesPoint{0.0f};                      // world position of this serve's spot
    bool PlayerCharacter = false;                               // the server is on the player's side
    Engine::Ref<Character> LastTargetCharacter;
    std::shared_ptr<ServeInfo> LastTargetServeInfo;

    void Initialize();
    // The referee asks for EpicJump every time. A kind missing from the
    // table serves with the first record (warning logged); an empty table with a
    // record of zero times, so the rally still starts.
    void GoServices(Character& targetCharacter, Vond::Dunewave::ServeKind targetServices);
    void ServeKind(Character& targetCharacter, std::shared_ptr<ServeInfo> targetServeInfo);
    // The player released the aim: the waiting serve goes on. Ignored unless
    // the player's athlete stands ready, so a stray raise cannot serve twice.
    void PlayerServicesStart(const Vond::Managers::Events::Vector3Args* args);
    void CharacterTargetServicesPointReached(Character& targetCharacter,
                                             std::shared_ptr<ServeInfo> targetServeInfo);

    // The first record of the requested kind; none when the table has no such record.
    std::shared_ptr<ServeInfo> FindServeInfo(Vond::Dunewave::ServeKind kind) const;
    // The toss point for spot `s` and offset `b`: mirrored in x and z on the
    // player's side, with the height kept above the sand.
    static glm::vec3 TossPoint(glm::vec3 s, glm::vec3 b, bool playerSide);
    Phase CurrentPhase() const { return phase; }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void GoToServicesPoint(Character& server, std::shared_ptr<ServeInfo> record);
    void Arrived();
    void Turned();
    void StartServeAction(Character& server, std::shared_ptr<ServeInfo> record);
    Engine::Routine ServeAction(Engine::Ref<Character> server, std::shared_ptr<ServeInfo> record);
    void BallShot(Character& server, const ServeInfo& record);
    glm::vec3 PickSpot(const std::vector<Engine::Ref<Engine::Object>>& spots, glm::vec3 fallback);

    Phase phase = Phase::Idle;
    Engine::RoutineHandle serveRoutine;
    Engine::Tween runUpTween;
    Engine::Tween tossTween;
    ServeInfo tossRecord; // what the flying toss strikes with
};

} // namespace Vond::Dunewave

#pragma once
// The referee of a match. It starts the match, keeps which half the ball in
// flight is heading for (BallStatus), turns the end of a flight into a point
// four physics steps later unless a touch comes first, shows the score, ends
// the match at 3 and sends the side that won the point to serve. It moves
// nobody itself: hits go to the ball reactions, serves to the serve manager,
// who runs to the ball to the two side managers.

#include "engine/core/Behaviour.hpp"
#include "engine/timer/Subscription.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/ball/BallStatus.hpp"
#include "game/match/ball/CourtTargetData.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Vond::Dunewave {

class MatchClassesReferences;

class MatchStreamManager : public Engine::Behaviour {
public:
    static constexpr int endGameScore = 3;    // every match is played to 3
    static constexpr int kScoreWaitSteps = 4; // physics steps from a flight's end to the point
    // Serve-out bounds of the player's aim, metres in the court frame (all strict).
    static constexpr float kServeOutHalfWidth = 2.65f;
    static constexpr float kServeOutFar = 6.5f;
    static constexpr float kServeOutNear = -1.0f;

    Vond::Dunewave::BallStatus BallStatus = BallStatus::Waiting;
    // The game panel's labels and flag; looked up by name ("PlayerScoreText",
    // "EnemyScoreText", "EnemyFlag") at Initialize when not set.
    Engine::Ref<Engine::Ui::Text> PlayerScoreText;
    Engine::Ref<Engine::Ui::Text> EnemyScoreText;
    Engine::Ref<Engine::Ui::Image> EnemyFlag;
    Engine::Ref<MatchClassesReferences> matchClassesReferences;
    Engine::Subscription ScoreWaitDisposable; // the pending score decision
    int PlayerTeamScore = 0;
    int EnemyTeamScore = 0;
    glm::vec3 PlayerServicesShotPoint{0.0f}; // aim of the player's last serve, metres

    void Initialize();
    // The game panel's enemy flag: the tournament's next opponent.
    void ShowEnemyFlag();
    // True when the player's serve aimed at `targetPosition` is out.
    static bool PlayerFailServicesCheck(glm::vec3 targetPosition);
    static glm::vec3 GetPlayerServicePosition(glm::vec3 targetPosition) { return targetPosition; }
    static glm::vec3 PlayerTargetServicesPointUpdate(glm::vec3 targetPosition) { return targetPosition; }
    // LevelSuccess or LevelFail has been raised; later flights score nothing.
    bool MatchOver() const { return matchOver; }
    bool ScorePending() const { return ScoreWaitDisposable.Active(); }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void LevelStart();
    void LevelSuccess() {}
    void LevelFail() {}
    void PlayerServicesBallContact(const Vond::Managers::Events::CharacterArgs* args);
    void EnemyServicesBallContact();
    void PlayerGroupBallContact(const Vond::Managers::Events::BallContactArgs* args);
    void EnemyBallContact(const Vond::Managers::Events::BallContactArgs* args);
    void EnemyShotToPlayerArea();
    void PlayerShotToEnemyArea();
    void CharacterBallContact();
    void ScoreCheck();
    void PlayerServicesStart(const Vond::Managers::Events::Vector3Args* args);
    void DunkStart();
    void DunkStop() {}

    void EnemyCharacterGoService();
    void PlayerCharacterGoService();
    void ScoreAction();
    void EnemyScore();
    void PlayerScore();
    void WriteScores();
    float ServiceHeight() const;
    // Where computer serves land; the built-in numbers when the level has no match data.
    CourtTargetData CourtTargets() const;

    bool matchOver = false;
    int scoreWaitSteps = 0;
    BallContactInfo serveContact; // the record handed along with a serve's hit
};

} // namespace Vond::Dunewave

#pragma once
// Plays the player's side of a match the way a person does: only through the
// pointer, by queueing touch events into the runtime's input before each
// frame, the same records a window's mouse or touch screen produces. It taps
// PLAY in the main menu, taps to start a level, drags the game panel's
// joystick toward the reaction circle when the ball is the player's to take,
// drags to aim each of the player's serves and dunks, lets go to play them,
// and after a match taps the end panel's "Next" or "Retry". It reads where
// things are (the circle, the athletes, the joystick's rectangle, the camera,
// which buttons are up) and listens to the bus, but never moves an athlete,
// chooses a shot, presses a control or raises an event itself.
//
// Skill 0..1 is a person's skill as PlayerSkill spells it out: how soon they
// react, how well they read where a ball lands and steer there, how fast and
// true they drag, and how well they pick where to serve and dunk. Every draw
// comes from the autopilot's own seeded generator, so a seeded run replays
// exactly.

#include "engine/core/Random.hpp"
#include "engine/core/Ref.hpp"
#include "game/devtools/PlayerSkill.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/Listener.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Dunewave {
class DynamicJoystick;
}

namespace Engine {
class Runtime;
}
namespace Vond::Managers {
class MainManager;
}
namespace Vond::Managers::Events {
class EventManager;
}

namespace Vond::DevTools {

class Autopilot {
public:
    // Registers on the hub's bus, which must exist (the manager scene is loaded).
    Autopilot(Engine::Runtime& runtime, float skill, std::uint32_t seed);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Queues this frame's pointer events; call before every Runtime::Step.
    void BeforeFrame();

    // Object names of the buttons it taps between matches.
    static constexpr const char* kPlayButton = "PlayButton";
    static constexpr const char* kNextButton = "NextButton";
    static constexpr const char* kRetryButton = "RetryButton";
    // The ways home from the end panels, and the win panel's rewarded advert.
    static constexpr const char* kWinHomeButton = "WinMainMenuButton";
    static constexpr const char* kFailHomeButton = "FailMainMenuButton";
    static constexpr const char* kRewardedButton = "RewardedButton";
    // The win panel's way into the tournament ladder, and the ladder's way back.
    static constexpr const char* kTournamentButton = "TournamentButton";
    static constexpr const char* kTournamentBackButton = "TournamentBackButton";

    // Whole sessions: after a match it goes back to the main menu through the
    // end panel's "Main menu" (a win pays its coins there), pressing the
    // rewarded advert first when `rewarded` and looking at the tournament
    // ladder after a win (in and BACK out), and then PLAY again.
    void PlaySessions(bool rewarded);
    // With sessions: back home after a win, it opens the TEAM tab and buys the
    // cheapest upgrade the coins cover (as the labels show them), one per win,
    // then returns to the PLAY tab.
    void ShopAfterWins();

    // The tab buttons the shopping goes through.
    static constexpr const char* kTeamTabButton = "TabButtonTeam";
    static constexpr const char* kPlayTabButton = "TabButtonPlay";

    float Skill() const { return skill; }
    // What the autopilot did so far, for tools and tests.
    int StartTaps() const { return startTaps; }
    int UpgradesBought() const { return upgradesBought; }
    // Between a won match and the return to the PLAY tab with its purchase made.
    bool Shopping() const { return shopStep != ShopStep::None; }
    int ButtonTaps() const { return buttonTaps; }
    int ServesAimed() const { return servesAimed; }
    int DunksAimed() const { return dunksAimed; }
    // The court point the last serve or dunk drag aimed at, before the game's own error.
    glm::vec3 LastAim() const { return lastAim; }

private:
    // What the finger is doing; one finger does everything.
    enum class Task {
        Idle,  // no finger down
        Tap,   // tapping the start screen or a button, lifted on the next frame
        Steer, // holding the joystick
        Aim,   // a serve or dunk drag: down, slide, hold, lift
    };
    struct Drag {
        glm::vec2 From{0.0f};
        glm::vec2 To{0.0f};
        double StartAt = 0.0;  // unscaled s: finger goes down
        double SlideEnd = 0.0; // unscaled s: finger reaches `to`
        double LiftAt = 0.0;   // unscaled s: finger lifts
        bool Down = false;
    };

    void LevelLoaded();
    void LevelStart();
    void LevelSuccess();
    void LevelFail();
    void ServeReady();
    void DunkStart();
    void PlayerGroupBallContact(const Managers::Events::BallContactArgs* args);
    void EnemyBall();

    void Down(glm::vec2 at);
    void Move(glm::vec2 at);
    void Up();
    double Now() const;
    float Jittered(float seconds);
    glm::vec3 Blur(glm::vec3 point, float error);

    void TapToStart();
    // Taps the named button when it is up, can be pressed and nothing lies over
    // its centre; false when it cannot be tapped this frame.
    bool TapButton(const char* name);
    void TapBetweenMatches();
    void TapOnTheWayHome();
    // One step of the shopping at home; true while it still has a step to take.
    bool Shop();
    // The name of the buy button of the cheapest upgrade the coins cover, or none.
    const char* CheapestAffordableUpgrade() const;
    void RunDrag();
    void Steer();
    // Plans a drag for the serve (`dunk` false) or dunk indicator toward `aim`.
    bool PlanAim(glm::vec3 aim, bool dunk);
    glm::vec3 ChooseServeAim();
    // Metres from `point` to the nearer enemy on the court floor (far when there are none).
    float GapToEnemies(glm::vec3 point) const;
    glm::vec3 ChooseDunkAim();

    Engine::Runtime& runtime;
    Managers::Events::EventManager* bus = nullptr;
    std::vector<Managers::Events::ListenerHandle> listeners; // dropped with the pilot, or with the bus
    Engine::Random random;
    float skill;
    PlayerSkill profile;

    Task task = Task::Idle;
    bool fingerDown = false;
    glm::vec2 finger{0.0f};
    bool levelWaiting = false; // a level is loaded and has not started
    double nextTapAt = 0.0;
    enum class Ended { No, Won, Lost };
    Ended ended = Ended::No; // the match of the loaded level is over
    bool serveWanted = false;
    bool dunkWanted = false;
    double aimNotBefore = 0.0;
    Drag drag;

    // The ball the player's athlete is chasing (or not).
    bool ballKnown = false;
    glm::vec3 ballCircle{0.0f};
    bool ballEmpty = false;
    bool ballMine = false;
    double moveNotBefore = 0.0;
    double secondLookAt = 0.0; // the misread landing point is put right from then on
    glm::vec3 chaseOffset{0.0f};
    bool lastTouchByPartner = false;
    glm::vec2 steerOrigin{0.0f};
    glm::vec2 steerRadius{0.0f}; // half the ring's screen size, read when the drag began
    Engine::Ref<Dunewave::DynamicJoystick> stick;

    bool sessions = false;
    bool rewardedWanted = false;
    bool rewardedTapped = false; // this match's rewarded advert was asked for
    bool ladderOpened = false;   // this win's tournament ladder was opened
    bool ladderClosed = false;   // and left again by BACK
    // The shopping after a win, one step per tap.
    enum class ShopStep {
        None,     // not shopping (not asked to, no win, or done)
        OpenTeam, // tap the TEAM tab
        Buy,      // tap the cheapest affordable upgrade, if any
        Back,     // tap the PLAY tab
    };
    bool shopping = false;
    ShopStep shopStep = ShopStep::None;
    int upgradesBought = 0;

    int startTaps = 0;
    int buttonTaps = 0;
    int servesAimed = 0;
    int dunksAimed = 0;
    glm::vec3 lastAim{0.0f};
};

} // namespace Vond::DevTools

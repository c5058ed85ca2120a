#include "game/devtools/Autopilot.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/customisation/upgrades/UpgradeButton.hpp"
#include "game/devtools/detail/GroundDrag.hpp"
#include "game/devtools/detail/IndicatorReadings.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/EnemyManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>

using Vond::Dunewave::DynamicJoystick;

namespace Vond::DevTools {

using Managers::Events::BallContactArgs;
using Managers::Events::Listener;
using Vond::Dunewave::MatchClassesReferences;

namespace {

constexpr float kPartnerGoesFactor =
    0.75f;                             // the partner takes an enemy ball unless the player is clearly nearer
constexpr float kMinStick = 0.35f;     // stick length near the aimed point
constexpr float kHomeTolerance = 0.7f; // m from the home spot that counts as there
constexpr float kHomeStick = 0.6f;     // stick length when walking back home
constexpr double kHoldSeconds = 0.08;  // s the finger rests at the end before lifting
constexpr double kTapRetrySeconds = 1.0;    // s between start taps until the level starts
constexpr double kButtonRetrySeconds = 0.5; // s between taps on a button that has not answered
constexpr double kRewardWaitSeconds =
    0.8; // s after the rewarded press: the reward doubles 0.35 s after it lands
constexpr double kTabSlideSeconds = 0.6; // s for a tab's slide to settle before tapping on it
constexpr double kLookSeconds = 0.25;    // s spent looking at the court before aiming a serve

// Serves aim inside the lines with room for the aiming error; dunks inside their fixed bounds.
constexpr float kServeHalfWidth = 2.1f;
constexpr float kServeNear = 2.0f;
constexpr float kServeFar = 5.9f;
constexpr float kDunkHalfWidth = 2.45f;
constexpr float kDunkNear = 1.55f;
constexpr float kDunkFar = 3.85f;

MatchClassesReferences* Registry() {
    return MatchClassesReferences::Instance();
}

Vond::Dunewave::CharacterJoystickMoveController* PlayerAthlete(MatchClassesReferences& registry) {
    auto* team = registry.PlayerCharacterManager.Get();
    return team ? team->PlayerCharacter.Get() : nullptr;
}

Vond::Dunewave::PlayerPartnerController* Partner(MatchClassesReferences& registry) {
    auto* team = registry.PlayerCharacterManager.Get();
    return team ? team->PlayerPartnerController.Get() : nullptr;
}

Vond::Dunewave::ReactionCircle* Circle(MatchClassesReferences& registry) {
    auto* reactions = registry.BallReactionManager.Get();
    return reactions ? reactions->ReactionCircle.Get() : nullptr;
}

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace

Autopilot::Autopilot(Engine::Runtime& runtime, float skill, std::uint32_t seed)
    : runtime(runtime), random(seed), skill(std::clamp(skill, 0.0f, 1.0f)), profile(PlayerSkill::At(skill)) {
    Managers::MainManager* hub = Managers::MainManager::Instance();
    bus = hub->GetEventManager();
    listeners.push_back(bus->Listen(EventTypes::LevelLoaded, Listener::Of<&Autopilot::LevelLoaded>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelStart, Listener::Of<&Autopilot::LevelStart>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelSuccess, Listener::Of<&Autopilot::LevelSuccess>(this)));
    listeners.push_back(bus->Listen(EventTypes::LevelFail, Listener::Of<&Autopilot::LevelFail>(this)));
    listeners.push_back(
        bus->Listen(EventTypes::PlayerGoingToUseServiceReached, Listener::Of<&Autopilot::ServeReady>(this)));
    listeners.push_back(bus->Listen(EventTypes::DunkStart, Listener::Of<&Autopilot::DunkStart>(this)));
    listeners.push_back(bus->Listen(EventTypes::PlayerGroupBallContact,
                                    Listener::Of<&Autopilot::PlayerGroupBallContact>(this)));
    listeners.push_back(bus->Listen(EventTypes::EnemyBallContact, Listener::Of<&Autopilot::EnemyBall>(this)));
    listeners.push_back(
        bus->Listen(EventTypes::EnemyServicesBallContact, Listener::Of<&Autopilot::EnemyBall>(this)));
}

Autopilot::~Autopilot() = default;

double Autopilot::Now() const {
    return runtime.GetTime().UnscaledTimeD();
}

float Autopilot::Jittered(float seconds) {
    return seconds * random.Range(0.7f, 1.3f);
}

glm::vec3 Autopilot::Blur(glm::vec3 point, float error) {
    if (error <= 0.0f) {
        return point;
    }
    // Uniform in a disc of radius `error`.
    const float angle = random.Range(0.0f, 6.2831853f);
    const float radius = error * std::sqrt(random.Value());
    return {point.x + radius * std::cos(angle), point.y, point.z + radius * std::sin(angle)};
}

void Autopilot::PlaySessions(bool rewarded) {
    sessions = true;
    rewardedWanted = rewarded;
}

void Autopilot::ShopAfterWins() {
    shopping = true;
}

void Autopilot::LevelLoaded() {
    levelWaiting = true;
    shopStep = ShopStep::None;
    rewardedTapped = false;
    ladderOpened = ladderClosed = false;
    ended = Ended::No;
    nextTapAt = Now() + Jittered(profile.ReactionSeconds);
    serveWanted = dunkWanted = false;
    ballKnown = false;
    lastTouchByPartner = false;
    if (task == Task::Aim) {
        task = Task::Idle;
    }
}

void Autopilot::LevelStart() {
    levelWaiting = false;
}

void Autopilot::LevelSuccess() {
    if (ended == Ended::No) {
        ended = Ended::Won;
        nextTapAt = Now() + Jittered(profile.ReactionSeconds);
        if (shopping && sessions) {
            shopStep = ShopStep::OpenTeam;
        }
    }
}

void Autopilot::LevelFail() {
    if (ended == Ended::No) {
        ended = Ended::Lost;
        nextTapAt = Now() + Jittered(profile.ReactionSeconds);
    }
}

void Autopilot::ServeReady() {
    serveWanted = true;
    aimNotBefore = Now() + kLookSeconds + Jittered(profile.ReactionSeconds);
}

void Autopilot::DunkStart() {
    // The dunk runs in slow motion, so a person's reaction fits comfortably.
    dunkWanted = true;
    aimNotBefore = Now() + Jittered(profile.ReactionSeconds);
}

void Autopilot::PlayerGroupBallContact(const BallContactArgs* args) {
    const auto* who = args && args->Value ? args->Value->character : nullptr;
    lastTouchByPartner = who && who->CharacterType == Vond::Dunewave::CharacterType::PlayerPartner;
}

void Autopilot::EnemyBall() {
    lastTouchByPartner = false;
}

void Autopilot::Down(glm::vec2 at) {
    runtime.GetInput().PointerDown(at);
    fingerDown = true;
    finger = at;
}

void Autopilot::Move(glm::vec2 at) {
    if (fingerDown && at != finger) {
        runtime.GetInput().PointerMove(at);
        finger = at;
    }
}

void Autopilot::Up() {
    if (fingerDown) {
        runtime.GetInput().PointerUp(finger);
        fingerDown = false;
    }
    task = Task::Idle;
}

void Autopilot::BeforeFrame() {
    if (task == Task::Tap) {
        Up();
        return;
    }
    if (levelWaiting) {
        TapToStart();
        return;
    }
    if (ended != Ended::No || !Registry()) {
        TapBetweenMatches();
        return;
    }
    if (task == Task::Aim) {
        RunDrag();
        return;
    }
    if (serveWanted || dunkWanted) {
        // The indicators take a fresh touch only: let go of the stick first.
        if (fingerDown) {
            Up();
            return;
        }
        if (Now() < aimNotBefore) {
            return;
        }
        const bool dunk = dunkWanted;
        serveWanted = dunkWanted = false;
        const glm::vec3 aim = dunk ? ChooseDunkAim() : ChooseServeAim();
        if (PlanAim(aim, dunk)) {
            lastAim = aim;
            ++(dunk ? dunksAimed : servesAimed);
            task = Task::Aim;
            RunDrag();
        }
        return;
    }
    Steer();
}

void Autopilot::TapToStart() {
    if (Now() < nextTapAt) {
        return;
    }
    const Engine::Screen& screen = runtime.GetScreen();
    Up();
    Down({0.5f * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height)});
    task = Task::Tap;
    ++startTaps;
    nextTapAt = Now() + kTapRetrySeconds;
}

void Autopilot::TapBetweenMatches() {
    Up();
    if (Now() < nextTapAt) {
        return;
    }
    if (sessions) {
        TapOnTheWayHome();
        return;
    }
    // After a match its end panel; with no level loaded, the main menu.
    const char* button = ended == Ended::Won    ? kNextButton
                         : ended == Ended::Lost ? kRetryButton
                                                : kPlayButton;
    if (TapButton(button)) {
        nextTapAt = Now() + kButtonRetrySeconds;
    }
}

void Autopilot::TapOnTheWayHome() {
    if (ended == Ended::Won && rewardedWanted && !rewardedTapped && TapButton(kRewardedButton)) {
        rewardedTapped = true;
        nextTapAt = Now() + kRewardWaitSeconds; // a granted reward doubles the coins before they are paid
        return;
    }
    if (ended == Ended::Won && !ladderClosed) {
        // Until the ladder has faded in, its BACK is not the frontmost element: the tap waits for it.
        const bool tapped = ladderOpened ? TapButton(kTournamentBackButton) : TapButton(kTournamentButton);
        if (tapped) {
            (ladderOpened ? ladderClosed : ladderOpened) = true;
            nextTapAt = Now() + kButtonRetrySeconds;
        }
        return;
    }
    // The end panel's way home while it is up; once home, PLAY.
    const char* home = ended == Ended::Won    ? kWinHomeButton
                       : ended == Ended::Lost ? kFailHomeButton
                                              : nullptr;
    if (home && TapButton(home)) {
        nextTapAt = Now() + kButtonRetrySeconds;
        return;
    }
    if (Shop()) {
        return;
    }
    if (TapButton(kPlayButton)) {
        nextTapAt = Now() + kButtonRetrySeconds;
    }
}

bool Autopilot::Shop() {
    switch (shopStep) {
    case ShopStep::None:
        return false;
    case ShopStep::OpenTeam:
        // Only the menu has the tab bar: while the end panel is still up this waits.
        if (TapButton(kTeamTabButton)) {
            shopStep = ShopStep::Buy;
            nextTapAt = Now() + kTabSlideSeconds;
        }
        return true;
    case ShopStep::Buy:
        if (const char* buy = CheapestAffordableUpgrade()) {
            if (!TapButton(buy)) {
                nextTapAt = Now() + kButtonRetrySeconds;
                return true;
            }
            ++upgradesBought;
            nextTapAt = Now() + Jittered(profile.ReactionSeconds);
        }
        shopStep = ShopStep::Back;
        return true;
    case ShopStep::Back:
        if (TapButton(kPlayTabButton)) {
            shopStep = ShopStep::None;
            nextTapAt = Now() + kTabSlideSeconds;
        }
        return true;
    }
    return false;
}

const char* Autopilot::CheapestAffordableUpgrade() const {
    // What a player reads: the coins in the top bar and each card's price.
    Engine::Object* goldObject = runtime.FindObject("GoldAmount");
    const auto* gold = goldObject ? goldObject->GetComponent<Engine::Ui::Text>() : nullptr;
    if (!gold) {
        return nullptr;
    }
    const long long coins = std::atoll(gold->text.c_str());
    const char* cheapest = nullptr;
    long long best = 0;
    for (const Customisation::UpgradeButton* card : runtime.FindAll<Customisation::UpgradeButton>()) {
        const Engine::Ui::Button* button = card->Button.Get();
        const Engine::Ui::Text* price = card->Price.Get();
        if (!button || !button->IsInteractable() || !price || !price->Owner().ActiveInHierarchy()) {
            continue; // at its last level
        }
        const long long cost = std::atoll(price->text.c_str());
        if (cost <= coins && (!cheapest || cost < best)) {
            cheapest = button->Owner().Name().c_str();
            best = cost;
        }
    }
    return cheapest;
}

bool Autopilot::TapButton(const char* name) {
    Engine::Object* object = runtime.FindObject(name);
    auto* button = object ? object->GetComponent<Engine::Ui::Button>() : nullptr;
    auto* rect = object ? object->GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!button || !rect || !object->ActiveInHierarchy() || !button->IsInteractable()) {
        return false;
    }
    const glm::vec2 centre = rect->ScreenRect().Center();
    if (!runtime.Get<Engine::Ui::UiSystem>().IsFrontmostAt(*object, centre)) {
        return false; // still fading in, or something lies over it
    }
    Down(centre);
    task = Task::Tap;
    ++buttonTaps;
    return true;
}

void Autopilot::RunDrag() {
    const double now = Now();
    if (!drag.Down) {
        if (now < drag.StartAt) {
            return;
        }
        Down(drag.From);
        drag.Down = true;
        return;
    }
    if (now >= drag.LiftAt) {
        Move(drag.To);
        Up();
        return;
    }
    const double span = std::max(drag.SlideEnd - drag.StartAt, 1e-6);
    const float t = static_cast<float>(std::clamp((now - drag.StartAt) / span, 0.0, 1.0));
    Move(drag.From + (drag.To - drag.From) * t);
}

bool Autopilot::PlanAim(glm::vec3 aim, bool dunk) {
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    MatchClassesReferences* registry = Registry();
    auto* athlete = registry ? PlayerAthlete(*registry) : nullptr;
    if (!camera || !athlete) {
        return false;
    }
    const Engine::Screen& screen = runtime.GetScreen();
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // Start low on the screen, where the sand is nearest, so that long aims
    // need the least drag past the horizon.
    glm::vec2 from = size * glm::vec2(0.5f, 0.12f);
    if (!detail::GroundUnder(*camera, from)) {
        const glm::vec3 seen = camera->WorldToScreenPoint(athlete->Owner().Position());
        from = glm::clamp(glm::vec2(seen.x, seen.y), size * 0.1f, size * 0.9f);
    }
    const detail::IndicatorReading reading =
        dunk ? detail::ReadDunkIndicator(*registry) : detail::ReadServeIndicator(*registry);
    const float metres = glm::length(glm::vec2(aim.x, aim.z));
    const float pixels = detail::DragPixelsFor(metres, reading.ShotDistanceMultiplier, size.y);
    const std::optional<glm::vec2> to = detail::DragEnd(*camera, from, aim, pixels);
    if (!to) {
        return false;
    }
    const double now = Now();
    drag.From = from;
    drag.To = *to;
    drag.StartAt = now;
    drag.SlideEnd = now + Jittered(profile.DragSeconds);
    drag.LiftAt = drag.SlideEnd + kHoldSeconds;
    drag.Down = false;
    return true;
}

float Autopilot::GapToEnemies(glm::vec3 point) const {
    MatchClassesReferences* registry = Registry();
    auto* enemies = registry ? registry->EnemyManager.Get() : nullptr;
    float nearest = 1e9f;
    if (enemies) {
        for (auto* enemy : {enemies->EnemyCharacter1.Get(), enemies->EnemyCharacter2.Get()}) {
            if (enemy) {
                nearest = std::min(nearest, Flat(point, enemy->Owner().Position()));
            }
        }
    }
    return nearest;
}

glm::vec3 Autopilot::ChooseServeAim() {
    // Inside the lines with room for the aiming error; a practised server
    // weighs a few spots and sends it where the receivers are not.
    auto candidate = [&] {
        return glm::vec3(random.Range(-kServeHalfWidth, kServeHalfWidth), 0.0f,
                         random.Range(kServeNear, kServeFar));
    };
    glm::vec3 best = candidate();
    for (int i = 1; i < profile.ServeLooks; ++i) {
        const glm::vec3 other = candidate();
        if (GapToEnemies(other) > GapToEnemies(best)) {
            best = other;
        }
    }
    return Blur(best, profile.AimErrorMetres);
}

glm::vec3 Autopilot::ChooseDunkAim() {
    // A novice dunks about where the athlete faces, straight over the net; a
    // sharp player looks across the whole open court and puts it where
    // neither enemy stands.
    MatchClassesReferences* registry = Registry();
    auto* athlete = registry ? PlayerAthlete(*registry) : nullptr;
    const float facing = athlete ? athlete->Owner().Position().x : 0.0f;
    glm::vec3 best(std::clamp(facing + random.Range(-1.0f, 1.0f), -kDunkHalfWidth, kDunkHalfWidth), 0.0f,
                   random.Range(kDunkNear, kDunkFar));
    for (int i = 1; i < profile.DunkLooks; ++i) {
        const glm::vec3 other(random.Range(-kDunkHalfWidth, kDunkHalfWidth), 0.0f,
                              random.Range(kDunkNear, kDunkFar));
        if (GapToEnemies(other) > GapToEnemies(best)) {
            best = other;
        }
    }
    return Blur(best, 0.8f * profile.AimErrorMetres);
}

void Autopilot::Steer() {
    MatchClassesReferences* registry = Registry();
    auto* athlete = PlayerAthlete(*registry);
    auto* partner = Partner(*registry);
    auto* circle = Circle(*registry);
    if (!stick) {
        stick.Reset(runtime.FindFirst<DynamicJoystick>()); // the game panel's; found again after a reload
    }
    if (!athlete || !circle || !stick || !stick->Background ||
        athlete->MoveControllerStatus != Vond::Dunewave::MoveControllerStatus::Active) {
        if (task == Task::Steer) {
            Up();
        }
        return;
    }
    const glm::vec3 me = athlete->Owner().Position();
    const glm::vec3 ring = circle->Owner().Position();
    const bool open = circle->Owner().ActiveInHierarchy() && circle->Empty && circle->PlayerReactActive;

    // A new ball: the circle moved, or it was claimed and is open again.
    if (open && (!ballKnown || !ballEmpty || Flat(ring, ballCircle) > 0.01f)) {
        ballKnown = true;
        ballCircle = ring;
        moveNotBefore = Now() + Jittered(profile.ReactionSeconds);
        secondLookAt = moveNotBefore + Jittered(profile.SecondLookSeconds);
        chaseOffset = Blur(glm::vec3(0.0f), profile.MisreadMetres);
        // A pass from the partner is the player's; an enemy ball is the
        // partner's unless the player is clearly nearer.
        const float toMe = Engine::Math::Distance(ring, me);
        const float toPartner = partner ? Engine::Math::Distance(ring, partner->Owner().Position()) : 1e9f;
        ballMine = lastTouchByPartner || !(kPartnerGoesFactor * toPartner < toMe);
    }
    ballEmpty = open;

    glm::vec3 goal;
    float length = 1.0f;
    if (open && ballMine) {
        if (Now() < moveNotBefore) {
            return;
        }
        if (Now() >= secondLookAt) {
            chaseOffset = glm::vec3(0.0f);
        }
        goal = ring + chaseOffset;
        const float left = Flat(goal, me);
        length = std::clamp(left / profile.EaseOffMetres, kMinStick, 1.0f);
    } else {
        // Between balls, hold the back of the half on the side the partner leaves free.
        const float side = partner && partner->Owner().Position().x > 0.0f ? -1.3f : 1.3f;
        goal = glm::vec3(side, 0.0f, -3.6f);
        if (Flat(goal, me) < kHomeTolerance) {
            if (task == Task::Steer) {
                Up();
            }
            return;
        }
        length = kHomeStick;
    }
    glm::vec2 direction(goal.x - me.x, goal.z - me.z);
    const float distance = glm::length(direction);
    if (distance < 1e-4f) {
        return;
    }
    direction /= distance;

    // Stick x drives world x and stick y drives world z, so the drag needs no camera.
    if (task != Task::Steer) {
        Up();
        // Down on the ring at rest: the ring jumps to the finger, so the stick starts centred.
        // The ring keeps its size while the finger is down, so it is read once per drag.
        const Engine::Ui::Rect ringRect = stick->Background->ScreenRect();
        steerOrigin = ringRect.Center();
        steerRadius = ringRect.size * 0.5f;
        Down(steerOrigin);
        task = Task::Steer;
        return;
    }
    Move(steerOrigin + direction * steerRadius * length);
}

} // namespace Vond::DevTools

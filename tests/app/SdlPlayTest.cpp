// The real game (the manager scene, the menus, the real match) on the real SDL
// back end, in a window on SDL's off-screen driver, played only through SDL's
// own event queue the way a keyboard, a mouse and a game pad fill it:
// SDL_PushEvent for keys and clicks, a virtual joystick for the pad. Each case
// checks what the player would see happen in the game.

#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/devtools/Autopilot.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/VondToggle.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

using Vond::EventTypeName;
using Vond::EventTypes;

using Vond::Managers::Menu::VondToggle;

namespace {

namespace fs = std::filesystem;
using Vond::Managers::MainManager;

constexpr double kFrame = 1.0 / 60.0;

// One launch of the game: a runtime on the save folder and an SDL window, booted as the binary boots.
class SdlPlay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_'); // a case of the table: "Plays.../W"
        data = fs::temp_directory_path() / ("dunewave-sdl-play-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(data);
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const Vond::Managers::Events::EventArgs*) {
                raised.emplace_back(EventTypeName(type));
            });
    }
    void TearDown() override {
        Close();
        Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr);
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }

    void Launch(std::uint32_t seed, bool straightIntoTheLevel) {
        runtime = std::make_unique<Engine::Runtime>(seed);
        runtime->Get<Engine::PrefsStore>().Open(data);
        Engine::SdlPlatformOptions options;
        // Small and drawn straight into the window: software GL then takes about 8 ms a frame in a
        // debug build, and the interface scales with the screen. The render tests cover multisampling.
        options.windowWidth = 180;
        options.windowHeight = 320;
        options.msaaSamples = 0;
        options.audio = false; // the test listens to nothing; a missing device would only warn
        platform = std::make_unique<Engine::SdlPlatform>(options);
        ASSERT_TRUE(platform->Ok()) << platform->Error();
        Vond::Content::RegisterGameScenes(runtime->Scenes());
        runtime->Scenes().LoadSceneNow("ManagerScene");
        if (straightIntoTheLevel) {
            Vond::Content::StartLevelSkippingMenu(runtime->Scenes());
        }
    }
    // As the binary ends: the loop has stopped, the runtime quits, the window closes.
    void Close() {
        if (pad) {
            SDL_JoystickClose(pad);
            SDL_JoystickDetachVirtual(padIndex);
            pad = nullptr;
        }
        if (runtime) {
            runtime->Quit();
        }
        platform.reset();
        runtime.reset();
    }

    // One frame of the binary's loop; false once SDL has asked to quit.
    bool Frame() {
        if (!platform->PumpEvents(*runtime)) {
            return false;
        }
        runtime->Step(kFrame);
        platform->Present(*runtime);
        return true;
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) {
            ASSERT_TRUE(Frame());
        }
    }
    // Frames until `done` holds, at most `limit` game seconds; false when it never did.
    bool Until(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) {
                return true;
            }
            if (!Frame()) {
                return false;
            }
        }
        return done();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), event));
    }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        Push(e);
    }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        ASSERT_TRUE(Frame());
        Key(key, false);
        ASSERT_TRUE(Frame());
    }
    // A left click at a point of the screen in the game's pixels (origin bottom-left), given to SDL in
    // window points (origin top-left) as the mouse reports it.
    void Click(glm::vec2 pixel) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
        const Engine::Screen& screen = runtime->GetScreen();
        const int x = static_cast<int>(pixel.x * static_cast<float>(w) / static_cast<float>(screen.width));
        const int y = static_cast<int>((static_cast<float>(screen.height) - pixel.y) * static_cast<float>(h) /
                                       static_cast<float>(screen.height));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            Push(e);
            ASSERT_TRUE(Frame());
        }
    }
    void Click(Engine::Object& element) {
        Click(Engine::Ui::RectTransform::Of(element).ScreenRect().Center());
    }

    // A game pad, plugged in the way SDL reports a real one; the platform opens it on the next frame.
    void PlugInPad() {
        padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(padIndex, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(padIndex);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        ASSERT_TRUE(Frame());
    }

    Engine::Object* InScene(const char* scene, const char* name) {
        Engine::Scene* s = runtime->Scenes().GetSceneByName(scene);
        return s ? s->Find(name) : nullptr;
    }
    Vond::Managers::Menu::SettingsPanel& Settings() {
        return *MainManager::Instance()->GetMenuManager()->GetSettingsPanel();
    }

    // Into the match as a player gets there: the level loads, the loading circle opens, a click on the
    // start screen starts it.
    void StartTheMatch() {
        ASSERT_TRUE(Until([&] { return Count("LevelLoaded") > 0; }, 10.0));
        Seconds(1.5);
        Click(glm::vec2(runtime->GetScreen().width * 0.5f, runtime->GetScreen().height * 0.5f));
        ASSERT_TRUE(Until([&] { return Count("LevelStart") > 0; }, 1.0)) << "a click starts the level";
    }

    fs::path data;
    std::vector<std::string> raised;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::SdlPlatform> platform;
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
};

// What a case does through SDL, and what the game must show for it.
enum class Act { HoldKey, HoldPadStick, TapKeyTwice, PressPadStartTwice, HoldKeyAtServe };
enum class Effect { Steers, PausesAndResumes, FullScreenAndBack, AimsAndServes };

struct Case {
    const char* name;
    Act act;
    SDL_Keycode key;             // HoldKey, TapKeyTwice, HoldKeyAtServe
    SDL_GameControllerAxis axis; // HoldPadStick, at full deflection `value`
    Sint16 value;
    Effect effect;
    glm::vec2 direction; // Steers: on the screen, y up
};

constexpr Sint16 kFull = 32767;

const Case kCases[] = {
    {"W", Act::HoldKey, SDLK_w, {}, 0, Effect::Steers, {0.0f, 1.0f}},
    {"Up", Act::HoldKey, SDLK_UP, {}, 0, Effect::Steers, {0.0f, 1.0f}},
    {"Down", Act::HoldKey, SDLK_DOWN, {}, 0, Effect::Steers, {0.0f, -1.0f}},
    {"Left", Act::HoldKey, SDLK_LEFT, {}, 0, Effect::Steers, {-1.0f, 0.0f}},
    {"Right", Act::HoldKey, SDLK_RIGHT, {}, 0, Effect::Steers, {1.0f, 0.0f}},
    {"PadStickRight", Act::HoldPadStick, {}, SDL_CONTROLLER_AXIS_LEFTX, kFull, Effect::Steers, {1.0f, 0.0f}},
    {"PadStickUp", Act::HoldPadStick, {}, SDL_CONTROLLER_AXIS_LEFTY, -kFull, Effect::Steers, {0.0f, 1.0f}},
    {"Escape", Act::TapKeyTwice, SDLK_ESCAPE, {}, 0, Effect::PausesAndResumes, {}},
    {"PadStart", Act::PressPadStartTwice, {}, {}, 0, Effect::PausesAndResumes, {}},
    {"F11", Act::TapKeyTwice, SDLK_F11, {}, 0, Effect::FullScreenAndBack, {}},
    {"Space", Act::HoldKeyAtServe, SDLK_SPACE, {}, 0, Effect::AimsAndServes, {}},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SdlPlayCase : public SdlPlay, public ::testing::WithParamInterface<Case> {};

// Seed 21: the player's side (the autopilot at skill 0.9) wins the first rally, about 10 s into the match.
TEST_P(SdlPlayCase, PlaysTheMatchAsThePlayerSees) {
    const Case& c = GetParam();
    Launch(21, true);
    if (HasFatalFailure()) {
        return;
    }
    if (c.act == Act::HoldPadStick || c.act == Act::PressPadStartTwice) {
        PlugInPad();
    }
    if (c.act == Act::HoldKeyAtServe) {
        // The player's side serves once it has won a point: the autopilot plays, by pointer only,
        // until the player's athlete stands ready to serve, and hands over before it aims.
        auto autopilot = std::make_unique<Vond::DevTools::Autopilot>(*runtime, 0.9f, 4);
        const bool ready = Until(
            [&] {
                if (Count("PlayerGoingToUseServiceReached") > 0) {
                    return true;
                }
                autopilot->BeforeFrame();
                return false;
            },
            120.0);
        autopilot.reset();
        ASSERT_TRUE(ready) << "the player's side never got a serve";
        ASSERT_FALSE(runtime->GetInput().PointerHeld()) << "the autopilot's finger is still down";
    } else {
        StartTheMatch();
    }
    if (HasFatalFailure()) {
        return;
    }

    switch (c.effect) {
    case Effect::Steers: {
        Engine::Object* athlete = InScene("DeveloperTavik", "PlayerCharacter");
        ASSERT_NE(athlete, nullptr);
        const glm::vec3 from = athlete->Position();
        if (c.act == Act::HoldKey) {
            Key(c.key, true);
        } else {
            ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad, c.axis, c.value), 0) << SDL_GetError();
        }
        Seconds(0.6);
        if (c.act == Act::HoldKey) {
            Key(c.key, false);
        } else {
            ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad, c.axis, 0), 0) << SDL_GetError();
        }
        ASSERT_TRUE(Frame());
        // Both ends seen through the same camera, so only the athlete's own move counts.
        const Engine::Camera* camera = Engine::Camera::Main(*runtime);
        ASSERT_NE(camera, nullptr);
        const glm::vec2 moved = glm::vec2(camera->WorldToScreenPoint(athlete->Position())) -
                                glm::vec2(camera->WorldToScreenPoint(from));
        const float pixels = glm::length(moved);
        EXPECT_GT(pixels, runtime->GetScreen().height * 0.02f) << "the athlete hardly moved";
        if (pixels > 0.0f) {
            EXPECT_GT(glm::dot(moved / pixels, c.direction), 0.8f)
                << "moved " << moved.x << ", " << moved.y << " pixels on the screen";
        }
        break;
    }
    case Effect::PausesAndResumes: {
        const auto press = [&] {
            if (c.act == Act::TapKeyTwice) {
                Tap(c.key);
            } else {
                ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1), 0);
                ASSERT_TRUE(Frame());
                ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0), 0);
                ASSERT_TRUE(Frame());
            }
        };
        ASSERT_FALSE(Settings().IsShown());
        press();
        Seconds(0.5);
        EXPECT_TRUE(Settings().IsShown()) << "the pause panel opened";
        EXPECT_EQ(runtime->GetTime().TimeScale(), 0.0f) << "the match stands still";
        EXPECT_EQ(Count("OnPause"), 1);
        press();
        Seconds(0.5);
        EXPECT_FALSE(Settings().IsShown());
        EXPECT_EQ(runtime->GetTime().TimeScale(), 1.0f) << "the match plays on";
        EXPECT_EQ(Count("OnResume"), 1);
        break;
    }
    case Effect::FullScreenAndBack: {
        SDL_DisplayMode display{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
        const int windowedWidth = runtime->GetScreen().width;
        ASSERT_FALSE(platform->Fullscreen());
        Tap(c.key);
        EXPECT_TRUE(platform->Fullscreen());
        EXPECT_EQ(runtime->GetScreen().width, display.w) << "the game draws on the whole display";
        EXPECT_EQ(runtime->GetScreen().height, display.h);
        EXPECT_NE(display.w, windowedWidth) << "the display must differ from the window to tell";
        Tap(c.key);
        EXPECT_FALSE(platform->Fullscreen());
        break;
    }
    case Effect::AimsAndServes: {
        const auto* serves = runtime->FindFirst<Vond::Dunewave::ServeManager>();
        const auto* aim = runtime->FindFirst<Vond::Dunewave::ServeIndicatorController>();
        ASSERT_NE(serves, nullptr);
        ASSERT_NE(aim, nullptr);
        ASSERT_TRUE(Until(
            [&] { return serves->CurrentPhase() == Vond::Dunewave::ServeManager::Phase::AwaitingAim; }, 3.0));
        Seconds(0.5);
        Key(c.key, true);
        Seconds(0.5);
        EXPECT_TRUE(aim->IsHeld()) << "Space held aims the serve";
        EXPECT_EQ(serves->CurrentPhase(), Vond::Dunewave::ServeManager::Phase::AwaitingAim)
            << "a held aim does not serve yet";
        EXPECT_EQ(Count("PlayerServicesStart"), 0);
        Key(c.key, false);
        EXPECT_TRUE(Until([&] { return Count("PlayerServicesBallContact") > 0; }, 3.0))
            << "releasing Space serves";
        EXPECT_EQ(Count("PlayerServicesStart"), 1);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Input, SdlPlayCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(SdlPlay, TheMusicSwitchClickedOffIsStillOffAfterARelaunch) {
    const auto openSettings = [&] {
        ASSERT_TRUE(Until([&] { return InScene("GameMainMenu", "SettingsButton") != nullptr; }, 5.0));
        Seconds(1.0);
        Click(*InScene("GameMainMenu", "SettingsButton"));
        Seconds(0.5);
        ASSERT_TRUE(Settings().IsShown()) << "the main menu's settings button opens the panel";
    };
    Launch(8, false);
    openSettings();
    if (HasFatalFailure()) {
        return;
    }
    VondToggle* music = Settings().MusicToggle.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->Value) << "music is on in a fresh save";
    Click(music->Owner());
    Seconds(0.5);
    EXPECT_FALSE(music->Value);
    // Closing the window ends the loop, as it ends the binary's.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Frame());
    Close();

    Launch(9, false);
    openSettings();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_FALSE(Settings().MusicToggle->Value) << "the switch shows the saved setting";
    EXPECT_FALSE(MainManager::Instance()->GetSettingsManager()->Music());
}

} // namespace

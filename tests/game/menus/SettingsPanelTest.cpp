// The settings panel as a player reaches it, over the real match started by a
// tap: Escape or the pause button, the switches clicked, restart and home. The
// pause's speed rules in a dunk are tested with the tiny match and the dunk's
// events raised directly, since no scripted player can time a dunk to a frame.

#include "PlayFixture.hpp"

#include "content/menus/MainMenuScene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/VondToggle.hpp"

#include <filesystem>
#include <unistd.h>

using Vond::EventTypeName;
using Vond::EventTypes;
using Vond::Managers::Menu::VondToggle;

namespace MenusTest {

using Vond::Managers::Events::EventRunner;

inline VondToggle& SwitchIn(MenuFixture& f, const char* row) {
    return *f.Get(row).GetComponentInChildren<VondToggle>(true);
}

struct SettingsFlow : PlayFixture {
    VondToggle& Switch(const char* row) { return SwitchIn(*this, row); }
};

// The level with the real dunk manager in it (the tiny match has none), so the
// slow motion is the game's own and ends with the level like the game's.
struct PauseInADunk : MenuFixture {
    void Raise(EventTypes type) { Hub().GetEventManager()->InvokeEvent(type); }
    Vond::Dunewave::DunkManager* dunks = nullptr;
    bool booted = false;
    // Into a fresh level, from the main menu after the first time.
    void EnterMatch() {
        if (!booted) {
            Boot();
            booted = true;
        }
        EnterLevel();
        Engine::Scene* match = runtime.Scenes().GetSceneByName("DeveloperTavik");
        ASSERT_NE(match, nullptr);
        dunks = &match->CreateObject("DunkManager").AddComponent<Vond::Dunewave::DunkManager>();
        dunks->Initialize();
        // The stand-in match has no start screen: the frame's touch control takes the tap.
        const int starts = CountPrefix("LevelStart");
        Tap(Centre());
        ASSERT_EQ(CountPrefix("LevelStart"), starts + 1);
    }
    void Pause() {
        Key(Engine::Key::Escape);
        Seconds(0.4);
        ASSERT_EQ(TimeScale(), 0.0f);
    }
};

TEST_F(SettingsFlow, EscapePausesTheMatchAndTheSwitchesStillWorkWhilePaused) {
    BootIntoLevel();
    TapToStart();
    auto& settings = *Menus().GetSettingsPanel();

    Key(Engine::Key::Escape);
    EXPECT_EQ(Count("OnPause"), 1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 0.0f) << "stopped within 0.3 s";
    EXPECT_TRUE(settings.IsShown());
    EXPECT_TRUE(Get("MatchButtons").ActiveSelf());

    Click(Switch("Sound").Owner());
    Click(Switch("Vibration").Owner());
    EXPECT_EQ(Store().GetInt("SoundFxState", -1), 0);
    EXPECT_EQ(Store().GetInt("MusicState", 1), 1);
    EXPECT_EQ(Store().GetInt("VibrationState", -1), 0);
    EXPECT_EQ(Count("VibrationChange value=false"), 1);
    Engine::Object& knob = Switch("Sound").Icon->Owner();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Engine::Ui::RectTransform::Of(knob).anchoredPosition.x, Switch("Sound").DisablePosition.x)
        << "the knob slides on real time";

    Key(Engine::Key::Escape);
    EXPECT_EQ(Count("OnResume"), 1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(settings.Owner().ActiveSelf());
}

// The panel's rule: its switches show what the store holds when it is built.
TEST_F(SettingsFlow, TheSwitchesStartFromTheSavedSettings) {
    Store().SetInt("MusicState", 0);
    Boot();
    auto& settings = *Menus().GetSettingsPanel();
    EXPECT_TRUE(settings.SoundToggle->Value);
    EXPECT_FALSE(settings.MusicToggle->Value);
    EXPECT_TRUE(settings.VibToggle->Value);
}

TEST_F(SettingsFlow, RestartRaisesItsClickThenTheLoadingCircleAndLeavesTheGameRunning) {
    BootIntoLevel();
    TapToStart();
    Click("SettingsButton"); // the game panel's pause button
    Seconds(0.4);
    ASSERT_FLOAT_EQ(runtime.GetTime().TimeScale(), 0.0f);
    const std::size_t before = raised.size();
    Click("RestartButton");
    std::vector<std::string> after(raised.begin() + static_cast<std::ptrdiff_t>(before), raised.end());
    const auto click = std::find(after.begin(), after.end(), "OnRestartClick");
    const auto load = std::find(after.begin(), after.end(), "LoadSceneStart value=false");
    ASSERT_NE(click, after.end());
    ASSERT_NE(load, after.end());
    EXPECT_LT(click, load);
    Seconds(0.6);
    EXPECT_EQ(Count("LevelRestart"), 1);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    Seconds(1.5);
    EXPECT_TRUE(Shown(&Game()));
    EXPECT_FALSE(Menus().GetSettingsPanel()->Owner().ActiveSelf());
    TapToStart(); // the rebuilt level waits for its own tap
}

TEST_F(SettingsFlow, HomeGoesBackToTheMenuAtFullSpeed) {
    BootIntoLevel();
    TapToStart();
    Key(Engine::Key::Escape);
    Seconds(0.4);
    Click("HomeButton");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(Loaded("GameMainMenu"));
    EXPECT_FALSE(Loaded("DeveloperTavik"));
    EXPECT_FALSE(Shown(&Game()));
}

TEST_F(SettingsFlow, FromTheMainMenuOnlyTheSwitchesAndNoRestart) {
    Boot();
    Click("SettingsButton"); // the menu's top bar: the game panel's is hidden
    Seconds(0.4);
    EXPECT_TRUE(Menus().GetSettingsPanel()->IsShown());
    EXPECT_FALSE(Get("MatchButtons").ActiveSelf());
    Click("ResumeButton");
    Seconds(0.4);
    EXPECT_FALSE(Menus().GetSettingsPanel()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Count("LoadSceneStart value=false"), 0);
}

// The card holds what it shows: in the menu it ends a margin below CONTINUE
// (no empty bottom third) and stays below the game's title; in a match it
// grows to hold the restart and home buttons too.
TEST_F(SettingsFlow, TheCardFitsWhatItHoldsAndClearsTheTitle) {
    Boot();
    Click("SettingsButton");
    Seconds(0.4);
    const auto rect = [&](const char* name) { return Engine::Ui::RectTransform::Of(Get(name)).ScreenRect(); };
    const float height = static_cast<float>(runtime.GetScreen().height);
    Engine::Ui::RectTransform* card = Menus().GetSettingsPanel()->Card.Get();
    ASSERT_NE(card, nullptr);
    const Engine::Ui::Rect menuCard = card->ScreenRect();
    const Engine::Ui::Rect resume = rect("ResumeButton");
    EXPECT_GE(resume.min.y, menuCard.min.y);
    EXPECT_LT(resume.min.y - menuCard.min.y, 0.08f * height) << "empty space under CONTINUE";
    Engine::Object* title = runtime.Scenes().GetSceneByName(Vond::Content::kMainMenuSceneName)->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(menuCard.Max().y, Engine::Ui::RectTransform::Of(*title).ScreenRect().min.y) << "over the title";
    Click("ResumeButton");
    Seconds(0.4);

    EnterLevel();
    Key(Engine::Key::Escape);
    Seconds(0.4);
    const Engine::Ui::Rect matchCard = card->ScreenRect();
    EXPECT_GE(rect("HomeButton").min.y, matchCard.min.y);
    EXPECT_LT(rect("HomeButton").min.y - matchCard.min.y, 0.08f * height);
    EXPECT_FLOAT_EQ(matchCard.Max().y, menuCard.Max().y) << "the card hangs from the same top edge";
}

TEST_F(SettingsFlow, NoPauseOverAFinishedMatch) {
    BootIntoLevel();
    LoseFromTheStartScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Escape on the frame after the last point, and the pause button's spot.
    Key(Engine::Key::Escape);
    Click(Get("SettingsButton"));
    Seconds(0.4);
    EXPECT_FALSE(Menus().GetSettingsPanel()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Count("OnPause"), 0);
}

// One start of the game on a save folder, booted to the main menu.
struct Launch : MenuFixture {
    bool opened = false;
    explicit Launch(const std::filesystem::path& folder) {
        opened = Store().Open(folder);
        SetUp();
        Boot();
    }
    ~Launch() override { TearDown(); }
    void TestBody() override {}
};

// Each switch clicked off in the main menu's settings is off when the game is
// started again on the same save folder: the switch, its knob and the setting.
TEST(SettingsRelaunch, EachSwitchClickedOffIsOffAfterARelaunch) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dunewave-switches-" + std::to_string(::getpid()));
    struct Case {
        const char* row;
        const char* key;
    };
    for (const Case c :
         {Case{"Sound", "SoundFxState"}, Case{"Music", "MusicState"}, Case{"Vibration", "VibrationState"}}) {
        SCOPED_TRACE(c.row);
        std::filesystem::remove_all(dir);
        {
            Launch game(dir);
            ASSERT_TRUE(game.opened);
            game.Click("SettingsButton");
            game.Seconds(0.4);
            game.Click(SwitchIn(game, c.row).Owner());
            game.Click("ResumeButton");
            game.Seconds(0.4);
        }
        Launch game(dir);
        ASSERT_TRUE(game.opened);
        EXPECT_EQ(game.Store().GetInt(c.key, -1), 0);
        auto& settings = *game.Menus().GetSettingsPanel();
        auto& manager = *game.Hub().GetSettingsManager();
        const bool sound = std::string(c.row) != "Sound";
        const bool music = std::string(c.row) != "Music";
        const bool vibration = std::string(c.row) != "Vibration";
        EXPECT_EQ(settings.SoundToggle->Value, sound);
        EXPECT_EQ(settings.MusicToggle->Value, music);
        EXPECT_EQ(settings.VibToggle->Value, vibration);
        EXPECT_EQ(manager.SoundFx(), sound);
        EXPECT_EQ(manager.Music(), music);
        EXPECT_EQ(manager.VibOn(), vibration);
        VondToggle& off = SwitchIn(game, c.row);
        EXPECT_EQ(Engine::Ui::RectTransform::Of(off.Icon->Owner()).anchoredPosition, off.DisablePosition)
            << "the knob shows the saved side";
    }
    std::filesystem::remove_all(dir);
}

// The pause comes back to the speed it stopped: a dunk's slow motion stays
// slow, normal play runs at full speed.
TEST_F(PauseInADunk, ResumeKeepsTheSpeedThePauseStopped) {
    for (bool inDunk : {false, true}) {
        SCOPED_TRACE(inDunk ? "in a dunk" : "normal play");
        EnterMatch();
        if (inDunk) {
            Raise(EventTypes::DunkJump);
        }
        const float speed = inDunk ? Vond::Dunewave::DunkManager::kSlowMotion : 1.0f;
        ASSERT_FLOAT_EQ(TimeScale(), speed);
        Pause();
        Key(Engine::Key::Escape);
        Seconds(0.4);
        EXPECT_FLOAT_EQ(TimeScale(), speed);
        EXPECT_EQ(Count("OnResume"), 1);
        Menus().ReturnToMainMenu();
        Seconds(0.5);
        raised.clear();
    }
}

// The dunk's end brings the game back to full speed by its own rule, also when
// it comes while the game is paused: by the aim's release (a key let go under
// the panel) once stopped, or by the strike while the game is still easing to
// a stop. The panel keeps the game stopped; the resume goes to full speed.
TEST_F(PauseInADunk, ADunkThatEndsWhilePausedResumesAtFullSpeed) {
    struct Case {
        EventTypes end;
        double after; // real s after the pause began
    };
    for (Case c : {Case{EventTypes::DunkDrawEnd, 0.4}, Case{EventTypes::DunkStop, 0.1}}) {
        SCOPED_TRACE(EventTypeName(c.end));
        EnterMatch();
        Raise(EventTypes::DunkJump);
        Key(Engine::Key::Escape);
        Seconds(c.after);
        Raise(c.end);
        Seconds(0.5);
        EXPECT_EQ(TimeScale(), 0.0f) << "the open panel keeps the game stopped";
        EXPECT_FALSE(dunks->SlowMotion());
        Key(Engine::Key::Escape);
        Seconds(0.4);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        Menus().ReturnToMainMenu();
        Seconds(0.5);
    }
}

// A dunk that starts while a resume still eases in keeps its slow motion.
TEST_F(PauseInADunk, ADunkDuringTheResumeStaysSlow) {
    EnterMatch();
    Pause();
    Key(Engine::Key::Escape);
    Seconds(0.1);
    Raise(EventTypes::DunkJump);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(TimeScale(), Vond::Dunewave::DunkManager::kSlowMotion);
}

// Both ways out of a paused dunk leave the next screen at full speed: home to
// the main menu, and the restart once the level has been rebuilt.
TEST_F(PauseInADunk, HomeAndRestartFromAPausedDunkLeaveFullSpeed) {
    for (const char* button : {"HomeButton", "RestartButton"}) {
        SCOPED_TRACE(button);
        EnterMatch();
        Raise(EventTypes::DunkJump);
        Pause();
        const int restarts = Count("LevelRestart");
        Click(button);
        Seconds(2.0);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        if (std::string(button) == "HomeButton") {
            EXPECT_TRUE(Loaded("GameMainMenu"));
            EXPECT_FALSE(Loaded("DeveloperTavik"));
        } else {
            EXPECT_EQ(Count("LevelRestart"), restarts + 1);
            EXPECT_TRUE(Loaded("DeveloperTavik"));
            Menus().ReturnToMainMenu();
            Seconds(0.5);
        }
    }
}

} // namespace MenusTest

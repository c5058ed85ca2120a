#include "MenuFixture.hpp"

#include "game/frame/events/EventRunner.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/VondToggle.hpp"

namespace MenusTest {

using Vond::Managers::Events::EventRunner;

struct SettingsFlow : MenuFixture {
    VondToggle& Switch(const char* row) { return *Get(row).GetComponentInChildren<VondToggle>(true); }
};

TEST_F(SettingsFlow, EscapePausesTheMatchAndTheSwitchesStillWorkWhilePaused) {
    BootIntoLevel();
    EventRunner::LevelStart();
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
    Engine::Object& knob = Switch("Sound").icon->Owner();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Engine::Ui::RectTransform::Of(knob).anchoredPosition.x, Switch("Sound").disablePosition.x)
        << "the knob slides on real time";

    Key(Engine::Key::Escape);
    EXPECT_EQ(Count("OnResume"), 1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(settings.Owner().ActiveSelf());
}

TEST_F(SettingsFlow, TheSwitchesStartFromTheSavedSettings) {
    Store().SetInt("MusicState", 0);
    Boot();
    auto& settings = *Menus().GetSettingsPanel();
    EXPECT_TRUE(settings.soundToggle->value);
    EXPECT_FALSE(settings.musicToggle->value);
    EXPECT_TRUE(settings.vibToggle->value);
}

TEST_F(SettingsFlow, RestartRaisesItsClickThenTheLoadingCircleAndLeavesTheGameRunning) {
    BootIntoLevel();
    EventRunner::LevelStart();
    Click("SettingsButton");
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
}

TEST_F(SettingsFlow, HomeGoesBackToTheMenuAtFullSpeed) {
    BootIntoLevel();
    EventRunner::LevelStart();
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

TEST_F(SettingsFlow, NoPauseOverAFinishedMatch) {
    BootIntoLevel();
    EventRunner::LevelStart();
    EventRunner::LevelFail();
    Key(Engine::Key::Escape);
    Seconds(0.4);
    EXPECT_FALSE(Menus().GetSettingsPanel()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 1.0f);
}

} // namespace MenusTest

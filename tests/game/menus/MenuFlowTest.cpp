// The player's flows through the menus, driven by pointer and key events only
// over the real match: PLAY into a level, a tap on its start screen, a match
// played to a win or a loss, and the end panels' buttons. The rules the menus
// keep (prices, rewards, a second end, the loading circle) are tested on their
// own below, with the tiny stand-in match and, where a rule needs one, the
// event that leads to it raised directly.

#include "PlayFixture.hpp"

#include "engine/routine/Routines.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"
#include "game/menus/FailPanel.hpp"
#include "game/menus/LoadingPanel.hpp"
#include "game/menus/TutorialPanel.hpp"
#include "game/menus/WinPanel.hpp"

using Vond::EventTypes;
using Vond::Dunewave::ChangeCameraMode;

namespace MenusTest {

using Vond::Managers::Events::EventRunner;
using Vond::Managers::Menu::WinPanel;

using MenuFlow = PlayFixture;
using MenuRule = MenuFixture;

TEST_F(MenuFlow, PlayClickedWithThePointerLeavesTheMenuForOneLevel) {
    Store().SetInt("Currency0", 250);
    Store().SetInt("Level", 4);
    Store().SetInt("CameraMode", 1);
    Boot();
    ASSERT_TRUE(Loaded("GameMainMenu"));
    EXPECT_EQ(Get("GoldAmount").GetComponent<Engine::Ui::Text>()->text, "250");
    EXPECT_EQ(Get("MenuLevel").GetComponent<Engine::Ui::Text>()->text, "Level 5");
    EXPECT_FALSE(Shown(&Game())) << "no heads-up display over the menu";

    // Two clicks before the menu has gone still load one level.
    const glm::vec2 at = Engine::Ui::RectTransform::Of(Get("PlayButton")).ScreenRect().Center();
    for (int press = 0; press < 2; ++press) {
        runtime.GetInput().PointerDown(at);
        runtime.GetInput().PointerUp(at);
        Frames(1);
    }
    Seconds(1.2);

    EXPECT_FALSE(Loaded("GameMainMenu"));
    EXPECT_TRUE(Loaded("DeveloperTavik"));
    EXPECT_FALSE(Loaded("LevelLoaderScene"));
    EXPECT_EQ(CountPrefix("LevelLoaded"), 1);
    EXPECT_TRUE(Shown(&Game()));
    EXPECT_FLOAT_EQ(Game().CanvasGroup->alpha, 1.0f);
    EXPECT_EQ(Game().LevelText->text, "Level 5");
    EXPECT_TRUE(Game().SettingsButton->ActiveSelf());
    EXPECT_TRUE(Shown(Menus().tutorialPanel.Get())) << "the start hint waits for the first tap";

    TapToStart();
    EXPECT_FALSE(Shown(Menus().tutorialPanel.Get()));
    ChangeCameraMode* modes = ChangeCameraMode::Instance();
    ASSERT_NE(modes, nullptr);
    ASSERT_GE(modes->Cameras.size(), 2u);
    EXPECT_FALSE(modes->Cameras[0]->ActiveSelf());
    EXPECT_TRUE(modes->Cameras[1]->ActiveSelf()) << "the match opens on the saved camera mode";
}

TEST_F(MenuFlow, WinPaysOnceAndNextClosesTheCircleIntoTheNextLevel) {
    BootIntoLevel();
    WinFromTheStartScreen();
    ASSERT_FALSE(HasFatalFailure());
    // The frame of the winning point.
    EXPECT_FALSE(Shown(Menus().SuccessPanel()));
    EXPECT_FALSE(Game().SettingsButton->ActiveSelf()) << "no pause once the match is over";
    Seconds(1.4);
    EXPECT_FALSE(Shown(Menus().SuccessPanel())) << "the panel waits the editor delay (1.5 s)";
    ASSERT_TRUE(SecondsUntil([&] { return Settled(Menus().SuccessPanel()); }, 2.5));
    EXPECT_FALSE(Shown(&Game()));
    EXPECT_EQ(Get("WinPanel").GetComponent<WinPanel>()->LevelText->text, "Level 1") << "the level just won";
    ASSERT_EQ(Stream().PlayerTeamScore, 3);
    const int lost = Stream().EnemyTeamScore;
    const int earned = 3 * WinPanel::kCoinsPerPointWon - lost * WinPanel::kCoinsPerPointLost;
    Seconds(1.1);
    EXPECT_EQ(Get("Coins").GetComponent<Engine::Ui::Text>()->text, "+" + std::to_string(earned))
        << "3-" << lost;

    const int coins = Coins();
    const int nextLoads = Count("LoadSceneStart value=true");
    const int finishes = Count("LevelFinish");
    const int loaded = CountPrefix("LevelLoaded");
    const int loadEnds = Count("LoadSceneFinish");
    Click("NextButton");
    Click("NextButton"); // fading out by now: must not pay or load again
    EXPECT_EQ(Coins(), coins + earned);
    EXPECT_EQ(Count("LoadSceneStart value=true"), nextLoads + 1);
    EXPECT_EQ(Count("LevelFinish"), finishes) << "the circle is still closing";
    EXPECT_TRUE(Menus().GetLoadingPanel()->IsCovering());

    Seconds(0.6);
    EXPECT_EQ(Count("LevelFinish"), finishes + 1);
    Seconds(1.5);
    EXPECT_EQ(CountPrefix("LevelLoaded"), loaded + 1);
    EXPECT_EQ(Count("LoadSceneFinish"), loadEnds + 1);
    EXPECT_FALSE(Shown(Menus().SuccessPanel()));
    EXPECT_TRUE(Shown(&Game()));
    EXPECT_EQ(Game().LevelText->text, "Level 2");
    EXPECT_FALSE(Menus().GetLoadingPanel()->IsCovering()) << "open again once the level is in";
    EXPECT_EQ(Coins(), coins + earned);
    TapToStart(); // the next level waits for its own tap
}

TEST_F(MenuFlow, FailRetryRestartsTheSameLevelOnceThroughTheCircle) {
    Store().SetInt("Level", 4);
    BootIntoLevel();
    LoseFromTheStartScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SecondsUntil([&] { return Settled(Menus().FailPanel()); }, 3.5));
    EXPECT_FALSE(Shown(&Game()));
    EXPECT_EQ(Get("FailPanel").GetComponent<Vond::Managers::Menu::FailPanel>()->LevelText->text, "Level 5");

    Click("RetryButton");
    Click("RetryButton");
    EXPECT_EQ(Count("LoadSceneStart value=false"), 1);
    EXPECT_EQ(Count("ShowInterstitial"), 1);
    Seconds(0.6);
    EXPECT_EQ(Count("LevelRestart"), 1);
    EXPECT_TRUE(Shown(Menus().tutorialPanel.Get()));
    Seconds(1.5);
    EXPECT_EQ(CountPrefix("LevelLoaded"), 2);
    EXPECT_FALSE(Shown(Menus().FailPanel()));
    EXPECT_TRUE(Shown(&Game()));
    EXPECT_EQ(Store().GetInt("Level", -1), 4) << "a retry does not count a win";
    EXPECT_FALSE(Menus().GetLoadingPanel()->IsCovering());
    TapToStart();
}

TEST_F(MenuFlow, MainMenuFromTheFailPanelAndBackIntoAMatch) {
    BootIntoLevel();
    LoseFromTheStartScreen();
    ASSERT_FALSE(HasFatalFailure());
    Store().SetInt("Currency0", 40);
    ASSERT_TRUE(SecondsUntil([&] { return Settled(Menus().FailPanel()); }, 3.5));
    Click("FailMainMenuButton");
    Seconds(1.5);
    EXPECT_FALSE(Loaded("DeveloperTavik"));
    EXPECT_TRUE(Loaded("GameMainMenu"));
    EXPECT_FALSE(Shown(Menus().FailPanel()));
    EXPECT_FALSE(Shown(&Game()));
    EXPECT_FALSE(Shown(Menus().tutorialPanel.Get()));
    EXPECT_EQ(Hub().GetEventManager()->AutoUnregisterEvents().size(), 0u)
        << "the menu swept the match's listeners";
    EXPECT_EQ(Get("GoldAmount").GetComponent<Engine::Ui::Text>()->text, "40") << "re-read from the store";

    EnterLevel();
    EXPECT_TRUE(Loaded("DeveloperTavik"));
    EXPECT_FALSE(Loaded("GameMainMenu"));
    EXPECT_TRUE(Shown(&Game()));
    EXPECT_EQ(CountPrefix("LevelLoaded"), 2);
    TapToStart();
}

TEST_F(MenuRule, WinPanelPricesTheMatchFromTheScoreLabels) {
    BootIntoLevel();
    WinPanel& win = *Get("WinPanel").GetComponent<WinPanel>();
    struct Case {
        int player, enemy, coins;
    } cases[] = {{3, 1, 170}, {3, 0, 180}, {3, 2, 160}, {1, 3, 0}};
    for (const Case& c : cases) {
        SetScore(c.player, c.enemy);
        Frames(1);
        EXPECT_EQ(win.CalculateEarnedMoney(), c.coins) << c.player << "-" << c.enemy;
    }
    // Garbage in a label keeps the last score read; a new match starts from 0-0.
    Get("PlayerScoreText").GetComponent<Engine::Ui::Text>()->text = "x";
    Frames(1);
    EXPECT_EQ(Game().PlayerScore, 1);
    EventRunner::LevelStart();
    SetScore(0, 0);
    Frames(1);
    EXPECT_EQ(win.CalculateEarnedMoney(), 0);
}

TEST_F(MenuRule, GrantedRewardDoublesOnlyWhileThePanelIsUp) {
    BootIntoLevel();
    EventRunner::LevelStart();
    SetScore(3, 1);
    EventRunner::LevelSuccess();
    Seconds(2.0);
    WinPanel& win = *Get("WinPanel").GetComponent<WinPanel>();
    ASSERT_TRUE(Shown(&win));

    win.RewardedButtonClick();
    win.RewardedButtonClick();
    EXPECT_TRUE(win.RewardedClick);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No rewarded advert to show"), 1) << "one request per match";

    win.RewardGranted();
    Seconds(0.3);
    EXPECT_EQ(win.Multiplier, 1);
    Seconds(0.1);
    EXPECT_EQ(win.Multiplier, 2);
    EXPECT_EQ(win.CalculateEarnedMoney(), 340);

    // A reward that lands just before the panel goes: the hidden panel does not double.
    win.Multiplier = 1;
    win.RewardGranted();
    win.Owner().SetActive(false);
    win.Owner().SetActive(true); // shown again: a fresh count at ×1
    Seconds(0.5);
    EXPECT_EQ(win.Multiplier, 1);
}

// A match ends once: a fail raised after its win shows no second panel.
TEST_F(MenuRule, OnlyTheFirstEndOfAMatchShowsItsPanel) {
    BootIntoLevel();
    EventRunner::LevelStart();
    EventRunner::LevelSuccess();
    EventRunner::LevelFail();
    Seconds(2.0);
    EXPECT_TRUE(Shown(Menus().SuccessPanel()));
    EXPECT_FALSE(Shown(Menus().FailPanel()));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Success"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Fail"), 1);
}

// A restart that comes before the end panel's delay of game time has run out
// (slow motion stretches it) stops the panel: none may come up over the next
// match.
TEST_F(MenuRule, ARestartBeforeTheEndPanelsDelayKeepsThePanelAway) {
    BootIntoLevel();
    EventRunner::LevelStart();
    runtime.GetTime().SetTimeScale(0.25f);
    EventRunner::LevelSuccess();
    Seconds(1.0);
    runtime.GetTime().SetTimeScale(1.0f);
    EventRunner::LevelRestart();
    Seconds(4.0);
    EXPECT_FALSE(Shown(Menus().SuccessPanel()));
    EXPECT_TRUE(Shown(&Game()));
}

TEST_F(MenuRule, RestartBringsTheGamePanelBackOnRealTimeEvenWhenPaused) {
    BootIntoLevel();
    EventRunner::LevelStart();
    EventRunner::LevelFail();
    Seconds(1.9);
    ASSERT_TRUE(Shown(Menus().FailPanel()));
    runtime.GetTime().SetTimeScale(0.0f);
    EventRunner::LevelRestart();
    Seconds(0.4);
    EXPECT_TRUE(Shown(Menus().FailPanel()));
    Seconds(0.2);
    EXPECT_TRUE(Menus().FailPanel()->IsFading());
    EXPECT_TRUE(Shown(&Game()));
    Seconds(0.5);
    EXPECT_FALSE(Shown(Menus().FailPanel()));
    runtime.GetTime().SetTimeScale(1.0f);
}

TEST_F(MenuRule, SecondInitializeRegistersNothingTwice) {
    Boot();
    auto& bus = *Hub().GetEventManager();
    const std::size_t loaded = bus.ListenerCount(EventTypes::LevelLoaded);
    const std::size_t start = bus.ListenerCount(EventTypes::LevelStart);
    Menus().Initialize();
    EXPECT_EQ(bus.ListenerCount(EventTypes::LevelLoaded), loaded);
    EXPECT_EQ(bus.ListenerCount(EventTypes::LevelStart), start);
    // The menu manager's own eight, in the order the match depends on.
    auto listeners = bus.Listeners(EventTypes::LevelSuccess);
    EXPECT_EQ(std::count_if(listeners.begin(), listeners.end(),
                            [&](const auto& l) { return l.Target() == &Menus(); }),
              1);
}

// A close that replaces a running one raises only its own end; a record that
// is not a BoolArgs (or none) means a restart.
TEST_F(MenuRule, LoadingCircleRaisesOnlyTheLastClosesEnd) {
    Boot();
    auto& loading = *Menus().GetLoadingPanel();
    ASSERT_FALSE(loading.IsCovering());
    Vond::Managers::Events::BoolArgs finished(true);
    loading.Appear(&finished);
    Frames(5);
    EXPECT_TRUE(loading.IsCovering());
    EXPECT_TRUE(loading.LooneyToons->Blocker->raycastTarget)
        << "nothing under a closing circle can be pressed";
    Vond::Managers::Events::IntArgs other(1);
    loading.Appear(&other);
    Seconds(0.6);
    EXPECT_EQ(Count("LevelFinish"), 0);
    EXPECT_EQ(Count("LevelRestart"), 1);
    EXPECT_FLOAT_EQ(loading.LooneyToons->Width(), 0.0f);

    loading.Disappear();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(loading.LooneyToons->Width(), loading.LooneyToons->OpenWidth());
    EXPECT_FALSE(loading.LooneyToons->Blocker->raycastTarget);
    EXPECT_EQ(Count("LevelRestart"), 1) << "opening raises nothing";
}

} // namespace MenusTest

namespace MenusTest {

// One hint per controller type from Tap on; None shows the panel with no hint.
TEST_F(MenuRule, TutorialShowsTheHintOfTheControllerType) {
    Boot();
    auto& tutorial = *Menus().tutorialPanel.Get();
    const std::size_t starts = Hub().GetEventManager()->ListenerCount(EventTypes::LevelStart);
    using Vond::Managers::ControllerType;
    struct Case {
        ControllerType type;
        int hint;
    } cases[] = {{ControllerType::None, -1}, {ControllerType::Tap, 0}, {ControllerType::Swerve, 3}};
    for (const Case& c : cases) {
        Hub().GetEditorGameSettings()->ControllerType = c.type;
        tutorial.Initialize();
        EXPECT_EQ(tutorial.TutorialId, c.hint);
        for (std::size_t i = 0; i < tutorial.TutorialPanels.size(); ++i) {
            EXPECT_EQ(tutorial.TutorialPanels[i]->ActiveSelf(), static_cast<int>(i) == c.hint)
                << "type " << static_cast<int>(c.type) << " hint " << i;
        }
    }
    EXPECT_EQ(Hub().GetEventManager()->ListenerCount(EventTypes::LevelStart), starts)
        << "initialising again adds no listener";
}

} // namespace MenusTest

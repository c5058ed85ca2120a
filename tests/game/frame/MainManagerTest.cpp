/*
 * Boots the hub scene on a runtime and checks what its managers do together: the order they listen
 * in, what start-up raises, how the hub instance is found or made, and how currency is spent and
 * earned. Saved values that start-up should see are written to the store before Boot. The fixture
 * keeps every observed raise as text, the event name followed by its record, and tests clear that
 * list after Boot when only later events matter.
 */
#include "HubFixture.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/ads/SDKManager.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/level/GameManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>

using Vond::EventTypes;
using Vond::Managers::SDKManager;

using namespace Vond::Managers;
using Vond::Managers::Events::EventRunner;

TEST_F(HubFixture, StartUpOrderDecidesTheManagersLevelSuccessOrder) {
    Boot();
    std::vector<const void*> targets;
    // Only the listeners' targets are compared. Listeners run in registration order, so changing
    // the start-up order would change which manager reacts first to a finished level.
    for (const auto& l : Bus().Listeners(EventTypes::LevelSuccess)) {
        targets.push_back(l.Target());
    }
    std::vector<const void*> expected = {Hub().GetMenuManager(), Hub().GetSdkManager(),
                                         Hub().GetAudioManager(), Hub().GetGameManager()};
    EXPECT_EQ(targets, expected);
}

TEST_F(HubFixture, StartsOnceAndLoadsTheMainMenuOnALaterFrame) {
    Boot();
    auto* bus = Hub().GetEventManager();
    // Boot alone must not have loaded the menu; it appears within the three frames stepped below.
    EXPECT_EQ(runtime.Scenes().GetSceneByName("GameMainMenu"), nullptr);
    // A second Initialize must change nothing: the bus stays the same object, and the menu scene
    // and the VibrationChange raise each still turn up once.
    Hub().Initialize();
    EXPECT_EQ(Hub().GetEventManager(), bus);
    Frames(3);
    int menus = 0;
    for (std::size_t i = 0; i < runtime.Scenes().SceneCount(); ++i) {
        menus += runtime.Scenes().GetSceneAt(i).Name() == "GameMainMenu";
    }
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "VibrationChange value=true"), 1);
    EXPECT_EQ(runtime.Application().targetFrameRate, 60);
    EXPECT_EQ(runtime.Application().vSyncCount, 0);
}

TEST_F(HubFixture, VibrationChangeCarriesTheSavedSwitch) {
    runtime.Get<Engine::PrefsStore>().SetInt("VibrationState", 0);
    // Any stored value but 1 should read as off, so 2 does. Music is not stored here at all and
    // reads as on.
    runtime.Get<Engine::PrefsStore>().SetInt("SoundFxState", 2);
    Boot();
    EXPECT_EQ(raised, (std::vector<std::string>{"VibrationChange value=false"}));
    EXPECT_FALSE(Hub().GetSettingsManager()->SoundFx()) << "only 1 reads as on";
    EXPECT_TRUE(Hub().GetSettingsManager()->Music());
}

// There is no Boot here, so no hub exists. The first call makes one under a name of its own and
// the second returns the same one.
TEST_F(HubFixture, InstanceWithoutAHubCreatesANamedOne) {
    MainManager* made = MainManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "Vond::Managers::MainManager (Singleton)");
    EXPECT_EQ(MainManager::Instance(), made);
}

TEST_F(HubFixture, InstanceSearchesAgainAfterTheHubIsDestroyed) {
    Boot();
    MainManager* first = MainManager::Instance();
    Engine::Object::Destroy(&first->Owner());
    Frames(1);
    MainManager* second = MainManager::Instance();
    ASSERT_NE(second, nullptr);
    // The booted hub's object is named "MainManager", so another name shows that this hub was made
    // anew. Comparing pointers would prove less, as a new object may reuse a freed address.
    EXPECT_NE(second->Owner().Name(), "MainManager");
}

TEST_F(HubFixture, LevelStartPassesTheSavedLevelOrZero) {
    Boot();
    raised.clear();
    EventRunner::LevelStart();
    runtime.Get<Engine::PrefsStore>().SetInt("Level", 4);
    EventRunner::LevelStart();
    // The first raise finds no saved level and carries 0; the second reads the store again and
    // carries 4.
    EXPECT_EQ(raised, (std::vector<std::string>{"LevelStart value=0", "LevelStart value=4"}));
}

TEST_F(HubFixture, SpendCurrencyRefusesMoreThanTheBalance) {
    runtime.Get<Engine::PrefsStore>().SetInt("Currency0", 100);
    Boot();
    raised.clear();
    // 101 against a balance of 100 is refused without any event, while exactly 100 is allowed and
    // leaves 0.
    EXPECT_FALSE(EventRunner::SpendCurrency(0, 101, false));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(EventRunner::SpendCurrency(0, 100, false));
    EXPECT_EQ(Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount, 0);
    // The fallback of -1 tells a saved 0 apart from a value that was not saved.
    EXPECT_EQ(runtime.Get<Engine::PrefsStore>().GetInt("Currency0", -1), 0);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "CurrencyUpdate"), 1);
}

TEST_F(HubFixture, EarningSaturatesInsteadOfWrapping) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "would overflow");
    TestSupport::ExpectLog expectToo(Engine::LogLevel::Warning, "Currency0 would go below 0");
    // This is 647 short of the largest int, 2147483647, so earning 1000 would pass it by 353 and
    // is cut off there.
    runtime.Get<Engine::PrefsStore>().SetInt("Currency0", 2147483000);
    Boot();
    Engine::LogCapture log;
    EventRunner::EarnCurrency(0, 1000, false);
    EXPECT_EQ(Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount, 2147483647);
    EXPECT_EQ(runtime.Get<Engine::PrefsStore>().GetInt("Currency0", 0), 2147483647);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Currency0 would overflow; kept at the largest amount"),
              1);
    // Spending more than there is (a caller error) stops at 0, never below.
    Hub().GetCurrencyManager()->Currencies[0].Spend(2147483647);
    // The spend before this took the whole balance exactly and gave no warning. This one would
    // reach -5, is held at 0, and accounts for the single warning counted below.
    Hub().GetCurrencyManager()->Currencies[0].Spend(5);
    EXPECT_EQ(Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount, 0);
    EXPECT_EQ(runtime.Get<Engine::PrefsStore>().GetInt("Currency0", -1), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Currency0 would go below 0; kept at 0"), 1);
}

// A second copy of the game on the same save earned meanwhile: the amount
// saved is added to, not overwritten with this copy's older reading.
TEST_F(HubFixture, EarningAddsToTheSavedAmountNotToAnOldReading) {
    runtime.Get<Engine::PrefsStore>().SetInt("Currency0", 100);
    Boot();
    runtime.Get<Engine::PrefsStore>().SetInt("Currency0", 130); // the other copy's win
    EventRunner::EarnCurrency(0, 20, false);
    // 130 + 20 = 150. Adding to the 100 read at start-up would give 120 and lose the other copy's
    // win.
    EXPECT_EQ(runtime.Get<Engine::PrefsStore>().GetInt("Currency0", 0), 150);
    EXPECT_EQ(Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount, 150);
}

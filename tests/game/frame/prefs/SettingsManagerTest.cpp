/*
 * Checks how saved values, configured defaults and remote values reach their readers. Settings are
 * carried over between two runtimes on one folder, and defaults may fill only the keys that the
 * store lacks.
 */
#include "../HubFixture.hpp"

#include "engine/store/PrefsStore.hpp"
#include "game/frame/prefs/PrefsManager.hpp"
#include "game/frame/prefs/RemoteConfigGetter.hpp"
#include "game/frame/prefs/RemoteConfigManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

#include <filesystem>

using namespace Vond::Managers;

// The manager's rule: its setters write the store, and a new hub reads the
// saved values back. The switches clicked by a player and a relaunch are
// tested in tests/game/menus (SettingsRelaunch).
TEST(SettingsManager, SettersWriteTheStoreAndANewHubReadsThemBack) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("dunewave-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The block destroys this runtime before the next one opens the folder, so the values can
        // only come from the saved store.
        Engine::Runtime runtime;
        runtime.Get<Engine::PrefsStore>().Open(dir);
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
        auto* settings = MainManager::Instance()->GetSettingsManager();
        settings->SetMusic(false);
        settings->ChangeVib(false);
    }
    {
        Engine::Runtime runtime;
        runtime.Get<Engine::PrefsStore>().Open(dir);
        // Read before the manager scene loads, so the 0 was left by the first run. The fallback -1
        // would reveal a missing key.
        EXPECT_EQ(runtime.Get<Engine::PrefsStore>().GetInt("MusicState", -1), 0);
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
        auto* settings = MainManager::Instance()->GetSettingsManager();
        EXPECT_FALSE(settings->Music());
        EXPECT_FALSE(settings->VibOn());
        // Never switched off above, so it shows that the other two setters left it alone.
        EXPECT_TRUE(settings->SoundFx());
    }
    std::filesystem::remove_all(dir);
}

TEST_F(HubFixture, PrefsManagerWritesDefaultsOnAFreshInstallAndKeepsSavedValues) {
    Boot();
    auto& store = runtime.Get<Engine::PrefsStore>();
    // Saved before Initialize, so the default 7 given for the same key must not replace it.
    store.SetInt("int1", 42);
    PrefsManager prefs;
    prefs.IntPrefs.push_back({"int1", 7, 0});
    prefs.FloatPrefs.push_back({"float1", 2.5f, 0.0f});
    prefs.StringPrefs.push_back({"string1", "hello", ""});
    prefs.Initialize();
    EXPECT_EQ(PrefsManager::Instance(), &prefs);
    EXPECT_EQ(prefs.GetInt(PrefIntID::int1), 42);
    EXPECT_FLOAT_EQ(store.GetFloat("float1", 0.0f), 2.5f);
    EXPECT_EQ(store.GetString("string1", ""), "hello");
    // A set value reaches the store at once, with no separate save call.
    prefs.SetString(PrefStringID::string1, "bye");
    EXPECT_EQ(store.GetString("string1", ""), "bye");
}

TEST_F(HubFixture, RemoteValuesAreTheDefaultsGiven) {
    Boot();
    auto* remote = Hub().GetRemoteConfigManager();
    EXPECT_EQ(remote->GetIntConfig("k", 3), 3);
    EXPECT_FLOAT_EQ(remote->GetFloatConfig("k", 1.5f), 1.5f);
    EXPECT_TRUE(remote->GetBoolConfig("k", true));
    EXPECT_EQ(remote->GetIntArrayConfig("k", {1, 2}), (std::vector<int>{1, 2}));
    auto getter = &runtime.CreateObject("Remote").AddComponent<Vond::Utility::RemoteConfigGetter>();
    auto v = std::make_shared<Vond::Utility::IntVariable>();
    v->Name = "x";
    v->Value = 9;
    getter->Variables.push_back(v);
    getter->Initialize();
    EXPECT_EQ(v->Value, 9) << "a key without a remote value keeps its value";
}

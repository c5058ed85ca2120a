#pragma once
// Boots the whole game on a seeded runtime the way `--level` does (the manager
// scene, then the level loader and the match), on a virtual clock, with an
// in-memory save and the tournament tier written where the match reads it.

#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/frame/prefs/SavedKeys.hpp"

#include <cstdint>

namespace DevToolsTest {

struct BootedGame {
    explicit BootedGame(std::uint32_t seed, int tier = 0) : runtime(seed) {
        runtime.Get<Engine::PrefsStore>().SetInt(Vond::Managers::SavedKeys::kTournamentTier, tier);
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
        Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
    }
    Engine::Runtime runtime;
    Engine::HeadlessPlatform platform;
};

} // namespace DevToolsTest

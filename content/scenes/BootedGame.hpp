#pragma once
// The whole game booted on a seeded runtime the way `--level` does (the manager
// scene, then the level loader and the match), on a virtual clock, with an
// in-memory save and the tournament tier written where the match reads it.
// For tests and benchmarks that play real matches without the app.

#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/frame/prefs/SavedKeys.hpp"

#include <cstdint>

namespace Vond::Content {

struct BootedGame {
    // `tier`: the enemy difficulty tier, 0 = easiest.
    explicit BootedGame(std::uint32_t seed, int tier = 0) : runtime(seed) {
        runtime.Get<Engine::PrefsStore>().SetInt(Vond::Managers::SavedKeys::kTournamentTier, tier);
        RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
        StartLevelSkippingMenu(runtime.Scenes());
    }
    Engine::Runtime runtime;
    Engine::HeadlessPlatform platform;
};

} // namespace Vond::Content

#pragma once
// The hub booted with a level set of `count` tiny scenes "L0".."L<count-1>",
// entered the way the main menu's play button does.

#include "../HubFixture.hpp"
#include "content/scenes/LevelData.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/frame/level/LevelManager.hpp"

#include <string>

// Levels "L0".."L<count-1>" (name = path) in the level set of `runtime`.
inline void AddSceneLevels(Engine::Runtime& runtime, int count, int loopStart, bool shuffle) {
    auto levels = Vond::Content::LevelData(runtime);
    levels->Scenes.clear();
    for (int i = 0; i < count; ++i) {
        std::string name = "L" + std::to_string(i);
        runtime.Scenes().Register(name, name, [](Engine::Scene& scene) { scene.CreateObject("Level"); });
        levels->Scenes.push_back({name});
    }
    levels->LoopStartIndex = loopStart;
    levels->IsRandomAfterFinish = shuffle;
}

// A separate engine instance with its own store and level set, for tables of
// cases: set the store up, then Enter().
struct LevelWorld {
    Engine::Runtime runtime;
    LevelWorld(int count, int loopStart = 0, bool shuffle = false, std::uint32_t seed = 7) : runtime(seed) {
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        AddSceneLevels(runtime, count, loopStart, shuffle);
    }
    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
    void Enter() {
        runtime.Scenes().LoadSceneNow("ManagerScene");
        Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
        Frames(70);
    }
    // Index of the level loaded last, -1 before any.
    int LastLevel() {
        const std::string& path = Vond::Managers::MainManager::Instance()->LastLoadedScene();
        return path.size() > 1 ? std::stoi(path.substr(1)) : -1;
    }
};

struct LevelFlowFixture : HubFixture {
    Engine::LogCapture log;

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    Vond::Managers::LevelManager& Levels() { return *Vond::Content::LevelData(runtime); }

    void UseSceneLevels(int count, int loopStart = 0, bool shuffle = false) {
        AddSceneLevels(runtime, count, loopStart, shuffle);
    }
    // Boots, enters the level loader and runs past the loader's 1 s life.
    void BootIntoLevel() {
        Boot();
        Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
        Frames(70);
    }
    // Name of the one level scene loaded ("" when none, "many" when several).
    std::string LoadedLevel() {
        std::string found;
        for (std::size_t i = 0; i < runtime.Scenes().SceneCount(); ++i) {
            const std::string& name = runtime.Scenes().GetSceneAt(i).Name();
            if (name.size() > 1 && name[0] == 'L' && name != "LevelLoaderScene") {
                found = found.empty() ? name : "many";
            }
        }
        return found;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& r : raised) {
            n += r.rfind(event, 0) == 0;
        }
        return n;
    }
};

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

struct LevelFlowFixture : HubFixture {
    Engine::LogCapture log;

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    Vond::Managers::LevelManager& Levels() { return *Dunewave::Content::LevelData(runtime); }

    void UseSceneLevels(int count, int loopStart = 0, bool shuffle = false) {
        Levels().scenes.clear();
        for (int i = 0; i < count; ++i) {
            std::string name = "L" + std::to_string(i);
            runtime.Scenes().Register(name, "Scenes/" + name + ".scene",
                                      [](Engine::Scene& scene) { scene.CreateObject("Level"); });
            Levels().scenes.push_back({"Scenes/" + name + ".scene"});
        }
        Levels().loopStartIndex = loopStart;
        Levels().isRandomAfterFinish = shuffle;
    }
    // Boots, enters the level loader and runs past the loader's 1 s life.
    void BootIntoLevel() {
        Boot();
        Dunewave::Content::StartLevelSkippingMenu(runtime.Scenes());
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

#pragma once
// The hub booted the way the game boots it, with the generated audio table
// installed on its AudioManager before the start-up sequence runs.

#include "../HubFixture.hpp"

#include "content/audio/GameAudio.hpp"
#include "content/scenes/ManagerScene.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/OnDemandClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/frame/audio/AudioManager.hpp"

#include <functional>

// An entry's clip; a music loop's as made now, which is the playing one while a bed holds it.
inline std::shared_ptr<const Engine::AudioClip> ClipOf(const Vond::Managers::Audio::AudioData& entry) {
    return entry.OnDemand ? entry.OnDemand->Get() : entry.clip;
}

struct AudioHubFixture : HubFixture {
    // Runs after the table is installed and before the hub starts.
    std::function<void(Vond::Managers::AudioManager&)> beforeStart;

    void BootWithAudio() {
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().Register("ManagerScene", "Scenes/ManagerScene.scene", [this](Engine::Scene& scene) {
            Vond::Content::BuildManagerScene(scene);
            auto* audio = runtime.FindFirst<Vond::Managers::AudioManager>(true);
            Vond::Content::InstallGameAudio(*audio);
            if (beforeStart) {
                beforeStart(*audio);
            }
        });
        runtime.Scenes().LoadSceneNow("ManagerScene");
    }
    Vond::Managers::AudioManager& Audio() { return *Hub().GetAudioManager(); }
    Engine::AudioMixer& Mixer() { return runtime.Get<Engine::AudioMixer>(); }
    float Param(const char* name) { return Mixer().GetFloat(name).value_or(-1000.0f); }
    // Frames of `seconds` each, until `total` seconds of real time have passed.
    void Run(double total, double seconds = 1.0 / 60.0) {
        for (double t = 0; t < total - 1e-9; t += seconds) {
            runtime.Step(seconds);
        }
    }
};

/*
 * Runs the game from opening the save to the exit code. The save opens first because the quality
 * setting and the scenes come after it, and the trace is installed before the manager scene loads
 * so that its events show too. The loop then pumps, steps and presents until the platform ends it
 * or the frame limit is reached.
 */
#include "app/GameApp.hpp"

#include "app/GameData.hpp"
#include "app/RenderQualitySetting.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/frame/events/EventManager.hpp"

#include <cstdio>

namespace Vond::App {

namespace {

// The observer refers to the runtime and outlives this call, so RunGame has to remove it before it
// returns.
void InstallEventTrace(Engine::Runtime& runtime) {
    Vond::Managers::Events::EventManager::SetRaiseObserver(
        [&runtime](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
            std::string fields = args ? args->Describe() : std::string();
            std::printf("[event] frame=%llu time=%.3f %s%s%s\n",
                        static_cast<unsigned long long>(runtime.GetTime().FrameCount()),
                        static_cast<double>(runtime.GetTime().GameTime()), EventTypeName(type),
                        fields.empty() ? "" : " ", fields.c_str());
            // Whoever reads the trace (a pipe, a file, a test) sees each line as it happens.
            std::fflush(stdout);
        });
}

} // namespace

int RunGame(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform) {
    ReportAssetRoot(runtime);
    auto& store = runtime.Get<Engine::PrefsStore>();
    const bool opened = store.Open(options.dataDir.empty() ? Engine::PrefsStore::DefaultFolder()
                                                           : std::filesystem::path(options.dataDir));
    // A person at the window is told by the store's error line and plays on;
    // a headless run has nobody watching, so its exit code says it.
    if (!opened && options.headless) {
        std::fprintf(stderr, "dunewave: the save cannot be used (see the error above); not starting\n");
        return 1;
    }

    if (options.traceEvents) {
        InstallEventTrace(runtime);
    }
    ApplyRenderQuality(options, runtime);
    Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    if (options.level) {
        Content::StartLevelSkippingMenu(runtime.Scenes());
    }

    std::uint64_t frames = 0;
    while (platform.PumpEvents(runtime)) {
        // A suspended platform gets a step of 0 seconds: game time stands still, yet the frame is
        // presented and counts towards --frames.
        runtime.Step(platform.Suspended() ? 0.0 : platform.FrameSeconds(runtime));
        platform.Present(runtime);
        ++frames;
        // Tested after Present, so --frames 1 steps and presents exactly one frame. Without a
        // limit only PumpEvents ends the loop.
        if (options.frames && frames >= *options.frames) {
            break;
        }
    }
    runtime.Quit();
    // Cleared after Quit, so events raised while quitting still reach the trace.
    Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr);
    std::fflush(stdout);
    // As with opening the save, only a headless run turns failed writes into an exit code.
    if (options.headless && store.FailedWrites() > 0) {
        std::fprintf(stderr, "dunewave: %d saved-settings writes failed (see the errors above)\n",
                     store.FailedWrites());
        return 1;
    }
    return 0;
}

} // namespace Vond::App

/*
 * Plays a UI script against the running game frame by frame and turns the outcome into an exit
 * code. The script is read and checked before the save is opened or a scene loaded; after that
 * each turn of the loop lets the script act, steps the runtime and presents the picture. Raised
 * events reach the script through an observer that borrows locals of RunScript.
 */
#include "app/Script.hpp"

#include "app/GameData.hpp"
#include "app/RenderQualitySetting.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/devtools/UiScript.hpp"
#include "game/frame/events/EventManager.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Vond::App {

using Vond::DevTools::UiScript;

int RunScript(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform) {
    std::ifstream file(options.script);
    if (!file) {
        std::fprintf(stderr, "dunewave: cannot read the script %s\n", options.script.c_str());
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<UiScript::Command> commands;
    std::string error;
    if (!UiScript::Parse(text.str(), options.script, commands, error)) {
        std::fprintf(stderr, "dunewave: %s\n", error.c_str());
        return 2;
    }
    // Null when the platform is not the SDL one; both the check below and the captures in the loop
    // depend on it.
    auto* window = dynamic_cast<Engine::SdlPlatform*>(&platform);
    // Checked over the whole script first, so a run does not play up to a screenshot line it
    // cannot carry out.
    for (const UiScript::Command& c : commands) {
        if (c.kind == UiScript::Kind::Screenshot && !window) {
            std::fprintf(stderr, "dunewave: %s:%d: a screenshot needs a window, and this run is headless\n",
                         options.script.c_str(), c.Line);
            return 2;
        }
    }

    ReportAssetRoot(runtime);
    auto& store = runtime.Get<Engine::PrefsStore>();
    const bool opened = store.Open(options.dataDir.empty() ? Engine::PrefsStore::DefaultFolder()
                                                           : std::filesystem::path(options.dataDir));
    if (!opened) {
        std::fprintf(stderr, "dunewave: the save cannot be used (see the error above); not starting\n");
        return 1;
    }
    // Has to follow Open, since it reads the quality from the store and may write it there.
    ApplyRenderQuality(options, runtime);
    Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    if (options.level) {
        Content::StartLevelSkippingMenu(runtime.Scenes());
    }

    UiScript script(runtime, std::move(commands), options.script);
    // expect-count reads the bus's raises; --trace-events prints them too.
    Vond::Managers::Events::EventManager::SetRaiseObserver(
        [&script, &runtime, &options](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
            script.Raised(static_cast<int>(type));
            if (options.traceEvents) {
                const std::string fields = args ? args->Describe() : std::string();
                std::printf("[event] frame=%llu time=%.3f %s%s%s\n",
                            static_cast<unsigned long long>(runtime.GetTime().FrameCount()),
                            static_cast<double>(runtime.GetTime().GameTime()), EventTypeName(type),
                            fields.empty() ? "" : " ", fields.c_str());
                std::fflush(stdout); // whoever reads the trace sees each line as it happens
            }
        });
    std::uint64_t frames = 0;
    // Starts as a failure: only a Passed status sets 0, so every other way out of the loop returns
    // 1.
    int code = 1;
    // Stays true only when PumpEvents ends the loop; each break clears it, having printed its own
    // message.
    bool closed = true;
    while (platform.PumpEvents(runtime)) {
        // A final status leaves before the step, so a script that passes on its fourth call is
        // reported with 3 frames.
        const UiScript::Status status = script.BeforeFrame();
        if (status == UiScript::Status::Failed) {
            std::fprintf(stderr, "dunewave: script failed at %s\n", script.Failure().c_str());
            closed = false;
            break;
        }
        if (status == UiScript::Status::Passed) {
            std::printf("script %s: passed, %zu commands in %llu frames\n", options.script.c_str(),
                        script.CommandsRun(), static_cast<unsigned long long>(frames));
            code = 0;
            closed = false;
            break;
        }
        const std::string shot = script.TakeScreenshotRequest();
        if (!shot.empty() && window) {
            // Must be asked for before Present, because the captured pixels are read right after
            // it.
            window->CaptureNextFrame();
        }
        // While suspended the game steps by zero seconds, yet the frame is still presented and
        // counts towards the limit.
        runtime.Step(platform.Suspended() ? 0.0 : platform.FrameSeconds(runtime));
        platform.Present(runtime);
        if (!shot.empty() && window &&
            !Engine::WritePng(shot, window->CapturedWidth(), window->CapturedHeight(),
                              window->CapturedPixels())) {
            std::fprintf(stderr, "dunewave: could not write the screenshot %s\n", shot.c_str());
            closed = false;
            break;
        }
        ++frames;
        // With a limit of 3, the script has to report Passed by its third BeforeFrame call, as the
        // third presented frame ends the run.
        if (options.frames && frames >= *options.frames) {
            std::fprintf(stderr, "dunewave: the script was still running after %llu frames\n",
                         static_cast<unsigned long long>(frames));
            closed = false;
            break;
        }
    }
    if (closed) {
        std::fprintf(stderr, "dunewave: the window was closed before the script ended\n");
    }
    runtime.Quit();
    // Cleared after Quit, so an event raised while quitting is still counted and traced.
    Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr);
    std::fflush(stdout);
    // Only a passing run is turned into a failure here; other runs already return 1.
    if (code == 0 && store.FailedWrites() > 0) {
        std::fprintf(stderr, "dunewave: %d saved-settings writes failed (see the errors above)\n",
                     store.FailedWrites());
        return 1;
    }
    return code;
}

} // namespace Vond::App

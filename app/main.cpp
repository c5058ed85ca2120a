// Dunewave entry point: parses the command line, picks the platform back end
// (a window through SDL, or headless on a virtual clock) and hands over.

#include "app/AudioRecording.hpp"
#include "app/Autoplay.hpp"
#include "app/GameApp.hpp"
#include "app/GameData.hpp"
#include "app/Monkey.hpp"
#include "app/Options.hpp"
#include "app/Script.hpp"
#include "content/audio/GameSounds.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "game/ads/AdsSetup.hpp"
#include "game/frame/audio/AssetRoot.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

Engine::SdlPlatformOptions WindowOptions(const Vond::App::Options& options) {
    Engine::SdlPlatformOptions sdl;
    sdl.windowWidth = options.windowWidth;
    sdl.windowHeight = options.windowHeight;
    sdl.fitToDisplay = !options.windowGiven;
    sdl.fullscreen = options.fullscreen;
    sdl.safeAreaTop = options.safeAreaTop;
    // A screenshot is taken from the window the game runs in, which it does as it would without one.
    sdl.screenshotPath = options.screenshot;
    sdl.screenshotFrame = static_cast<long long>(options.frames.value_or(1));
    sdl.frameLogPath = options.frameLog;
    return sdl;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Vond::App::ParseResult parsed = Vond::App::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dunewave: %s\n\n%s", parsed.error.c_str(), Vond::App::UsageText().c_str());
        return 2;
    }
    const Vond::App::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", Vond::App::UsageText().c_str());
        return 0;
    }
    if (!options.assetsDir.empty()) {
        // Before the sound threads start: they read the mix data from this root too.
        Vond::Managers::AssetRoot::GiveForProcess(options.assetsDir);
    }
    // The sounds take tens of milliseconds to make: start now, alongside the window.
    Vond::Content::GameSounds::Prepare();
    auto seed = options.seedGiven
                    ? options.seed
                    : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::AudioRecorder recorder; // outlives the runtime whose mixer writes to it
    Engine::Runtime runtime(seed);
    // Before any window opens: data that cannot be used is refused plainly.
    if (!Vond::App::CheckGameData(runtime)) {
        return 1;
    }
    runtime.Get<Vond::Ads::AdsSetup>().Enabled = Vond::App::AdsEnabled(options);
    if (!Vond::App::StartAudioRecording(options, runtime, recorder)) {
        return 1;
    }

    auto run = options.autoplay              ? Vond::App::RunAutoplay
               : !options.script.empty()     ? Vond::App::RunScript
               : options.monkeySeconds > 0.0 ? Vond::App::RunMonkey
                                             : Vond::App::RunGame;
    if (options.headless) {
        Engine::HeadlessPlatform platform;
        return Vond::App::FinishAudioRecording(runtime, recorder, false, run(options, runtime, platform));
    }
    Engine::SdlPlatform platform(WindowOptions(options));
    if (!platform.Ok()) {
        std::fprintf(stderr,
                     "dunewave: cannot open a window (%s); --headless needs no display, and "
                     "SDL_VIDEODRIVER=offscreen draws without one\n",
                     platform.Error().c_str());
        return 1;
    }
    runtime.Application().backgroundLoading = true;
    auto& mixer = runtime.Get<Engine::AudioMixer>();
    platform.SetAudioCallback(
        [&mixer](float* out, int frames, int channels) { mixer.Render(out, frames, channels); });
    int code = run(options, runtime, platform);
    platform.SetAudioCallback(nullptr);
    code = Vond::App::FinishAudioRecording(runtime, recorder, platform.HasAudio(), code);
    if (code == 0 && !options.screenshot.empty() && !platform.ScreenshotWritten()) {
        std::fprintf(stderr, "dunewave: the run ended before frame %llu; no screenshot was written to %s\n",
                     static_cast<unsigned long long>(options.frames.value_or(1)), options.screenshot.c_str());
        return 1;
    }
    return code;
}

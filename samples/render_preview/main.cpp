// Opens the beach court preview in a window, or renders it off-screen and
// writes a PNG:
//   render_preview [--width W] [--height H] [--fullscreen]
//   render_preview --screenshot FILE [--frames N] [--width W] [--height H]
// Off-screen runs step a fixed 1/60 s per frame and print the mean frame time.

#include "content/models/PreviewScene.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Accepts only a whole decimal number within lo..hi and leaves out untouched otherwise. Empty text
// gives end == text, and "12x" stops at the x. A number too big for long long comes back from
// strtoll clamped to the type's limit, which the callers' narrower ranges then reject.
bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Engine::SdlPlatformOptions options;
    options.title = "Dunewave — render preview";
    long long frames = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long v = 0;
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else if (arg == "--frames" && hasValue && ParseInt(argv[i + 1], 1, 1000000, v)) {
            frames = v;
            ++i;
        } else if (arg == "--width" && hasValue && ParseInt(argv[i + 1], 16, 8192, v)) {
            options.windowWidth = static_cast<int>(v);
            ++i;
        } else if (arg == "--height" && hasValue && ParseInt(argv[i + 1], 16, 8192, v)) {
            options.windowHeight = static_cast<int>(v);
            ++i;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else {
            // A misspelt flag, a missing value and a number out of range all end here, because the
            // parse is part of each condition: "--width 8" matches no branch, as 8 is below 16.
            std::fprintf(
                stderr,
                "usage: %s [--screenshot FILE] [--frames N] [--width W] [--height H] [--fullscreen]\n",
                argv[0]);
            return 2;
        }
    }
    const bool screenshot = !options.screenshotPath.empty();
    if (screenshot) {
        options.offscreen = true;
        options.fixedFrameSeconds = 1.0 / 60.0;
        // -1 means no --frames was given. The captured frame number equals the loop's limit, so
        // the run goes on just long enough to reach it.
        frames = frames < 0 ? 3 : frames;
        options.screenshotFrame = frames;
    }

    // Declared before the platform, so it is destroyed after it.
    Engine::Runtime runtime;
    Engine::SdlPlatform platform(options);
    if (!platform.Ok()) {
        std::fprintf(stderr, "render_preview: %s\n", platform.Error().c_str());
        return 1;
    }
    Vond::Content::RegisterPreviewScene(runtime);
    runtime.Scenes().LoadSceneNow(Vond::Content::kPreviewSceneName);

    double renderMs = 0.0;
    long long drawn = 0;
    // Events are pumped on every pass, suspended ones included; with frames at -1 only PumpEvents
    // ends the loop.
    while (platform.PumpEvents(runtime) && (frames < 0 || drawn < frames)) {
        if (platform.Suspended()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The result is dropped: nothing is stepped or drawn here, so suspended passes use up
            // none of --frames.
            platform.FrameSeconds(runtime);
            continue;
        }
        runtime.Step(platform.FrameSeconds(runtime));
        platform.Present(runtime);
        renderMs += platform.LastRenderMilliseconds();
        ++drawn;
    }
    runtime.Quit();
    const Engine::RenderStats& stats = platform.Renderer().Stats();
    // Three frames taking 12 ms in total print 4.00; a run that drew none prints 0.00 instead of
    // dividing by zero.
    std::printf(
        "%lld frames at %dx%d, %.2f ms per frame to render and present, %d draw calls, %d triangles\n", drawn,
        runtime.GetScreen().width, runtime.GetScreen().height,
        drawn > 0 ? renderMs / static_cast<double>(drawn) : 0.0, stats.drawCalls, stats.triangles);
    if (screenshot && !platform.ScreenshotWritten()) {
        std::fprintf(stderr, "render_preview: could not write %s\n", options.screenshotPath.c_str());
        return 1;
    }
    return 0;
}

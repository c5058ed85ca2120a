#pragma once
// How the SDL back end opens: window size and mode, and the off-screen mode
// that renders without a display for screenshots and tests.

#include <string>

namespace Engine {

struct SdlPlatformOptions {
    int windowWidth = 540; // window points; the drawable may have more pixels on high-DPI screens
    int windowHeight = 960;
    bool fullscreen = false; // desktop full screen; F11 toggles at run time
    bool resizable = true;
    // SDL's offscreen video driver (EGL + Mesa software GL): no window appears,
    // frames are drawn at exactly windowWidth × windowHeight pixels, no audio device.
    bool offscreen = false;
    bool vsync = true;
    bool audio = true; // open a 48 kHz float stereo device (ignored off-screen)
    int msaaSamples = 4;
    std::string title = "Dunewave";
    // > 0: every frame stands for exactly this many seconds instead of the real
    // time it took, so off-screen runs are repeatable.
    double fixedFrameSeconds = 0.0;
    // Non-empty: after the Present of frame `screenshotFrame` (1 = the first
    // frame drawn), write that frame to this PNG file.
    std::string screenshotPath;
    long long screenshotFrame = 1;
};

} // namespace Engine

#pragma once
// How the SDL back end opens: window size and mode, screenshots, and the
// off-screen mode that render tests and tools draw in without a display.

#include <string>

namespace Engine {

struct SdlPlatformOptions {
    int windowWidth = 540; // window points; the drawable may have more pixels on high-DPI screens
    int windowHeight = 960;
    bool fullscreen = false; // desktop full screen; F11 toggles at run time
    bool resizable = true;
    // Shrink the window, keeping its shape, when it would not fit in the display's usable
    // area (detail/WindowFit.hpp). The game sets it when no size was asked for: one that
    // was asked for is opened as it is.
    bool fitToDisplay = false;
    // For render tests and tools: SDL's offscreen video driver (EGL + Mesa
    // software GL), a hidden window, frames of exactly windowWidth × windowHeight
    // pixels, and none of a player's devices or habits: no audio device, game
    // controllers, suspension on focus loss, full screen or frame pacing. The
    // game never sets it; where there is no display it runs on the same driver
    // through SDL_VIDEODRIVER=offscreen, and everything else stays as in a window.
    bool offscreen = false;
    bool vsync = true;
    bool audio = true; // open a 48 kHz float stereo device (ignored off-screen)
    int msaaSamples = 4;
    // At low quality on a software rasteriser the 3D scene is drawn with at most this many pixels
    // and stretched over the window (see detail/Multisampling.hpp); tests lower it to see that path.
    long long softwareScenePixels = 1080LL * 1920LL;
    std::string title = "Dunewave";
    // > 0: every frame stands for exactly this many seconds instead of the real
    // time it took, so off-screen runs are repeatable.
    double fixedFrameSeconds = 0.0;
    // Non-empty: after the Present of frame `screenshotFrame` (1 = the first
    // frame drawn), write that frame, as the window was given it, to this PNG file.
    // Nothing else about the run changes.
    std::string screenshotPath;
    long long screenshotFrame = 1;
    // Until the screenshot frame is presented, every frame stands for this many
    // seconds (0: real time), so the same seed draws the same picture however
    // fast the machine draws; after it the game runs on real time.
    double screenshotFrameSeconds = 1.0 / 60.0;
    // Drawable pixels at the top that a notch covers, reported as the screen's
    // safe area (SDL has no notch on the desktop); 0: the whole screen is safe.
    int safeAreaTop = 0;
    // Non-empty: when the platform closes, write one line per presented frame to this file: the
    // wall-clock time (microseconds since the Unix epoch, CLOCK_REALTIME, so a script outside the
    // process can set it against its own clock) at which the swap returned, and the microseconds
    // the frame kept the main thread busy (events, game step, drawing, swap; not the sleep that
    // paces frames; 0 for the first frame), then the frame's draw calls and how many of them the
    // interface made. bench/window reads it.
    std::string frameLogPath;
};

} // namespace Engine

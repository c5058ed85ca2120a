#pragma once
// The desktop back end on SDL2: a portrait window with an OpenGL ES 3.0
// context, mouse / touch / keyboard / game controller input, an audio device
// fed by a callback, controller rumble, focus-loss suspension and PNG
// screenshots. It never throws and never aborts: when no display or GL
// context can be had, Ok() is false and Error() says why in one line.
//
// Input: the mouse is pointer 0, touches are pointers 1.. (in the order the
// fingers went down), positions in drawable pixels with the origin at the
// bottom-left. Keys and controller buttons map to Engine::Key (see
// detail/KeyMap.hpp). F11 toggles full screen. Losing focus releases every
// held key and pointer and suspends the game until focus returns.

#include "engine/platform/Platform.hpp"
#include "engine/platform/sdl/GlRenderer.hpp"
#include "engine/platform/sdl/SdlPlatformOptions.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    bool PumpEvents(Runtime& runtime) override;
    double FrameSeconds(Runtime& runtime) override;
    void Present(Runtime& runtime) override;
    bool Suspended() const override { return suspended; }

    // Audio: called on SDL's audio thread to fill `frames` interleaved frames of
    // `channels` floats (-1..1). Until one is set the device plays silence.
    using AudioCallback = std::function<void(float* out, int frames, int channels)>;
    void SetAudioCallback(AudioCallback callback);
    bool HasAudio() const;
    int AudioSampleRate() const; // Hz, 0 without a device
    int AudioChannels() const;

    // Rumbles every connected controller that can; nothing happens otherwise.
    // Strengths 0..1, duration in milliseconds.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds);

    void SetFullscreen(bool on);
    bool Fullscreen() const;

    // Screenshots: the next Present also keeps its frame (RGBA, rows top down), read from the window
    // after the frame was copied to it and before the swap.
    void CaptureNextFrame() { captureNext = true; }
    const std::vector<std::uint8_t>& CapturedPixels() const { return captured; }
    int CapturedWidth() const { return capturedWidth; }
    int CapturedHeight() const { return capturedHeight; }
    // After the options' screenshot frame: whether the file was written.
    bool ScreenshotWritten() const { return screenshotWritten; }
    // Before the options' screenshot frame has been presented.
    bool ScreenshotPending() const {
        return !options.screenshotPath.empty() && framesPresented < options.screenshotFrame;
    }

    // How the last frame reached the window: the samples it was drawn with (0 without multisampling),
    // and whether it was drawn straight into the window rather than copied there from a target.
    int LastFrameSamples() const { return lastFrameSamples; }
    bool LastFrameDirect() const { return lastFrameDirect; }
    // The 3D scene's size relative to the window in the last frame (1: full size; below 1 it was drawn
    // smaller and stretched, the screen canvases drawn at full size over it).
    float LastFrameSceneScale() const { return lastFrameSceneScale; }
    // The rasteriser runs on the CPU (Mesa's llvmpipe and the like).
    bool SoftwareGl() const;

    // Frames presented so far, and the CPU time the last one took to render and present.
    long long FramesPresented() const { return framesPresented; }
    double LastRenderMilliseconds() const { return lastRenderMs; }
    GlRenderer& Renderer() { return *renderer; }

private:
    struct Devices;
    void UpdateScreen(Runtime& runtime);
    void ReleaseAll(Runtime& runtime);
    void SetSuspended(bool value);

    SdlPlatformOptions options;
    std::string error;
    std::unique_ptr<Devices> devices;
    std::unique_ptr<GlRenderer> renderer;
    bool suspended = false;
    bool captureNext = false;
    std::vector<std::uint8_t> captured;
    int capturedWidth = 0;
    int capturedHeight = 0;
    bool screenshotWritten = false;
    long long framesPresented = 0;
    int lastFrameSamples = 0;
    bool lastFrameDirect = false;
    float lastFrameSceneScale = 1.0f;
    double lastRenderMs = 0.0;
    std::uint64_t lastCounter = 0;
};

} // namespace Engine

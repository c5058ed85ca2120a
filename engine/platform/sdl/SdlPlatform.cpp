#include "engine/platform/sdl/SdlPlatform.hpp"

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/detail/FrameSchedule.hpp"
#include "engine/platform/sdl/detail/FrameThrottle.hpp"
#include "engine/platform/sdl/detail/GlErrors.hpp"
#include "engine/platform/sdl/detail/GlFramebuffer.hpp"
#include "engine/platform/sdl/detail/KeyMap.hpp"
#include "engine/platform/sdl/detail/Multisampling.hpp"
#include "engine/platform/sdl/detail/ReadFrame.hpp"
#include "engine/platform/sdl/detail/WindowFit.hpp"
#include "engine/render/PngWriter.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {

struct SdlPlatform::Devices {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsyncActive = false;
    std::unique_ptr<detail::GlFramebuffer> framebuffer = std::make_unique<detail::GlFramebuffer>();
    bool framebufferOk = false;
    bool drawsDirect = false;    // the frame is drawn straight into the window, without targets of its own
    bool directChecked = false;  // a frame drawn straight into the window has had its GL errors read
    std::string lastFault;       // the frame fault last logged, so a lasting one is logged once
    bool softwareGl = false;     // the rasteriser runs on the CPU (Mesa llvmpipe and the like)
    bool windowHasDepth = false; // the window's framebuffer got the depth buffer asked for
    detail::FrameThrottle throttle;
    // With a frame log: per presented frame, µs since the epoch when the swap returned, the µs the
    // frame kept the main thread busy (from the end of the previous frame's pacing to the swap's return),
    // and its draw calls, all and the interface's.
    struct Presented {
        std::int64_t at;
        std::int64_t busy;
        int draws;
        int uiDraws;
    };
    std::vector<Presented> presentTimes;
    std::chrono::steady_clock::time_point frameBegan{};

    SDL_AudioDeviceID audio = 0;
    SDL_AudioSpec audioSpec{};
    std::mutex audioMutex;
    AudioCallback audioCallback;

    std::vector<SDL_GameController*> controllers;
    detail::KeyCombiner keys;
    std::map<SDL_JoystickID, std::array<bool, 4>> stick; // left, right, up, down held per controller
    std::map<SDL_FingerID, int> fingers;                 // SDL finger to engine pointer id
    bool mouseHeld = false;
    glm::vec2 mouse{0.0f};
    int drawableWidth = 0;
    int drawableHeight = 0;
    int windowWidth = 1;
    int windowHeight = 1;

    static void FillAudio(void* user, Uint8* stream, int length) {
        auto* d = static_cast<Devices*>(user);
        const int channels = std::max<int>(d->audioSpec.channels, 1);
        const int frames = length / static_cast<int>(sizeof(float)) / channels;
        std::memset(stream, 0, static_cast<std::size_t>(length));
        std::lock_guard<std::mutex> lock(d->audioMutex);
        if (d->audioCallback) {
            d->audioCallback(reinterpret_cast<float*>(stream), frames, channels);
        }
    }

    // Without working vertical sync, holds the frame cap (the display's refresh, see FrameCapHz) by
    // sleeping until the frame's slot on a fixed schedule (FrameSchedule). A driver that claims vertical sync
    // but returns from the swap at once (a virtual X server's) is found out by the rate it lets through and
    // paced here too.
    void PaceFrame(int targetFps) {
        using Clock = std::chrono::steady_clock;
        const auto now = Clock::now();
        const double capHz = detail::FrameCapHz(refreshHz, targetFps);
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / capHz));
        if (vsyncActive) {
            if (++vsyncFrames == 1) {
                vsyncProbeStart = now;
            } else if (vsyncFrames == kVsyncProbeFrames) {
                // Real vertical sync cannot go faster than the refresh; allow for a refresh rate misreported
                // by a fifth.
                if (now - vsyncProbeStart < period * (kVsyncProbeFrames - 1) * 8 / 10) {
                    vsyncActive = false;
                    Log::Info("The swap does not wait for the display; frames are paced by sleeping");
                }
            }
            return;
        }
        std::this_thread::sleep_until(schedule.NextStart(now, period));
    }

    // The window's display's refresh rate in Hz, 0 when SDL does not know it.
    void ReadRefreshRate() {
        SDL_DisplayMode mode{};
        refreshHz = window && SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
    }

    static constexpr int kVsyncProbeFrames = 120;
    int refreshHz = 0;
    int vsyncFrames = 0;
    std::chrono::steady_clock::time_point vsyncProbeStart{};
    detail::FrameSchedule schedule;

    // Logs a fault once while it lasts; an empty one clears it, so it is logged again if it comes back.
    void ReportFault(const std::string& fault) {
        if (!fault.empty() && fault != lastFault) {
            Log::Error(fault);
        }
        lastFault = fault;
    }

    // Window points (origin top-left) to drawable pixels (origin bottom-left).
    glm::vec2 ToPixels(float x, float y) const {
        const float sx = static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
        const float sy = static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
        return {x * sx, static_cast<float>(drawableHeight) - y * sy};
    }

    int FingerSlot(SDL_FingerID finger, bool create) {
        auto it = fingers.find(finger);
        if (it != fingers.end()) {
            return it->second;
        }
        if (!create) {
            return -1;
        }
        int slot = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == slot; })) {
            ++slot;
        }
        fingers.emplace(finger, slot);
        return slot;
    }
};

namespace {

#ifdef NDEBUG
constexpr bool kCheckGlEveryFrame = false;
#else
constexpr bool kCheckGlEveryFrame = true;
#endif

void FeedKey(Input& input, int change, Key key) {
    if (change > 0) {
        input.KeyDown(key);
    } else if (change < 0) {
        input.KeyUp(key);
    }
}

} // namespace

SdlPlatform::SdlPlatform(const SdlPlatformOptions& opts)
    : options(opts), devices(std::make_unique<Devices>()) {
    Devices& d = *devices;
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Without a Wayland session, probing Wayland only prints the client
        // library's own complaint before our one-line error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    }
    SDL_SetHint(SDL_HINT_VIDEO_EGL_ALLOW_TRANSPARENCY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a display: ") + SDL_GetError();
        return;
    }
    d.videoStarted = true;
    bool onScreen = !options.offscreen; // a window a person sees, on a display that exists
    if (!options.offscreen) {
        // With no display SDL falls back to its window-less drivers; a player
        // would get a silent, invisible game. Only an explicit request may use them.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        bool windowless = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy" ||
                                     std::string(driver) == "evdev");
        if (windowless && !(asked && std::string(asked) == driver)) {
            error = std::string("no display found (only SDL's '") + driver + "' driver is available)";
            return;
        }
        onScreen = !windowless;
        if (windowless) {
            // SDL drops a pad's events while no window of the program has the focus, and a window of
            // these drivers never gets it: the pad would be dead.
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
        }
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A frame without multisampling is drawn straight into the window, which then needs the depth;
    // multisampled frames keep theirs in the off-screen target.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        if (options.resizable) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        if (options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
    }
    glm::ivec2 size(std::clamp(options.windowWidth, 16, 8192), std::clamp(options.windowHeight, 16, 8192));
    // The window-less drivers' display is a made-up size that nobody looks at.
    if (options.fitToDisplay && onScreen && !options.fullscreen) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            const glm::ivec2 fitted = detail::FitWindowToArea(size, glm::ivec2(usable.w, usable.h));
            if (fitted != size) {
                Log::Info("The window is " + std::to_string(fitted.x) + " x " + std::to_string(fitted.y) +
                          ", to fit the display's " + std::to_string(usable.w) + " x " +
                          std::to_string(usable.h));
                size = glm::max(fitted, glm::ivec2(16));
            }
        }
    }
    const int w = size.x;
    const int h = size.y;
    d.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!d.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(d.window, d.context);
    if (epoxy_gl_version() < 30) {
        error = "OpenGL ES 3.0 is not available (got version " + std::to_string(epoxy_gl_version()) + ")";
        return;
    }
    d.softwareGl = detail::IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    GLint windowDepthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &windowDepthBits);
    d.windowHasDepth = glGetError() == GL_NO_ERROR && windowDepthBits >= 16;
    d.ReadRefreshRate();
    d.vsyncActive = !options.offscreen && options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!d.vsyncActive) {
        SDL_GL_SetSwapInterval(0);
    }
    renderer = std::make_unique<GlRenderer>();
    std::string renderError;
    if (!renderer->Init(renderError)) {
        error = "renderer: " + renderError;
        return;
    }

    if (options.audio && !options.offscreen) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 48000;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 512;
            want.callback = &Devices::FillAudio;
            want.userdata = &d;
            d.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &d.audioSpec, 0);
            if (d.audio == 0) {
                Log::Warning(std::string("No audio device: ") + SDL_GetError());
            } else {
                SDL_PauseAudioDevice(d.audio, 0);
            }
        } else {
            Log::Warning(std::string("No audio: ") + SDL_GetError());
        }
    }
    if (!options.frameLogPath.empty()) {
        d.presentTimes.reserve(1 << 16); // some 18 minutes at 60 fps before the log reallocates
    }
    lastCounter = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    Devices& d = *devices;
    if (!options.frameLogPath.empty()) {
        std::ofstream log(options.frameLogPath, std::ios::trunc);
        for (const auto& p : d.presentTimes) {
            log << p.at << ' ' << p.busy << ' ' << p.draws << ' ' << p.uiDraws << '\n';
        }
        if (!log) {
            Log::Error("Could not write the frame log to " + options.frameLogPath);
        }
    }
    if (d.audio != 0) {
        SDL_CloseAudioDevice(d.audio);
    }
    for (SDL_GameController* c : d.controllers) {
        SDL_GameControllerClose(c);
    }
    if (d.context) {
        // GL objects must go while their context is current.
        SDL_GL_MakeCurrent(d.window, d.context);
        renderer.reset();
        d.framebuffer.reset();
        d.throttle.Release();
        SDL_GL_DeleteContext(d.context);
    }
    if (d.window) {
        SDL_DestroyWindow(d.window);
    }
    if (d.videoStarted) {
        SDL_Quit();
    }
}

void SdlPlatform::UpdateScreen(Runtime& runtime) {
    Devices& d = *devices;
    SDL_GL_GetDrawableSize(d.window, &d.drawableWidth, &d.drawableHeight);
    SDL_GetWindowSize(d.window, &d.windowWidth, &d.windowHeight);
    Screen& screen = runtime.GetScreen();
    screen.width = d.drawableWidth;
    screen.height = d.drawableHeight;
    screen.drawn = true;
    // SDL tells no notch on the desktop; a given inset stands in for a phone's.
    const int top = std::clamp(options.safeAreaTop, 0, d.drawableHeight);
    screen.safeX = 0;
    screen.safeY = 0;
    screen.safeWidth = top > 0 ? d.drawableWidth : 0;
    screen.safeHeight = top > 0 ? d.drawableHeight - top : 0;
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(d.window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) {
        screen.dpi =
            ddpi * static_cast<float>(d.drawableWidth) / static_cast<float>(std::max(d.windowWidth, 1));
    }
}

void SdlPlatform::ReleaseAll(Runtime& runtime) {
    Devices& d = *devices;
    Input& input = runtime.GetInput();
    for (Key k : d.keys.HeldKeys()) {
        input.KeyUp(k);
    }
    d.keys.Clear();
    d.stick.clear();
    if (d.mouseHeld) {
        input.PointerUp(d.mouse, 0);
        d.mouseHeld = false;
    }
    for (const auto& [finger, slot] : d.fingers) {
        input.PointerUp(d.mouse, slot);
    }
    d.fingers.clear();
}

void SdlPlatform::SetSuspended(bool value) {
    if (suspended == value) {
        return;
    }
    suspended = value;
    if (devices->audio != 0) {
        SDL_PauseAudioDevice(devices->audio, value ? 1 : 0);
    }
    // Time spent away must not arrive as one giant frame.
    lastCounter = SDL_GetPerformanceCounter();
}

bool SdlPlatform::PumpEvents(Runtime& runtime) {
    if (!Ok()) {
        return false;
    }
    Devices& d = *devices;
    UpdateScreen(runtime);
    Input& input = runtime.GetInput();
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                ReleaseAll(runtime);
                SetSuspended(!options.offscreen);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                SetSuspended(false);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateScreen(runtime);
                d.ReadRefreshRate();
            } else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                d.ReadRefreshRate();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) {
                break;
            }
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.keysym.sym == SDLK_F11) {
                SetFullscreen(!Fullscreen());
            }
            FeedKey(input,
                    d.keys.Set(detail::KeyFromSdl(e.key.keysym.sym), detail::KeySource::Keyboard, down),
                    detail::KeyFromSdl(e.key.keysym.sym));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; skip SDL's mouse copies of them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            d.mouse = d.ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN && !d.mouseHeld) {
                input.PointerDown(d.mouse, 0);
                d.mouseHeld = true;
            } else if (e.type == SDL_MOUSEBUTTONUP && d.mouseHeld) {
                input.PointerUp(d.mouse, 0);
                d.mouseHeld = false;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            d.mouse = d.ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.PointerMove(d.mouse, 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window, top-left origin.
            const glm::vec2 p(e.tfinger.x * static_cast<float>(d.drawableWidth),
                              (1.0f - e.tfinger.y) * static_cast<float>(d.drawableHeight));
            const int slot = d.FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) {
                break; // motion or lift of a finger that went down while we were not looking
            }
            if (e.type == SDL_FINGERDOWN) {
                input.PointerDown(p, slot);
            } else if (e.type == SDL_FINGERMOTION) {
                input.PointerMove(p, slot);
            } else {
                input.PointerUp(p, slot);
                d.fingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                d.controllers.push_back(c);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = std::find_if(d.controllers.begin(), d.controllers.end(), [&](SDL_GameController* c) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
            });
            if (it != d.controllers.end()) {
                SDL_GameControllerClose(*it);
                d.controllers.erase(it);
            }
            // Whatever the unplugged pad held is let go.
            for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) {
                FeedKey(input, d.keys.Set(k, detail::KeySource::ControllerStick, false), k);
            }
            d.stick.erase(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Key k =
                detail::KeyFromControllerButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            FeedKey(input,
                    d.keys.Set(k, detail::KeySource::ControllerButton, e.type == SDL_CONTROLLERBUTTONDOWN),
                    k);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
                break;
            }
            auto& held = d.stick[e.caxis.which];
            const float v = static_cast<float>(e.caxis.value) / 32767.0f;
            const bool horizontal = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            // SDL's y axis points down; up on the stick is Key::Up.
            const Key negative = horizontal ? Key::Left : Key::Up;
            const Key positive = horizontal ? Key::Right : Key::Down;
            const int ni = horizontal ? 0 : 2;
            held[ni] = detail::StickHeld(-v, held[ni]);
            held[ni + 1] = detail::StickHeld(v, held[ni + 1]);
            FeedKey(input, d.keys.Set(negative, detail::KeySource::ControllerStick, held[ni]), negative);
            FeedKey(input, d.keys.Set(positive, detail::KeySource::ControllerStick, held[ni + 1]), positive);
            break;
        }
        default:
            break;
        }
    }
    return !quit && !runtime.QuitRequested();
}

double SdlPlatform::FrameSeconds(Runtime& /*runtime*/) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    if (options.fixedFrameSeconds > 0.0) {
        return options.fixedFrameSeconds;
    }
    if (ScreenshotPending() && options.screenshotFrameSeconds > 0.0) {
        return options.screenshotFrameSeconds;
    }
    if (suspended) {
        return 0.0;
    }
    // A stall (dragging the window, a breakpoint) plays as a slow frame, not a jump.
    return std::clamp(seconds, 0.0, 0.1);
}

void SdlPlatform::Present(Runtime& runtime) {
    if (!Ok()) {
        return;
    }
    Devices& d = *devices;
    if (d.audio == 0) {
        // No device to pull the sound: let the frame's time pass unheard instead.
        if (auto* mixer = runtime.Find<AudioMixer>()) {
            mixer->PassSilently(runtime.GetTime().UnscaledDeltaTime());
        }
    }
    const std::uint64_t start = SDL_GetPerformanceCounter();
    SDL_GL_MakeCurrent(d.window, d.context);
    UpdateScreen(runtime);
    const int w = d.drawableWidth;
    const int h = d.drawableHeight;
    const detail::FrameBudget budget =
        detail::ChooseBudget(runtime.Application().renderQuality, options.msaaSamples, w, h, d.softwareGl,
                             options.softwareScenePixels);
    const int samples = budget.samples;
    const bool scaled = budget.sceneScale < 1.0f;
    const int sceneW = scaled ? std::max(1, static_cast<int>(std::lround(w * budget.sceneScale))) : w;
    const int sceneH = scaled ? std::max(1, static_cast<int>(std::lround(h * budget.sceneScale))) : h;
    std::string fault;
    if (samples == 0 && !scaled && d.windowHasDepth) {
        // Nothing to resolve: drawing into the window itself saves a full-screen copy per frame and
        // the target's memory (8 MB at 1080 × 1920).
        if (!d.drawsDirect) {
            d.framebuffer->Release();
            d.drawsDirect = true;
            d.directChecked = false;
        }
        d.framebufferOk = false;
    } else {
        d.drawsDirect = false;
        std::string targetError;
        d.framebufferOk = d.framebuffer->Ensure(sceneW, sceneH, samples, targetError);
        if (!d.framebufferOk) {
            // The window may lack the depth buffer, so the picture can be wrong; hence an error.
            fault =
                "The frame's targets cannot be made, so it is drawn straight into the window: " + targetError;
        }
    }
    // A copy that fails fails every frame, so the first frame of each way of drawing is checked in every
    // build; debug builds check them all.
    const bool check = kCheckGlEveryFrame || (d.framebufferOk ? d.framebuffer->Fresh() : !d.directChecked);
    const auto checkStep = [&](const char* step) {
        if (check && fault.empty()) {
            const std::string errors = detail::TakeGlErrors();
            if (!errors.empty()) {
                fault = "GL error " + errors + " " + step + " (" + std::to_string(w) + " x " +
                        std::to_string(h) + " pixels, " +
                        std::to_string(d.framebufferOk ? d.framebuffer->Samples() : 0) + " samples)";
            }
        }
    };
    if (check) {
        detail::TakeGlErrors(); // raised outside the frame; not this frame's to report
    }
    if (d.framebufferOk) {
        d.framebuffer->BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const bool stretch = d.framebufferOk && scaled;
    if (stretch) {
        // The scene at its internal size, stretched over the window; text and panels at full size on top.
        renderer->RenderScene(runtime, sceneW, sceneH);
        checkStep("while drawing the scene");
        d.framebuffer->Resolve();
        checkStep("in the multisample resolve");
        d.framebuffer->StretchToWindow(w, h);
        checkStep("in the stretch to the window");
        renderer->RenderOverlays(runtime, w, h);
        checkStep("while drawing the screen canvases");
    } else {
        renderer->Render(runtime, w, h);
        checkStep("while drawing the frame");
        if (d.framebufferOk) {
            d.framebuffer->Resolve();
            checkStep("in the multisample resolve");
            d.framebuffer->CopyToWindow();
            checkStep("in the copy to the window");
        }
    }
    ++framesPresented;
    lastFrameSamples = d.framebufferOk ? d.framebuffer->Samples() : 0;
    lastFrameDirect = !d.framebufferOk;
    lastFrameSceneScale = stretch ? static_cast<float>(sceneW) / static_cast<float>(w) : 1.0f;

    // A screenshot is read from the window itself, after the copy and before the swap: it shows what
    // the window was given, so a copy that loses the frame loses it in the picture too.
    const bool screenshotDue = !options.screenshotPath.empty() && framesPresented == options.screenshotFrame;
    if (captureNext || screenshotDue) {
        captureNext = false;
        captured = detail::ReadFrame(0, w, h);
        checkStep("reading the frame back");
        capturedWidth = w;
        capturedHeight = h;
        if (screenshotDue) {
            screenshotWritten = WritePng(options.screenshotPath, w, h, captured);
            if (!screenshotWritten) {
                Log::Error("Could not write the screenshot to " + options.screenshotPath);
            }
        }
    }
    if (check) {
        if (d.framebufferOk) {
            d.framebuffer->MarkChecked();
        } else {
            d.directChecked = true;
        }
    }
    if (check || !fault.empty()) {
        d.ReportFault(fault);
    }
    SDL_GL_SwapWindow(d.window);
    d.throttle.FrameSubmitted();
    if (!options.frameLogPath.empty()) {
        using std::chrono::microseconds;
        const auto busy = std::chrono::steady_clock::now() - d.frameBegan;
        d.presentTimes.push_back(
            {std::chrono::duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count(),
             d.frameBegan.time_since_epoch().count() == 0
                 ? 0
                 : std::chrono::duration_cast<microseconds>(busy).count(),
             renderer->Stats().drawCalls, renderer->Stats().uiDrawCalls});
    }
    const std::uint64_t end = SDL_GetPerformanceCounter();
    lastRenderMs =
        static_cast<double>(end - start) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());

    if (!options.offscreen) {
        d.PaceFrame(runtime.Application().targetFrameRate);
    }
    d.frameBegan = std::chrono::steady_clock::now();
}

void SdlPlatform::SetAudioCallback(AudioCallback callback) {
    std::lock_guard<std::mutex> lock(devices->audioMutex);
    devices->audioCallback = std::move(callback);
}

bool SdlPlatform::SoftwareGl() const {
    return devices->softwareGl;
}

bool SdlPlatform::HasAudio() const {
    return devices->audio != 0;
}
int SdlPlatform::AudioSampleRate() const {
    return devices->audio != 0 ? devices->audioSpec.freq : 0;
}
int SdlPlatform::AudioChannels() const {
    return devices->audio != 0 ? devices->audioSpec.channels : 0;
}

void SdlPlatform::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    const auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    for (SDL_GameController* c : devices->controllers) {
        SDL_GameControllerRumble(c, strength(lowFrequency), strength(highFrequency),
                                 static_cast<Uint32>(std::max(milliseconds, 0)));
    }
}

void SdlPlatform::SetFullscreen(bool on) {
    if (devices->window && !options.offscreen) {
        SDL_SetWindowFullscreen(devices->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool SdlPlatform::Fullscreen() const {
    return devices->window && (SDL_GetWindowFlags(devices->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

} // namespace Engine

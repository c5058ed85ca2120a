/*
 * Feeds made-up SDL events to a windowed platform and checks what reaches the runtime. The
 * fixture's helpers only put events on SDL's queue; Frame pumps that queue into the runtime and
 * then steps it, so a test sees nothing of an event until the next pump. The cases follow touches,
 * held input across a loss of focus, the quit event and the audio callback. Without a window or an
 * audio device, SKIP_OR_FAIL_IN_CI takes over from the checks.
 */
#include "engine/core/Runtime.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace Engine;

// A windowed platform (not the off-screen mode, which never suspends and opens
// no audio) on whatever video driver the environment gives, fed with SDL events.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPlatformOptions options;
        options.windowWidth = 200;
        options.windowHeight = 400;
        options.vsync = false;
        options.resizable = false;
        runtime = std::make_unique<Runtime>();
        platform = std::make_unique<SdlPlatform>(options);
        if (!platform->Ok()) {
            SKIP_OR_FAIL_IN_CI("no SDL window here: " << platform->Error());
        }
        // The first pump handles what opening the window queued, and the flush drops the rest, so
        // a test starts with its own events alone.
        ASSERT_TRUE(platform->PumpEvents(*runtime));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event, so a local will do. It returns 1 when queued, 0 when a filter dropped
    // it and a negative number on error.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    void Key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        Push(e);
    }
    // x and y are fractions of the window measured from its top left, as SDL reports touches.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // The pump must come before the step, or the step would run on the previous frame's input.
    void Frame() {
        ASSERT_TRUE(platform->PumpEvents(*runtime));
        runtime->Step(1.0 / 60.0);
    }

    // Declared before the platform and so destroyed after it, since members go in reverse order.
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlEvents, TouchesBecomePointersInDrawablePixelsFromTheBottomLeft) {
    const float w = static_cast<float>(runtime->GetScreen().width);
    const float h = static_cast<float>(runtime->GetScreen().height);
    ASSERT_GT(w, 0.0f);
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f); // upper left quarter of the window
    Finger(SDL_FINGERDOWN, 91, 0.75f, 0.9f);
    Frame();
    Input& input = runtime->GetInput();
    ASSERT_EQ(input.Touches().size(), 2u);
    // Pointer ids are slots counted from 1, not SDL's finger ids 77 and 91.
    EXPECT_EQ(input.Touches()[0].id, 1);
    EXPECT_EQ(input.Touches()[1].id, 2);
    EXPECT_FLOAT_EQ(input.Touches()[0].position.x, 0.25f * w);
    // SDL's y runs down and the engine's runs up: 0.25 from the top is 1 - 0.25 = 0.75 of the
    // height.
    EXPECT_FLOAT_EQ(input.Touches()[0].position.y, 0.75f * h);
    EXPECT_TRUE(input.PointerDownThisFrame());

    // SDL's mouse copy of a touch is not a second pointer.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    Push(copy);
    Finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
    Frame();
    EXPECT_EQ(input.Touches().size(), 2u); // the lifted one shows as Ended this frame
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // The freed slot is reused by the next finger; an unknown finger's lift is ignored.
    Finger(SDL_FINGERUP, 1234, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    // Finger 91 still holds id 2, so the new finger gets the free id 1 yet comes second: the list
    // is not sorted by id.
    EXPECT_EQ(input.Touches()[1].id, 1);
}

TEST_F(SdlEvents, LosingFocusReleasesHeldInputAndSuspendsUntilFocusReturns) {
    Key(SDLK_LEFT, true);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Frame();
    // Both must be held first, or the release checks below would pass without a release.
    ASSERT_TRUE(runtime->GetInput().GetKey(Key::Left));
    ASSERT_TRUE(runtime->GetInput().PointerHeld());

    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(platform->Suspended());
    EXPECT_FALSE(runtime->GetInput().GetKey(Key::Left)) << "a key held while focus left must not stick";
    EXPECT_FALSE(runtime->GetInput().PointerHeld());
    // A suspended platform reports no time passed. Frame steps by its own fixed 1/60, so it does
    // not depend on this value.
    EXPECT_EQ(platform->FrameSeconds(*runtime), 0.0);

    // The key's release arrives after focus is gone: no second release.
    Key(SDLK_LEFT, false);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(platform->Suspended());
    EXPECT_FALSE(runtime->GetInput().GetKeyUp(Key::Left));
    EXPECT_LE(platform->FrameSeconds(*runtime), 0.1);
}

TEST_F(SdlEvents, QuitEventEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    // Pumped directly, because Frame asserts that the pump returns true.
    EXPECT_FALSE(platform->PumpEvents(*runtime));
}

TEST_F(SdlEvents, AudioDeviceAsksTheCallbackForFloatStereoAt48kHz) {
    if (!platform->HasAudio()) {
        SKIP_OR_FAIL_IN_CI("no audio device (set SDL_AUDIODRIVER=dummy)");
    }
    EXPECT_EQ(platform->AudioSampleRate(), 48000);
    EXPECT_EQ(platform->AudioChannels(), 2);
    // Atomic because SDL runs the audio callback on its own thread while the test polls from this
    // one.
    std::atomic<int> frames{0};
    std::atomic<int> channels{0};
    // n counts sample frames, not floats: the buffer holds n * c values, and all of them are
    // written.
    platform->SetAudioCallback([&](float* out, int n, int c) {
        for (int i = 0; i < n * c; ++i) {
            out[i] = 0.25f;
        }
        frames += n;
        channels = c;
    });
    // 2048 frames at 48000 a second take about 43 ms; the deadline only keeps a silent device from
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (frames.load() < 2048 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(frames.load(), 2048);
    EXPECT_EQ(channels.load(), 2);
    platform->SetAudioCallback(nullptr); // back to silence, and the lambda's captures may go
    platform->Rumble(0.5f, 0.5f, 50);    // no controller: nothing happens
}

} // namespace

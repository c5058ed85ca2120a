#include "AudioTestKit.hpp"

#include <atomic>
#include <chrono>
#include <thread>

using namespace Engine;
using namespace AudioTestKit;

TEST_F(MixerTest, AOneShotClipLivesUntilItsLastFrameIsMixed) {
    AudioSource& sfx = NewSource();
    auto clip = Constant(0.5f, 2000);
    std::weak_ptr<const AudioClip> watch = clip;
    sfx.PlayOneShot(std::move(clip));
    EXPECT_EQ(CountAbove(Render(1500)), 1500);
    EXPECT_FALSE(watch.expired()) << "still sounding: the mixer holds it";
    EXPECT_EQ(CountAbove(Render(1000)), 500);
    runtime.Step(1.0 / 60.0);
    EXPECT_TRUE(watch.expired()) << "finished: released at the next frame";
}

TEST_F(MixerTest, WithoutRenderingTheQueueStaysBoundedAndKeepsTheLastWord) {
    auto shot = Constant(0.001f, 100);
    AudioSource& crowd = NewSource("crowd");
    AudioSource& music = NewSource("music");
    AudioSource& whistle = NewSource("whistle");
    music.SetClip(Constant(0.5f, kRate));
    whistle.SetClip(Constant(0.25f, kRate));
    for (int frame = 0; frame < 5000; ++frame) {
        crowd.PlayOneShot(shot);
        music.SetVolume(frame % 2 ? 0.2f : 0.6f);
        music.Play();
        whistle.Play();
        whistle.Stop();
        mixer.SetFloat("MasterVolume", frame % 2 ? -3.0f : -6.0206f);
        runtime.Step(1.0 / 60.0);
    }
    // 5000 plays would each hold the clip; compacted, the queue holds the one-shots that would
    // survive voice stealing plus those queued since the last compaction (a few hundred frames).
    EXPECT_LT(shot.use_count(), 500);

    const std::vector<float> out = RenderOnly(2048);
    EXPECT_LE(mixer.ActiveVoiceCount(), AudioMixer::kMaxVoices);
    EXPECT_NEAR(out.back(), 0.5f * 0.6f * 0.5f, 1e-4f)
        << "last volume, last Play, last master level; no whistle";
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(whistle.IsPlaying());
    runtime.Step(1.0 / 60.0);
    RenderOnly(256);
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(shot.use_count(), 1) << "every one-shot ended and was released";
}

// No device: time passes unheard, and sounds end and are let go on the clock
// they would have kept with speakers, while a loop goes on.
TEST_F(MixerTest, PassingSilentlySoundsEndOnTimeAndLoopsKeepGoing) {
    AudioSource& sfx = NewSource("sfx");
    AudioSource& music = NewSource("music");
    auto clip = Constant(0.5f, kRate / 2); // half a second
    std::weak_ptr<const AudioClip> watch = clip;
    sfx.PlayOneShot(std::move(clip));
    music.SetClip(Constant(0.25f, kRate / 10));
    music.SetLoop(true);
    music.Play();
    const double frame = 1.0 / 60.0;
    int frames = 0;
    for (; frames < 120 && !watch.expired(); ++frames) {
        runtime.Step(frame);
        mixer.PassSilently(frame);
    }
    // Released at the frame after the one whose passing ended it: 30 frames of sound, then one.
    EXPECT_EQ(frames, 31);
    EXPECT_FALSE(sfx.IsPlaying());
    EXPECT_TRUE(music.IsPlaying()) << "a loop never runs out";

    music.SetLoop(false);
    runtime.Step(frame);
    mixer.PassSilently(0.2); // longer than the clip
    runtime.Step(frame);
    EXPECT_FALSE(music.IsPlaying()) << "unlooped, it ends like any other sound";
}

TEST_F(MixerTest, AnAudioThreadRendersWhileTheGameChangesEverything) {
    std::atomic<bool> running{true};
    std::atomic<long> blocks{0};
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        while (running.load()) {
            mixer.Render(buffer.data(), 256, 2);
            blocks.fetch_add(1);
        }
    });

    std::vector<std::weak_ptr<const AudioClip>> clips;
    AudioSource& music = NewSource("music", "Music");
    music.SetLoop(true);
    for (int frame = 0; frame < 300; ++frame) {
        auto clip = AudioClip::Tone("t" + std::to_string(frame), 200.0 + frame, 0.05, 0.1f);
        clips.push_back(clip);
        AudioSource& shot = NewSource("shot" + std::to_string(frame), frame % 2 ? "Sound" : "");
        shot.SetPitch(0.5f + 0.01f * float(frame % 100));
        shot.PlayOneShot(clip, 0.5f);
        if (frame % 3 == 0) {
            Object::Destroy(&shot.Owner()); // mid-sound, while the thread may be mixing it
        }
        if (frame % 50 == 0) {
            music.SetClip(clip);
            music.Play();
        }
        mixer.SetFloat("MusicLowpass", 100.0f + 50.0f * float(frame));
        mixer.SetFloat("SoundVolume", -float(frame % 40));
        runtime.Step(1.0 / 60.0);
    }
    for (AudioSource* s : runtime.FindAll<AudioSource>()) {
        s->Stop();
    }
    music.SetClip(nullptr);
    runtime.Step(1.0 / 60.0);
    // Frames go on while the thread catches up: a batch published while the thread
    // still held the previous one goes out with the next frame.
    const long seen = blocks.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((blocks.load() < seen + 2 || mixer.ActiveVoiceCount() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
        runtime.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    running.store(false);
    device.join();

    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    runtime.Step(1.0 / 60.0);
    for (const auto& w : clips) {
        ASSERT_TRUE(w.expired()) << "a clip outlived every voice that played it";
    }
}

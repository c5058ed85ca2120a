/*
 * Checks what an AudioSource sounds like by counting and comparing the frames that the mixer
 * renders. Calls on a source are made on the game side, and the runtime step inside Render hands
 * them to the audio side before the samples are pulled; RenderOnly leaves that step out. Most
 * inputs are constant clips, so a level shows which plays are sounding and a count shows how long
 * they lasted. Times are in frames at 48000 a second.
 */
#include "AudioTestKit.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <numbers>

using namespace Engine;
using namespace AudioTestKit;

// A clip lasts its frame count divided by the pitch, so 4800 frames take 2400 at pitch 2 and 9600
// at pitch 0.5. The 12000 frames rendered leave room for the longest case.
TEST_F(MixerTest, PitchResamplesAndChangesTheLength) {
    struct Case {
        float pitch;
        int frames; // audible frames of a 4800-frame clip
    };
    for (const Case c : {Case{1.0f, 4800}, Case{2.0f, 2400}, Case{0.5f, 9600}, Case{4.0f, 1200}}) {
        AudioSource& sfx = NewSource();
        sfx.SetClip(Constant(0.5f, 4800));
        sfx.SetPitch(c.pitch);
        sfx.Play();
        const std::vector<float> out = Render(12000);
        // A constant clip stays constant at any rate; only the last frame may lean towards silence.
        EXPECT_NEAR(CountAbove(out), c.frames, 1) << "pitch " << c.pitch;
        // At pitch 0.5 the last frame reads position 9599 * 0.5 = 4799.5, halfway between the
        // final sample and silence. It is audible but well below 0.4999, hence one frame fewer
        // than in the count above.
        EXPECT_EQ(CountAbove(out, 0.4999f), c.frames - (c.pitch < 1.0f ? 1 : 0)) << "pitch " << c.pitch;
        EXPECT_FALSE(sfx.IsPlaying());
        Object::Destroy(&sfx.Owner());
    }
}

TEST_F(MixerTest, RaisedPitchRaisesTheFrequency) {
    // 100 Hz at pitch 1.5 must come out as 150 Hz: compare with the ideal sine.
    AudioSource& sfx = NewSource();
    sfx.SetClip(AudioClip::Tone("tone", 100.0, 1.0, 0.5f));
    sfx.SetPitch(1.5f);
    sfx.Play();
    const std::vector<float> out = Render(4800);
    double worst = 0.0;
    for (int i = 0; i < 4800; ++i) {
        const double ideal = 0.5 * std::sin(2.0 * std::numbers::pi * 150.0 * i / kRate);
        worst = std::max(worst, std::abs(out[i] - ideal));
    }
    // The limit leaves room for the small error of reading between samples. The 4800 frames use up
    // 7200 of the clip's 48000 samples, so its end plays no part.
    EXPECT_LT(worst, 1e-3);
}

// The ramp gives each position its own value, so a dropped or repeated frame at the wrap shows at
// once. Exact equality also requires that pitch 1 passes samples through unchanged.
TEST_F(MixerTest, LoopWrapsWithoutAGap) {
    std::vector<float> ramp(1000);
    for (int i = 0; i < 1000; ++i) {
        ramp[i] = 0.1f + 0.7f * float(i) / 1000.0f; // under the output limiter's ceiling
    }
    AudioSource& sfx = NewSource();
    sfx.SetClip(AudioClip::Create("ramp", ramp));
    sfx.SetLoop(true);
    sfx.Play();
    // Blocks of 333 frames do not line up with the 1000-frame clip, so the wraps at 1000, 2000 and
    // 3000 fall inside a block and not on its edge.
    const std::vector<float> out = Render(3500, 333);
    for (int i = 0; i < 3500; ++i) {
        ASSERT_EQ(out[i], ramp[i % 1000]) << "frame " << i;
    }
    EXPECT_TRUE(sfx.IsPlaying());
}

TEST_F(MixerTest, LoopAtAnOddPitchStaysOnTheWave) {
    // 100 cycles of 50 Hz looped at pitch 1.3: the wrap must join with no gap and no jump.
    AudioSource& sfx = NewSource();
    sfx.SetClip(AudioClip::Tone("tone", 50.0, 2.0, 0.5f));
    sfx.SetLoop(true);
    sfx.SetPitch(1.3f);
    sfx.Play();
    // The 96000-sample clip ends after 96000 / 1.3 = 73846.15 frames. The next frame must
    // therefore read position 1.1 and not 0; losing that remainder would put the wave off by up to
    // about 0.0036, beyond the limit below.
    const std::vector<float> out = Render(3 * kRate);
    double worst = 0.0;
    for (int i = 0; i < 3 * kRate; ++i) {
        const double ideal = 0.5 * std::sin(2.0 * std::numbers::pi * 65.0 * i / kRate);
        worst = std::max(worst, std::abs(out[i] - ideal));
    }
    EXPECT_LT(worst, 1e-3);
}

TEST_F(MixerTest, ClearingLoopLetsTheClipRunOut) {
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.5f, 1000));
    sfx.SetLoop(true);
    sfx.Play();
    // Two full passes and 500 frames of the third, which leaves 500 still to play.
    Render(2500);
    sfx.SetLoop(false);
    const std::vector<float> out = Render(2000);
    EXPECT_EQ(CountAbove(out), 500) << "the pass in progress finishes, then silence";
    EXPECT_FALSE(sfx.IsPlaying());
}

TEST_F(MixerTest, OneShotsOverlapAndSum) {
    AudioSource& sfx = NewSource();
    auto shot = Constant(0.25f, 1000);
    sfx.PlayOneShot(shot);
    sfx.PlayOneShot(shot);
    std::vector<float> out = Render(100);
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "two plays at once sum";
    // Starts 100 frames after the first two, with a scale that makes it 0.25 * 0.5 = 0.125. In the
    // next render the first pair therefore ends at frame 900 and this one at 1000.
    sfx.PlayOneShot(shot, 0.5f);
    out = Render(1100);
    EXPECT_FLOAT_EQ(out[0], 0.625f);
    EXPECT_FLOAT_EQ(out[899], 0.625f);
    EXPECT_FLOAT_EQ(out[900], 0.125f) << "the first two ended, the later one carries on";
    EXPECT_FLOAT_EQ(out[999], 0.125f);
    EXPECT_FLOAT_EQ(out[1000], 0.0f);
    EXPECT_FALSE(sfx.IsPlaying());
}

// Play has a single clip of its own to restart, while one-shots run beside it. After 600 frames
// the one-shot has 900 left and the restarted clip has its full 1000, which gives the steps 0.75,
// 0.5 and 0 below.
TEST_F(MixerTest, PlayRestartsItsClipButLeavesOneShots) {
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.5f, 1000));
    sfx.PlayOneShot(Constant(0.25f, 1500));
    sfx.Play();
    Render(600);
    sfx.Play();
    const std::vector<float> out = Render(1200);
    EXPECT_FLOAT_EQ(out[0], 0.75f) << "the restart cut the first Play, not the one-shot";
    EXPECT_FLOAT_EQ(out[899], 0.75f);
    EXPECT_FLOAT_EQ(out[900], 0.5f) << "the one-shot ended 1500 frames in";
    EXPECT_FLOAT_EQ(out[999], 0.5f) << "the restarted clip runs its full 1000 frames";
    EXPECT_FLOAT_EQ(out[1000], 0.0f);
}

TEST_F(MixerTest, SourceVolumeScalesEverythingItPlays) {
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.5f, kRate));
    sfx.SetVolume(0.5f);
    sfx.Play();
    // A one-shot's own scale multiplies with the source volume: 0.5 * 0.5 * 0.5 = 0.125.
    sfx.PlayOneShot(Constant(0.5f, kRate), 0.5f);
    std::vector<float> out = Render(512);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.125f) << "the volume set before Play applies from its first frame";
    sfx.SetVolume(2.0f); // clamped to 1
    EXPECT_EQ(sfx.Volume(), 1.0f);
    out = Render(512);
    // The block's last frame has reached the new volume, while its first is still close to the old
    // level of 0.375.
    EXPECT_FLOAT_EQ(out[511], 0.5f + 0.25f);
    EXPECT_LT(out[0], 0.4f) << "the change glides over a block";
}

TEST_F(MixerTest, StopSilencesTheClipAndItsOneShots) {
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.5f, kRate));
    sfx.SetLoop(true);
    sfx.Play();
    sfx.PlayOneShot(Constant(0.25f, kRate));
    EXPECT_TRUE(sfx.IsPlaying()) << "playing from the call on";
    EXPECT_GT(CountAbove(Render(512)), 0);
    sfx.Stop();
    // The answer changes with the call itself, before a frame has passed.
    EXPECT_FALSE(sfx.IsPlaying());
    // The count covers the block from its first frame, so a fade-out after Stop would fail here.
    EXPECT_EQ(CountAbove(Render(2048)), 0);
    sfx.Play();
    EXPECT_GT(CountAbove(Render(512)), 0) << "a stopped source plays again";
}

// Covers two ways for a source to go away. Deactivating the owner takes one 0.25 out of the sum,
// and destroying the other owner takes the rest.
TEST_F(MixerTest, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource& a = NewSource("a");
    AudioSource& b = NewSource("b");
    for (AudioSource* s : {&a, &b}) {
        s->SetClip(Constant(0.25f, kRate));
        s->SetLoop(true);
        s->Play();
    }
    EXPECT_FLOAT_EQ(Render(256).back(), 0.5f);
    a.Owner().SetActive(false);
    EXPECT_FLOAT_EQ(Render(256).back(), 0.25f);
    // Destruction is carried out at the end of the frame, which the step inside the next Render
    // reaches before mixing. The reference b must not be used after that.
    Object::Destroy(&b.Owner());
    EXPECT_EQ(CountAbove(Render(256)), 0);
}

TEST_F(MixerTest, PlayOnAnInactiveSourceWarnsAndDoesNothing) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "cannot play a disabled source");
    LogCapture log;
    AudioSource& sfx = NewSource("muted");
    sfx.SetClip(Constant(0.5f, kRate));
    sfx.SetEnabled(false);
    sfx.Play();
    sfx.PlayOneShot(sfx.Clip());
    EXPECT_FALSE(sfx.IsPlaying());
    EXPECT_EQ(CountAbove(Render(256)), 0);
    // Two warnings, one from Play and one from PlayOneShot, and both name the owning object.
    EXPECT_EQ(log.Count(LogLevel::Warning, "AudioSource: cannot play a disabled source on 'muted'"), 2);
}

// Covers three cases with nothing to play: a source with no clip set, a null one-shot and a clip
// of zero samples.
TEST_F(MixerTest, MissingOrEmptyClipsPlayNothing) {
    AudioSource& sfx = NewSource();
    sfx.Play();
    sfx.PlayOneShot(nullptr);
    sfx.PlayOneShot(AudioClip::Create("empty", {}));
    EXPECT_FALSE(sfx.IsPlaying());
    EXPECT_EQ(CountAbove(Render(256)), 0);
}

// With the music there are kMaxVoices + 7 plays, so seven must give way. Those are shots 0 to 6,
// the oldest one-shots, although the music started before them.
TEST_F(MixerTest, OutOfVoicesTheOldestOneShotGivesWay) {
    AudioSource& music = NewSource("music", "Music");
    music.SetClip(Constant(0.01f, kRate));
    music.SetLoop(true);
    music.Play();
    Render(16);
    std::vector<AudioSource*> shots;
    for (int i = 0; i < AudioMixer::kMaxVoices + 6; ++i) {
        shots.push_back(&NewSource("shot" + std::to_string(i), "Sound"));
        shots.back()->PlayOneShot(Constant(0.001f, kRate));
        // Shots 0 to 9 begin in the same frame, so choosing the first seven of them also depends
        // on the order in which they were started.
        if (i % 10 == 9) {
            Render(16); // spread over frames so their ages differ
        }
    }
    Render(16);
    EXPECT_EQ(mixer.ActiveVoiceCount(), AudioMixer::kMaxVoices);
    EXPECT_TRUE(music.IsPlaying()) << "a looping clip is never stolen";
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
        // The levels are tiny and the clips last a second, so a shot that is no longer playing was
        // displaced and did not simply run out.
        EXPECT_EQ(shots[i]->IsPlaying(), i >= 7) << "shot " << i;
    }
}

// Update halves the volume once a frame, and the value it leaves is the one heard in that frame's
// audio: 0.8 * 0.5 = 0.4, then 0.2. The last frame of a block is read because volume changes glide
// across it.
TEST_F(MixerTest, SettingsReachTheAudioSideAtTheEndOfTheFrame) {
    struct Fader : Behaviour {
        AudioSource* source = nullptr;
        void Update() override { source->SetVolume(source->Volume() * 0.5f); }
    };
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.8f, kRate));
    sfx.SetLoop(true);
    sfx.Owner().AddComponent<Fader>().source = &sfx;
    sfx.Play();
    std::vector<float> out = Render(512);
    EXPECT_FLOAT_EQ(out.back(), 0.4f);
    out = Render(512);
    EXPECT_FLOAT_EQ(out.back(), 0.2f);
    sfx.SetVolume(1.0f);
    // RenderOnly does not step the runtime, so the new volume has been set but not yet published.
    out = RenderOnly(512);
    EXPECT_FLOAT_EQ(out.back(), 0.2f) << "not before the frame ends";
}

/*
 * Plays known signals, constants and sine tones, through the mixer and checks the rendered samples
 * against values worked out by hand. A test gets its source from the MixerTest fixture, sets mixer
 * parameters by name, and calls Render, which steps the runtime one frame so that the settings
 * reach the audio side and then pulls mono blocks. Levels are read after the glide or filter has
 * settled, while the glide itself is checked frame by frame. The remaining tests cover group
 * setup, rejected input, the stereo layout and 16-bit clips.
 */
#include "AudioTestKit.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>

using namespace Engine;
using namespace AudioTestKit;

namespace {

// The bounds are in decibels, and a minDb of -200 in practice leaves the lower side open, for
// tones that must be filtered away. A maxDb of -30 means that at most about 3% of the amplitude
// may remain.
struct LowpassCase {
    float cutoffHz;
    double toneHz;
    double minDb; // level relative to the unfiltered tone
    double maxDb;
};

class AudioMixerLowpass : public MixerTest, public ::testing::WithParamInterface<LowpassCase> {};

} // namespace

TEST_P(AudioMixerLowpass, ShapesTheMusicGroup) {
    const LowpassCase c = GetParam();
    // One second holds a whole number of cycles of every tone here, so the loop is seamless.
    auto tone = AudioClip::Tone("tone", c.toneHz, 1.0, 0.5f);
    AudioSource& music = NewSource("music", "Music");
    music.SetClip(tone);
    music.SetLoop(true);
    ASSERT_TRUE(mixer.SetFloat("MusicLowpass", c.cutoffHz));
    music.Play();
    const std::vector<float> out = Render(kRate);
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, so an untouched tone reads
    // 0 dB. The first quarter second is left out to keep the filter's start-up out of the
    // measurement.
    const double level = Db(Rms(out, kRate / 4) / (0.5 / std::sqrt(2.0)));
    EXPECT_GE(level, c.minDb) << c.cutoffHz << " Hz cut-off, " << c.toneHz << " Hz tone";
    EXPECT_LE(level, c.maxDb) << c.cutoffHz << " Hz cut-off, " << c.toneHz << " Hz tone";
}

INSTANTIATE_TEST_SUITE_P(CutoffsAndTones, AudioMixerLowpass,
                         ::testing::Values(LowpassCase{100.0f, 5000.0, -200.0, -30.0}, // closed: tone gone
                                           LowpassCase{100.0f, 50.0, -3.0, 0.5},       // closed: bass passes
                                           LowpassCase{5000.0f, 1000.0, -1.0, 0.5},    // open during play
                                           LowpassCase{5000.0f, 15000.0, -200.0, -15.0},
                                           LowpassCase{22000.0f, 5000.0, -1.0, 0.5})); // fully open

// The 100 Hz cut-off belongs to the Music group, so a 5000 Hz tone in Sound must keep its level to
// within 0.1 dB. The same tone and cut-off in Music must lose at least 30 dB.
TEST_F(MixerTest, LowpassStaysOnItsGroup) {
    auto tone = AudioClip::Tone("tone", 5000.0, 1.0, 0.5f);
    AudioSource& sfx = NewSource("sfx", "Sound");
    sfx.SetClip(tone);
    sfx.SetLoop(true);
    mixer.SetFloat("MusicLowpass", 100.0f);
    sfx.Play();
    const std::vector<float> out = Render(kRate / 2);
    EXPECT_NEAR(Db(Rms(out, kRate / 4) / (0.5 / std::sqrt(2.0))), 0.0, 0.1);
}

struct VolumeCase {
    float setDb;
    float readDb; // what GetFloat gives back (clamped)
    float gain;   // linear level reached on a constant input
};

// The gain is 10^(dB / 20): -6.0206 dB gives 0.5 and -20 dB gives 0.1. Requests are clamped to
// -80..20 dB, so 40 dB reads back as 20 and yields a gain of 10. The bottom of the range is a
// special case, where -80 dB means a gain of 0 and not 0.0001.
TEST_F(MixerTest, VolumesInDecibelsReachTheirLevelAfterAShortGlide) {
    const VolumeCase cases[] = {
        {0.0f, 0.0f, 1.0f},   {-6.0206f, -6.0206f, 0.5f}, {-20.0f, -20.0f, 0.1f},  {+6.0206f, 6.0206f, 2.0f},
        {40.0f, 20.0f, 10.f}, {-80.0f, -80.0f, 0.0f},     {-200.0f, -80.0f, 0.0f},
    };
    AudioSource& sfx = NewSource("sfx", "Sound");
    // The input is small so that the largest gain, 10, brings it to just 0.5. The clip does not
    // loop, but its ten seconds far outlast the seven blocks of 2048 frames.
    sfx.SetClip(Constant(0.05f, kRate * 10));
    sfx.Play();
    Render(256);
    for (const VolumeCase& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("SoundVolume", c.setDb));
        // This read comes before the next render, so GetFloat must report the clamped target and
        // not a value part way through the glide.
        EXPECT_EQ(mixer.GetFloat("SoundVolume"), c.readDb);
        const std::vector<float> out = Render(2048);
        // Settled well inside 20 ms, and exactly at the level, so -80 dB is true silence.
        for (std::size_t i = 960; i < out.size(); ++i) {
            ASSERT_NEAR(out[i], 0.05f * c.gain, 1e-5f) << c.setDb << " dB at frame " << i;
        }
        if (c.gain == 0.0f) {
            // The tolerance above can't prove silence: a gain of 0.0001 would leave 0.05 * 0.0001
            // = 5e-6, which is within 1e-5. Counting the samples that differ from zero can.
            EXPECT_EQ(CountAbove(std::vector<float>(out.begin() + 960, out.end())), 0) << "not silent";
        }
    }
}

TEST_F(MixerTest, VolumeChangesGlideInsteadOfStepping) {
    AudioSource& sfx = NewSource("sfx", "Sound");
    sfx.SetClip(Constant(0.5f, kRate));
    sfx.Play();
    // Gets the clip sounding at full level first, so that the change below acts on a signal that
    // is already playing.
    Render(256);
    mixer.SetFloat("SoundVolume", -80.0f);
    const std::vector<float> out = Render(2048);
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < out.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    }
    // A jump would be 0.5 in one frame; a 10 ms glide moves about 0.001 per frame.
    EXPECT_LT(largestStep, 0.002f);
    EXPECT_GT(out[200], 0.1f) << "still audible 4 ms into the glide";
    EXPECT_EQ(out.back(), 0.0f);
}

// Gains multiply along the parent chain. Sound, Crowd and Master each contribute 0.5, so the input
// of 0.8 comes out as 0.8 * 0.125 = 0.1. Sound names no parent and is still scaled by Master.
TEST_F(MixerTest, GroupsNestUnderMasterAndMultiply) {
    AudioMixerSetup setup;
    setup.groups = {{.name = "Sound", .volumeDb = -6.0206f}, {.name = "Crowd", .parent = "Sound"}};
    setup.parameters = {{"CrowdVolume", "Crowd", AudioMixerSetup::Kind::Volume},
                        {"MasterVolume", "Master", AudioMixerSetup::Kind::Volume}};
    // Configure replaces the whole setup: the Music group and the SoundVolume parameter, which
    // other tests here use without configuring anything, must both be gone afterwards.
    ASSERT_TRUE(mixer.Configure(setup));
    ASSERT_NE(mixer.FindGroup("Crowd"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Crowd")->ParentIndex(), mixer.FindGroup("Sound")->Index());
    EXPECT_EQ(mixer.FindGroup("Music"), nullptr);
    EXPECT_FALSE(mixer.GetFloat("SoundVolume").has_value()) << "the old table is gone";

    // The source has to be made after Configure, because NewSource looks its group up by name at
    // the moment of the call.
    AudioSource& crowd = NewSource("crowd", "Crowd");
    crowd.SetClip(Constant(0.8f, kRate));
    crowd.Play();
    mixer.SetFloat("CrowdVolume", -6.0206f);
    mixer.SetFloat("MasterVolume", -6.0206f);
    const std::vector<float> out = Render(2048);
    // The last of 2048 frames is read, about 43 ms in, to give the volume glides time to finish.
    EXPECT_NEAR(out.back(), 0.8f * 0.125f, 1e-4f);
}

// A bad entry costs just itself: Configure returns false, yet the valid Sound group and its first
// SoundVolume parameter still work.
TEST_F(MixerTest, BadSetupEntriesAreLoggedAndSkipped) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "AudioMixer: ");
    LogCapture log;
    AudioMixerSetup setup;
    setup.groups = {
        {.name = "Music", .parent = "Nowhere"}, {.name = "Sound"}, {.name = "Sound"}, {.name = ""}};
    setup.parameters = {{"SoundVolume", "Sound"}, {"SoundVolume", "Sound"}, {"MusicVolume", "Music"}};
    EXPECT_FALSE(mixer.Configure(setup));
    // Three errors come from the groups (unknown parent, second Sound, empty name) and two from
    // the parameters (second SoundVolume, and MusicVolume, whose group was skipped).
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 5);
    EXPECT_NE(mixer.FindGroup("Sound"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Music"), nullptr);
    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -3.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -3.0f));
}

// Bad values are treated in two ways. NaN and infinity are refused and leave the earlier value in
// place, while a finite value out of range is accepted and clamped, so 1 Hz returns true and reads
// back as 10.
TEST_F(MixerTest, UnknownNamesAndNonFiniteValuesChangeNothing) {
    EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("NoSuchParameter").has_value());
    ASSERT_TRUE(mixer.SetFloat("MusicLowpass", 5000.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicLowpass", std::nanf("")));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", INFINITY));
    EXPECT_EQ(mixer.GetFloat("MusicLowpass"), 5000.0f);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicLowpass", 1.0f));
    EXPECT_EQ(mixer.GetFloat("MusicLowpass"), 10.0f) << "clamped to the filter's range";

    // The music still plays cleanly after the rejected values.
    AudioSource& music = NewSource("music", "Music");
    music.SetClip(AudioClip::Tone("tone", 50.0, 1.0, 0.5f));
    music.SetLoop(true);
    // Opens the filter again. The cut-off left at 10 Hz by the clamp check would weaken the 50 Hz
    // tone and spoil the level check below.
    mixer.SetFloat("MusicLowpass", 22000.0f);
    music.Play();
    const std::vector<float> out = Render(kRate / 2);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_NEAR(Rms(out, kRate / 4), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(MixerTest, StereoCarriesTheMonoMixOnBothChannels) {
    AudioSource& sfx = NewSource();
    sfx.SetClip(AudioClip::Tone("tone", 440.0, 0.1, 0.5f));
    sfx.Play();
    // The fixture's Render asks for mono, so this test steps the frame itself to publish the Play
    // and then calls the mixer with two channels.
    runtime.Step(1.0 / 60.0);
    // Holds 1000 interleaved left and right pairs. The fill of -1 lies outside the tone's range of
    // -0.5 to 0.5, so a frame that was never written fails the comparison with the clip.
    std::vector<float> stereo(2 * 1000, -1.0f);
    mixer.Render(stereo.data(), 1000, 2);
    const std::vector<float> samples = sfx.Clip()->Samples();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        ASSERT_FLOAT_EQ(stereo[2 * i], samples[i]);
    }
}

TEST_F(MixerTest, SixteenBitClipsPlayAsTheirFloatsWithinARoundingStep) {
    // Music is held as 16-bit samples: looped, at pitch 1 and between samples, it must sound as the
    // floats it was made from, to within half a step of 1/32767 and the mix's own float error.
    const auto tone = AudioClip::Tone("tone", 440.0, 0.05, 0.5f);
    std::vector<float> loud = tone->Samples();
    loud[7] = 1.5f; // clamped to full scale
    loud[8] = -2.0f;
    const auto floats = AudioClip::Create("floats", loud);
    std::vector<float> clamped = loud;
    clamped[7] = 1.0f;
    clamped[8] = -1.0f;
    const auto pcm = AudioClip::Create("pcm", loud, AudioClip::Format::Pcm16);
    ASSERT_EQ(pcm->SampleFormat(), AudioClip::Format::Pcm16);
    ASSERT_EQ(pcm->FloatData(), nullptr);
    ASSERT_NE(pcm->Pcm16Data(), nullptr);
    EXPECT_EQ(pcm->SampleCount(), floats->SampleCount());
    // Two bytes a sample against four for floats.
    EXPECT_EQ(pcm->SampleBytes() * 2, floats->SampleBytes());
    const std::vector<float> decoded = pcm->Samples();
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        ASSERT_NEAR(decoded[i], clamped[i], 0.5f / 32767.0f + 1e-7f) << i;
    }
    // Played under the limiter's ceiling, each on a mixer of its own.
    const auto tonePcm = AudioClip::Create("tone pcm", tone->Samples(), AudioClip::Format::Pcm16);
    const auto playLooped = [](const std::shared_ptr<const AudioClip>& clip, float pitch) {
        Engine::Runtime own;
        Engine::AudioMixer& ownMixer = own.Get<Engine::AudioMixer>();
        AudioSource& source = own.CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetPitch(pitch);
        source.Play();
        own.Step(1.0 / 60.0);
        // The clip has 2400 samples, so these 4800 frames read it twice at pitch 1, about 1.46
        // times at 0.73 and three times at 1.5. The loop point is crossed at each pitch.
        std::vector<float> out(kRate / 10); // several passes of the loop
        // 4800 is not a multiple of 512, so the last request is cut to 192 frames to stay inside
        // the buffer.
        for (std::size_t done = 0; done < out.size(); done += 512) {
            ownMixer.Render(out.data() + done,
                            static_cast<int>(std::min<std::size_t>(512, out.size() - done)), 1);
        }
        return out;
    };
    for (float pitch : {1.0f, 0.73f, 1.5f}) {
        const std::vector<float> a = playLooped(tone, pitch);
        const std::vector<float> b = playLooped(tonePcm, pitch);
        float worst = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i) {
            worst = std::max(worst, std::abs(a[i] - b[i]));
        }
        // Two silent outputs would agree perfectly, so the comparison below means something only
        // once the clip is known to sound. The full tone has an RMS of about 0.354.
        EXPECT_GT(Rms(b), 0.3) << "pitch " << pitch << ": the clip is heard";
        EXPECT_LT(worst, 1.0f / 32767.0f) << "pitch " << pitch;
    }
}

TEST_F(MixerTest, RendersSilenceWithNothingPlayingAndIgnoresBadBuffers) {
    std::vector<float> out = Render(1000);
    EXPECT_EQ(CountAbove(out), 0);
    // A null buffer, zero or negative frames, and zero channels must each return without writing.
    // The buffer is already silent, so a stray non-zero sample would show in the count below.
    mixer.Render(nullptr, 512, 2);
    mixer.Render(out.data(), 0, 1);
    mixer.Render(out.data(), -5, 1);
    mixer.Render(out.data(), 10, 0);
    EXPECT_EQ(CountAbove(out), 0);
}

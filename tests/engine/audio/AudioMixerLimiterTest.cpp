/*
 * Checks the mixer's output limiter from both sides: loud sums must stay under kOutputCeiling
 * without being pushed far below it, and a quiet mix must pass unchanged. Sources are started,
 * their commands reach the mixer, and the rendered samples are then measured along with
 * LimiterGain.
 */
#include "AudioTestKit.hpp"

#include <algorithm>

using namespace Engine;
using namespace AudioTestKit;

namespace {

// Largest absolute sample from the given index on, so negative swings count too; 0 if there is
// nothing to scan.
float Peak(const std::vector<float>& x, std::size_t from = 0) {
    float p = 0.0f;
    for (std::size_t i = from; i < x.size(); ++i) {
        p = std::max(p, std::abs(x[i]));
    }
    return p;
}

} // namespace

TEST_F(MixerTest, LimiterKeepsEveryPileUpUnderTheCeiling) {
    struct Case {
        float musicDb; // "MusicVolume"
        int shots;     // loud one-shots on top, all at once
    };
    for (const Case c : {Case{0.0f, 1}, Case{0.0f, 3}, Case{20.0f, 8}}) {
        // A new runtime brings its own mixer, so limiter gain and voices from one case cannot leak
        // into the next.
        Runtime fresh;
        auto& m = fresh.Get<AudioMixer>();
        auto& music = fresh.CreateObject("music").AddComponent<AudioSource>();
        music.SetOutputGroup(m.FindGroup("Music"));
        music.SetClip(AudioClip::Tone("bed", 100.0, 1.0, 0.6f));
        music.SetLoop(true);
        music.Play();
        m.SetFloat("MusicVolume", c.musicDb);
        auto& sfx = fresh.CreateObject("sfx").AddComponent<AudioSource>();
        for (int i = 0; i < c.shots; ++i) {
            sfx.PlayOneShot(AudioClip::Tone("whistle", 2700.0, 0.3, 0.8f));
        }
        // The step hands the queued plays and volume to the mixer before Render is called
        // directly.
        fresh.Step(1.0 / 60.0);
        std::vector<float> out(kRate / 2);
        m.Render(out.data(), static_cast<int>(out.size()), 1);
        EXPECT_LE(Peak(out), AudioMixer::kOutputCeiling) << c.musicDb << " dB music, " << c.shots << " shots";
        EXPECT_GT(Peak(out), 0.85f) << "held at the ceiling, not squashed far below it";
        EXPECT_LT(m.LimiterGain(), 1.0f);
    }
}

TEST_F(MixerTest, LimiterLeavesAQuietMixUntouchedAndRecoversAfterAnOver) {
    AudioSource& bed = NewSource("bed", "Sound");
    bed.SetClip(Constant(0.5f, kRate));
    bed.SetLoop(true);
    bed.Play();
    std::vector<float> out = Render(kRate / 10);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Exact equality is intended: below the ceiling the gain must be 1, not merely close to
        // it.
        ASSERT_EQ(out[i], 0.5f) << "frame " << i;
    }
    // A 10 ms burst takes the sum to 1.1: held down while it lasts...
    AudioSource& hit = NewSource("hit");
    hit.PlayOneShot(Constant(0.6f, kRate / 100));
    out = Render(kRate / 100);
    EXPECT_LE(Peak(out), AudioMixer::kOutputCeiling);
    EXPECT_NEAR(out.back(), AudioMixer::kOutputCeiling, 1e-4f);
    // ...then the bed comes back smoothly, to exactly its own level within a second.
    out = RenderOnly(kRate);
    // Starting at 1 compares samples within this block only, so the drop where the burst ends,
    // between the two renders, is not counted as a step.
    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_LT(std::abs(out[i] - out[i - 1]), 0.01f) << "a step at frame " << i;
    }
    EXPECT_EQ(out.back(), 0.5f);
    EXPECT_EQ(mixer.LimiterGain(), 1.0f);
}

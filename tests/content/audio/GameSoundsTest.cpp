#include "Spectrum.hpp"

#include "content/audio/GameSounds.hpp"
#include "content/audio/detail/Generators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using Dunewave::Content::GameSounds;
namespace gen = Dunewave::Content::Audio::detail;
using namespace SoundCheck;

namespace {

const std::vector<float>& Samples(AudioID id) {
    return GameSounds::Shared().Get(id)->Samples();
}
AudioID Offset(AudioID first, int i) {
    return static_cast<AudioID>(static_cast<int>(first) + i);
}
bool IsMusic(AudioID id) {
    return id >= AudioID::MenuMusic && id <= AudioID::Music3;
}
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) {
        peak = std::max(peak, std::abs(x));
    }
    return peak;
}

} // namespace

TEST(GameSounds, EveryIdHasItsOwnAudibleClipMadeTheSameEveryTime) {
    GameSounds again = GameSounds::Generate();
    std::set<std::vector<float>> distinct;
    for (int i = 0; i < kAudioIDCount; ++i) {
        auto id = static_cast<AudioID>(i);
        const auto& clip = GameSounds::Shared().Get(id);
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_EQ(clip->Name(), AudioIDName(id));
        float peak = Peak(clip->Samples());
        EXPECT_GT(peak, 0.3f) << clip->Name();
        EXPECT_LE(peak, 1.0f) << clip->Name() << " would clip";
        EXPECT_EQ(again.Get(id)->Samples(), clip->Samples()) << clip->Name();
        distinct.insert(clip->Samples());
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kAudioIDCount));
}

TEST(GameSounds, OneShotsStartAtOnceAndDieOutBeforeTheirEnd) {
    for (int i = 0; i < kAudioIDCount; ++i) {
        auto id = static_cast<AudioID>(i);
        if (IsMusic(id)) {
            continue;
        }
        const auto& s = Samples(id);
        SCOPED_TRACE(std::string(AudioIDName(id)));
        auto env = Envelope(s, Frames(0.005));
        double loudest = *std::max_element(env.begin(), env.end());
        EXPECT_GT(Rms(s, 0, Frames(0.03)), 0.02 * loudest) << "silent start";
        EXPECT_LT(Rms(s, s.size() - Frames(0.005), Frames(0.005)), 0.01 * loudest) << "cut off, would click";
    }
}

TEST(BallHit, IsAThumpUnderASlapThatDiesWithin150ms) {
    for (int i = 0; i < gen::kBallHitCount; ++i) {
        const auto& s = Samples(Offset(AudioID::Ball1, i));
        SCOPED_TRACE("Ball" + std::to_string(i + 1));
        auto peakAt =
            std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(static_cast<std::size_t>(peakAt - s.begin()), Frames(0.01));
        EXPECT_LT(Rms(s, Frames(0.15), s.size()), 0.01 * Rms(s, 0, Frames(0.02)));
        EXPECT_GT(Spectrum(s).Share(40, 400), 0.3) << "no thump";
        if (i == gen::kBallHitCount - 1) {
            continue; // the landing in the sand sprays on after the impact
        }
        double slap = Spectrum(s, 0, Frames(0.005)).Share(1000, 16000);
        double body = Spectrum(s, Frames(0.02), Frames(0.04)).Share(1000, 16000);
        EXPECT_GT(slap, 3 * body) << "the noisy slap belongs at the very start";
    }
}

TEST(Whistle, TonePeaksAtItsPitchAndWarblesWithThePea) {
    struct Case {
        AudioID id;
        int blasts;
    };
    for (Case c :
         {Case{AudioID::WhistleLong, 1}, Case{AudioID::WhistleShort, 1}, Case{AudioID::WhistleFinish, 3}}) {
        const auto& s = Samples(c.id);
        SCOPED_TRACE(std::string(AudioIDName(c.id)));
        Spectrum spectrum(s);
        EXPECT_NEAR(spectrum.PeakHz(), gen::kWhistleHz, 250.0);
        EXPECT_GT(spectrum.Share(2000, 3500), 0.8);

        // Blasts: runs of sound between gaps of silence.
        auto env = Envelope(s, Frames(0.01));
        double loudest = *std::max_element(env.begin(), env.end());
        int blasts = 0;
        bool on = false;
        for (double e : env) {
            if (!on && e > 0.1 * loudest) {
                ++blasts;
            }
            on = e > 0.1 * loudest;
        }
        EXPECT_EQ(blasts, c.blasts);

        // The pea: loudness rises and falls tens of times a second.
        std::vector<float> sustain(s.begin() + static_cast<long>(Frames(0.05)),
                                   s.begin() + static_cast<long>(Frames(0.2)));
        auto fine = Envelope(sustain, Frames(0.001));
        auto [lo, hi] = std::minmax_element(fine.begin(), fine.end());
        double mean = 0;
        for (double e : fine) {
            mean += e / static_cast<double>(fine.size());
        }
        EXPECT_GT((*hi - *lo) / mean, 0.3) << "a steady tone, no trill";
        std::vector<float> wobble;
        for (double e : fine) {
            wobble.push_back(static_cast<float>(e - mean));
        }
        double trillHz = 1000.0 / static_cast<double>(Period(wobble, 0, wobble.size(), 12, 60));
        EXPECT_GT(trillHz, 20.0);
        EXPECT_LT(trillHz, 60.0);
    }
}

TEST(VoiceCall, IsAShortVoicedShoutInAWomansRange) {
    std::set<std::string> words;
    for (int i = 0; i < gen::kVoiceCallCount; ++i) {
        const auto& s = Samples(Offset(AudioID::Girl1, i));
        words.insert(gen::VoiceCallWord(i));
        SCOPED_TRACE(gen::VoiceCallWord(i));
        EXPECT_GT(s.size(), Frames(0.2));
        EXPECT_LT(s.size(), Frames(0.7));
        std::size_t vowel = LoudestWindow(s, Frames(0.05));
        double f0 = kRate / static_cast<double>(Period(s, vowel, Frames(0.05), 100, 290));
        EXPECT_GT(f0, 170.0);
        EXPECT_LT(f0, 450.0);
        EXPECT_GT(Spectrum(s, vowel, Frames(0.05)).Share(200, 4000), 0.8) << "not a voice's band";
    }
    EXPECT_EQ(words.size(), static_cast<std::size_t>(gen::kVoiceCallCount));
    // "go" is a back vowel, "hey" a front one: their second formants sit far apart.
    auto vowelCentroid = [](AudioID id) {
        const auto& s = Samples(id);
        return Spectrum(s, LoudestWindow(s, Frames(0.05)), Frames(0.05)).Centroid(200, 4000);
    };
    EXPECT_LT(vowelCentroid(Offset(AudioID::Girl1, 2)) + 300.0, vowelCentroid(AudioID::Girl1));
}

TEST(MusicLoop, IsWholeBarsWithBassMelodyAndBeatThatLoopsWithoutASeam) {
    for (int loop = 0; loop <= gen::kMatchLoopCount; ++loop) {
        const auto& s = Samples(Offset(AudioID::MenuMusic, loop));
        SCOPED_TRACE("loop " + std::to_string(loop));
        double beat = 60.0 / gen::MusicLoopTempo(loop);
        EXPECT_EQ(s.size(), Frames(4 * gen::MusicLoopBars(loop) * beat));

        // Played back to back, the loop is the same as a band playing on: the
        // second of three passes, tails of the first ringing into it.
        auto played = gen::MusicPerformance(loop, 3);
        std::vector<float> second(played.begin() + static_cast<long>(s.size()),
                                  played.begin() + static_cast<long>(2 * s.size()));
        float scale = Peak(s) / Peak(second);
        float worst = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            worst = std::max(worst, std::abs(s[i] - scale * second[i]));
        }
        EXPECT_LT(worst, 1e-3f) << "a seam at the loop point";

        Spectrum spectrum(s);
        EXPECT_GT(spectrum.Share(30, 250), 0.2) << "no bass";
        EXPECT_GT(spectrum.Share(400, 3000), 0.08) << "no melody";

        // Something starts on every beat: it is louder just after than just before.
        double ratio = 0;
        int beats = 4 * gen::MusicLoopBars(loop);
        for (int b = 1; b < beats; ++b) {
            auto at = Frames(b * beat);
            ratio +=
                Rms(s, at, Frames(0.02)) / (Rms(s, at - Frames(0.02), Frames(0.02)) + 1e-9) / (beats - 1);
        }
        EXPECT_GT(ratio, 1.3);
    }
}

TEST(UiSounds, ClickIsATickAndCollectRises) {
    const auto& click = Samples(AudioID::Click);
    EXPECT_LT(click.size(), Frames(0.06));
    EXPECT_GT(Rms(click, 0, Frames(0.015)), 10 * Rms(click, Frames(0.03), click.size()));
    const auto& collect = Samples(AudioID::Collect);
    double first = Spectrum(collect, 0, Frames(0.05)).PeakHz(300, 4000);
    double second = Spectrum(collect, Frames(0.07), Frames(0.1)).PeakHz(300, 4000);
    EXPECT_GT(second, first * 1.2);
}

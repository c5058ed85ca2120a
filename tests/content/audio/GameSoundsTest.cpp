/*
 * Measures the synthesized game sounds as signals, so a change to a generator fails here when a
 * clip stops sounding as intended. The tests take their clips from the one set behind
 * GameSounds::Shared(), and the level, envelope, pitch and spectrum helpers turn samples into
 * numbers held against fixed bounds. The first three tests go through the ids for identity,
 * loudness and clean edges; the rest look at one family each, where the generators' own constants
 * and functions supply counts, pitch, words and tempo. The tests don't depend on each other's
 * order.
 */
#include "Spectrum.hpp"

#include "content/audio/GameAudio.hpp"
#include "content/audio/GameSounds.hpp"
#include "content/audio/LoudnessMeter.hpp"
#include "content/audio/detail/Generators.hpp"
#include "game/frame/audio/AudioData.hpp"
#include "game/frame/audio/ScriptableAudio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using Vond::AudioID;
using Vond::AudioIDName;
using Vond::kAudioIDCount;

using Vond::Content::GameSounds;
namespace gen = Vond::Content::Audio::detail;
using namespace SoundCheck;

namespace {

// Returns a copy, so callers that bind it to a const reference keep that copy alive to the end of
// their scope.
std::vector<float> Samples(AudioID id) {
    return GameSounds::Shared().Get(id)->Samples();
}
// Relies on a family's ids being consecutive in AudioID: Offset(AudioID::Ball1, 9) is Ball10 only
// while nothing is inserted between them.
AudioID Offset(AudioID first, int i) {
    return static_cast<AudioID>(static_cast<int>(first) + i);
}
// A range test on the enum's order, so a new track must be placed between MenuMusic and Music3 to
// be treated as a loop.
bool IsMusic(AudioID id) {
    return id >= AudioID::MenuMusic && id <= AudioID::Music3;
}
// Largest swing in either direction: samples 0.2 and -0.7 give 0.7, and an empty clip gives 0.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) {
        peak = std::max(peak, std::abs(x));
    }
    return peak;
}

} // namespace

// Generates a second full set and compares it sample for sample with the shared one, so unseeded
// randomness or state carried between runs in a generator fails here.
TEST(GameSounds, EveryIdHasItsOwnAudibleClipMadeTheSameEveryTime) {
    GameSounds again = GameSounds::Generate();
    std::set<std::vector<float>> distinct;
    for (int i = 0; i < kAudioIDCount; ++i) {
        auto id = static_cast<AudioID>(i);
        const auto& clip = GameSounds::Shared().Get(id);
        // Has to stop the test, because the clip is dereferenced from the next line on.
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_EQ(clip->Name(), AudioIDName(id));
        float peak = Peak(clip->Samples());
        EXPECT_GT(peak, 0.05f) << clip->Name();
        EXPECT_LE(peak, 0.9f) << clip->Name() << " leaves no room for the mix";
        EXPECT_EQ(again.Get(id)->Samples(), clip->Samples()) << clip->Name();
        // A set of whole sample vectors keeps one copy of equal clips, so two ids with the same
        // sound leave it smaller than kAudioIDCount.
        distinct.insert(clip->Samples());
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kAudioIDCount));
}

TEST(GameSounds, EachFamilyIsHeardAtItsLoudness) {
    // LUFS at the table's volume: one-shots by their loudest 400 ms, loops integrated.
    struct Band {
        AudioID first, last;
        double low, high;
        double minHighShare; // energy above 500 Hz, what a phone speaker plays
    };
    // Both ids and both loudness limits are inclusive. Ball10 has its own row because the sand
    // landing is a low thud: it is quieter, and its 0.0 asks nothing of the high share.
    const Band bands[] = {
        {AudioID::Ball1, AudioID::Ball9, -18.0, -14.0, 0.4},
        {AudioID::Ball10, AudioID::Ball10, -21.0, -17.0, 0.0},
        {AudioID::Girl1, AudioID::Girl12, -22.0, -18.0, 0.3},
        {AudioID::MenuMusic, AudioID::MenuMusic, -26.0, -22.0, 0.2},
        {AudioID::Music1, AudioID::Music3, -28.0, -24.0, 0.2},
        {AudioID::WhistleLong, AudioID::WhistleFinish, -20.0, -16.0, 0.9},
        {AudioID::Click, AudioID::Collect, -23.0, -19.0, 0.5},
    };
    auto table = Vond::Content::MakeGameAudioTable(GameSounds::Shared());
    auto heard = [&](AudioID id) {
        const auto& entry = table->audioData[static_cast<std::size_t>(id)];
        // Copied because the volume is applied in place below and the clip itself must keep its
        // samples. An entry without a ready clip gets it through OnDemand.
        std::vector<float> played((entry.clip ? entry.clip : entry.OnDemand->Get())->Samples());
        for (float& x : played) {
            x *= entry.Volume;
        }
        return Vond::Content::LoudnessMeter::Measure(played);
    };
    for (const Band& b : bands) {
        for (int i = static_cast<int>(b.first); i <= static_cast<int>(b.last); ++i) {
            const auto id = static_cast<AudioID>(i);
            const auto l = heard(id);
            const double lufs = IsMusic(id) ? l.Integrated : l.MaxMomentary;
            EXPECT_GE(lufs, b.low) << AudioIDName(id);
            EXPECT_LE(lufs, b.high) << AudioIDName(id);
            EXPECT_GE(l.HighShare, b.minHighShare) << AudioIDName(id);
        }
    }
    // The harder the shot, the louder the hit: spike > serve > pass > set.
    auto loudest = [&](std::initializer_list<AudioID> ids) {
        // A floor far below the bands above, so the first clip measured replaces it.
        double m = -100.0;
        for (AudioID id : ids) {
            m = std::max(m, heard(id).MaxMomentary);
        }
        return m;
    };
    // Each shot is represented by its loudest variant, so a softer alternative take doesn't upset
    // the order.
    const double spike = loudest({AudioID::Ball3, AudioID::Ball8});
    const double serve = loudest({AudioID::Ball1, AudioID::Ball6});
    const double pass = loudest({AudioID::Ball2, AudioID::Ball5, AudioID::Ball7});
    const double set = loudest({AudioID::Ball4, AudioID::Ball9});
    EXPECT_GT(spike, serve);
    EXPECT_GT(serve, pass);
    EXPECT_GT(pass, set);
}

TEST(GameSounds, OneShotsStartAtOnceAndDieOutBeforeTheirEnd) {
    for (int i = 0; i < kAudioIDCount; ++i) {
        auto id = static_cast<AudioID>(i);
        // Loops are left out because they must run on into their own start instead of fading away.
        if (IsMusic(id)) {
            continue;
        }
        const auto& s = Samples(id);
        SCOPED_TRACE(std::string(AudioIDName(id)));
        auto env = Envelope(s, Frames(0.005));
        double loudest = *std::max_element(env.begin(), env.end());
        EXPECT_GT(Rms(s, 0, Frames(0.03)), 0.02 * loudest) << "silent start";
        // The subtraction is unsigned, so a clip must last at least 5 ms. The final 5 ms must lie
        // below 1% of the loudest window, which is 40 dB down.
        EXPECT_LT(Rms(s, s.size() - Frames(0.005), Frames(0.005)), 0.01 * loudest) << "cut off, would click";
    }
}

TEST(BallHit, IsASlapOverAThumpThatDiesWithin150ms) {
    for (int i = 0; i < gen::kBallHitCount; ++i) {
        const auto& s = Samples(Offset(AudioID::Ball1, i));
        SCOPED_TRACE("Ball" + std::to_string(i + 1));
        // Compares magnitudes, since the strongest swing of a hit may be negative.
        auto peakAt =
            std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(static_cast<std::size_t>(peakAt - s.begin()), Frames(0.01));
        EXPECT_LT(Rms(s, Frames(0.15), s.size()), 0.01 * Rms(s, 0, Frames(0.02)));
        // The last ball sound is the landing, which has to pass the checks above but not the slap
        // checks below.
        if (i == gen::kBallHitCount - 1) {
            // The landing is a thud in the sand, with a spray after the impact.
            EXPECT_GT(Spectrum(s).Share(40, 400), 0.3) << "no thud";
            continue;
        }
        EXPECT_GT(Spectrum(s).Share(40, 400), 0.01) << "no thump under the slap";
        EXPECT_GT(Spectrum(s, 0, Frames(0.01)).Share(1000, 8000), 0.5) << "the slap leads";
        EXPECT_GT(Rms(s, 0, Frames(0.01)), 2 * Rms(s, Frames(0.04), Frames(0.02))) << "the slap comes first";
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
        // Counts rising edges over 10% of the loudest window: levels 0, 0.5, 0.6, 0, 0.4 make two
        // blasts, as 0.6 follows a window that was already on.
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
        // Works on 50 to 200 ms, past the attack. Windows of 1 ms turn that stretch into about 150
        // loudness values, in effect a signal sampled at 1000 Hz.
        auto fine = Envelope(sustain, Frames(0.001));
        auto [lo, hi] = std::minmax_element(fine.begin(), fine.end());
        double mean = 0;
        for (double e : fine) {
            mean += e / static_cast<double>(fine.size());
        }
        EXPECT_GT((*hi - *lo) / mean, 0.3) << "a steady tone, no trill";
        // Removing the mean leaves only the ripple for the period search.
        std::vector<float> wobble;
        for (double e : fine) {
            wobble.push_back(static_cast<float>(e - mean));
        }
        // Lags are in milliseconds here: 40 gives 1000 / 40 = 25 Hz. The search from 12 to 60
        // covers about 83 down to 17 Hz, wider than the accepted range, so a trill that is too
        // fast or too slow can still be found and rejected.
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
        // Pitch and spectrum are read from the loudest 50 ms, taken as the vowel, since a
        // consonant may have no steady pitch.
        std::size_t vowel = LoudestWindow(s, Frames(0.05));
        // The lag limits bound the pitch that can be found, from kRate / 290 to kRate / 100.
        double f0 = kRate / static_cast<double>(Period(s, vowel, Frames(0.05), 100, 290));
        EXPECT_GT(f0, 170.0);
        EXPECT_LT(f0, 450.0);
        EXPECT_GT(Spectrum(s, vowel, Frames(0.05)).Share(200, 4000), 0.8) << "not a voice's band";
    }
    EXPECT_EQ(words.size(), static_cast<std::size_t>(gen::kVoiceCallCount));
    // "go" is a back vowel, "hey" a front one: their second formants sit far apart.
    auto vowelCentroid = [](AudioID id) {
        const auto& s = Samples(id);
        // Above the first formant, so the vowel's second formant is what moves the centroid.
        return Spectrum(s, LoudestWindow(s, Frames(0.05)), Frames(0.05)).Centroid(800, 4000);
    };
    // Girl1 is the "hey" and the id two after it the "go", so reordering the words breaks this.
    // Centroids of 1100 and 1500 Hz pass, as 1400 is below 1500.
    EXPECT_LT(vowelCentroid(Offset(AudioID::Girl1, 2)) + 300.0, vowelCentroid(AudioID::Girl1));
}

TEST(MusicLoop, IsWholeBarsWithBassMelodyAndBeatThatLoopsWithoutASeam) {
    // Loop 0 is the menu music and the match loops follow it, hence the inclusive bound.
    for (int loop = 0; loop <= gen::kMatchLoopCount; ++loop) {
        const auto& s = Samples(Offset(AudioID::MenuMusic, loop));
        SCOPED_TRACE("loop " + std::to_string(loop));
        double beat = 60.0 / gen::MusicLoopTempo(loop);
        // Four beats to the bar: 8 bars at 120 beats a minute would be 4 * 8 * 0.5 = 16 s. A
        // length off by even one frame fails.
        EXPECT_EQ(s.size(), Frames(4 * gen::MusicLoopBars(loop) * beat));

        // Played back to back, the loop is the same as a band playing on: the
        // second of two passes, tails of the first ringing into it.
        auto played = gen::MusicPerformance(loop, 2);
        std::vector<float> second(played.begin() + static_cast<long>(s.size()),
                                  played.begin() + static_cast<long>(2 * s.size()));
        // Matches the two peaks first, so a plain difference in level between clip and performance
        // isn't taken for a seam.
        float scale = Peak(s) / Peak(second);
        float worst = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            worst = std::max(worst, std::abs(s[i] - scale * second[i]));
        }
        EXPECT_LT(worst, 1e-3f) << "a seam at the loop point";

        // The verse and the bridge each have their bass and their tune.
        for (std::size_t section : {0, 2}) {
            // Sections are quarters of the loop, so section 2 begins at its midpoint.
            Spectrum spectrum(s, section * s.size() / 4, s.size() / 4);
            EXPECT_GT(spectrum.Share(30, 250), 0.2) << "no bass in section " << section;
            EXPECT_GT(spectrum.Share(400, 3000), 0.08) << "no melody in section " << section;
        }

        // Something starts on every beat: it is louder just after than just before.
        double ratio = 0;
        int beats = 4 * gen::MusicLoopBars(loop);
        // Starts at 1 because beat 0 has nothing before it to compare with, and its window would
        // start below index 0. The sum is an average over the beats - 1 ratios, and the 1e-9
        // avoids dividing by zero after silence.
        for (int b = 1; b < beats; ++b) {
            auto at = Frames(b * beat);
            ratio +=
                Rms(s, at, Frames(0.02)) / (Rms(s, at - Frames(0.02), Frames(0.02)) + 1e-9) / (beats - 1);
        }
        EXPECT_GT(ratio, 1.3);

        // A song, not one bar over and over: every bar differs from every
        // other by more than a faint echo (-20 dB of the bar's own level).
        const std::size_t bar = s.size() / static_cast<std::size_t>(gen::MusicLoopBars(loop));
        for (int a = 0; a < gen::MusicLoopBars(loop); ++a) {
            for (int b = a + 1; b < gen::MusicLoopBars(loop); ++b) {
                // Sums squared differences and bar a's energy over the same samples; identical
                // bars give a diff of 0 and fail.
                double diff = 0, level = 0;
                for (std::size_t i = 0; i < bar; ++i) {
                    const double x = s[static_cast<std::size_t>(a) * bar + i];
                    const double y = s[static_cast<std::size_t>(b) * bar + i];
                    diff += (x - y) * (x - y);
                    level += x * x;
                }
                EXPECT_GT(diff, 0.01 * level) << "bars " << a << " and " << b << " are the same";
            }
        }
    }
}

TEST(UiSounds, ClickIsATickAndCollectRises) {
    const auto& click = Samples(AudioID::Click);
    EXPECT_LT(click.size(), Frames(0.06));
    EXPECT_GT(Rms(click, 0, Frames(0.015)), 10 * Rms(click, Frames(0.03), click.size()));
    const auto& collect = Samples(AudioID::Collect);
    // Compares the strongest pitch of the first 50 ms with that of 70 to 170 ms, leaving out the
    // change between them. A first note at 1000 Hz needs a second above 1200 Hz.
    double first = Spectrum(collect, 0, Frames(0.05)).PeakHz(300, 4000);
    double second = Spectrum(collect, Frames(0.07), Frames(0.1)).PeakHz(300, 4000);
    EXPECT_GT(second, first * 1.2);
}

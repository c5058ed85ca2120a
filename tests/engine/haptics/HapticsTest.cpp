/*
 * Checks that vibration requests are clamped, recorded and passed to a back end, and that the
 * record stays bounded. Requests are recorded with or without a device; the callback given to
 * SetBackend receives the pulses made after it is set.
 */
#include "engine/haptics/Haptics.hpp"
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(Haptics, RecordsClampedPulsesAndHandsThemToTheBackEnd) {
    Engine::Runtime runtime;
    auto& haptics = runtime.Get<Engine::Haptics>();
    EXPECT_FALSE(haptics.IsSupported());
    EXPECT_TRUE(haptics.Vibrate(0.5f, 0.1f)) << "recorded even with no device";

    std::vector<Engine::HapticPulse> felt;
    haptics.SetBackend([&](const Engine::HapticPulse& p) { felt.push_back(p); }, true);
    EXPECT_TRUE(haptics.IsSupported());
    runtime.Step(0.5);
    EXPECT_TRUE(haptics.Vibrate({3.0f, -1.0f, 10.0f}));
    ASSERT_EQ(felt.size(), 1u);
    // Strengths are clamped to 0..1 and the length to kMaxSeconds, so {3, -1, 10} arrives as {1,
    // 0, kMaxSeconds}.
    EXPECT_EQ(felt[0].lowFrequency, 1.0f);
    EXPECT_EQ(felt[0].highFrequency, 0.0f);
    EXPECT_EQ(felt[0].seconds, Engine::Haptics::kMaxSeconds);
    // Two requests but one felt pulse: the first was made before the back end existed and is not
    // replayed.
    ASSERT_EQ(haptics.RequestCount(), 2u);
    EXPECT_DOUBLE_EQ(haptics.Requests().back().unscaledTime, 0.5);
    EXPECT_TRUE(haptics.IsVibrating());
    // Seven steps of 0.3 s make 2.1 s, just past the pulse's end.
    runtime.Step(0.3);
    runtime.Step(0.3);
    runtime.Step(0.3);
    runtime.Step(0.3);
    runtime.Step(0.3);
    runtime.Step(0.3);
    runtime.Step(0.3);
    EXPECT_FALSE(haptics.IsVibrating()) << "2 s after the pulse";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN, zero strength in both motors or zero length makes Vibrate return false; such a pulse is
    // neither recorded nor passed on.
    for (Engine::HapticPulse bad : {Engine::HapticPulse{nan, 1, 0.1f}, Engine::HapticPulse{1, 1, nan},
                                    Engine::HapticPulse{0, 0, 0.1f}, Engine::HapticPulse{1, 1, 0}}) {
        EXPECT_FALSE(haptics.Vibrate(bad));
    }
    EXPECT_EQ(felt.size(), 1u);
    EXPECT_EQ(haptics.RequestCount(), 2u);

    // An empty callback means unsupported, even though the flag says a device is present.
    haptics.SetBackend({}, true);
    EXPECT_FALSE(haptics.IsSupported()) << "no device, no haptics";
}

TEST(Haptics, AHeadlessRunKeepsOnlyTheNewestRequests) {
    Engine::Runtime runtime;
    auto& haptics = runtime.Get<Engine::Haptics>();
    for (std::size_t i = 0; i < Engine::Haptics::kMaxRecorded + 10; ++i) {
        // The length encodes the index: request 0 lasts 0.01 s and request 10 lasts 0.11 s. With
        // ten requests too many, 0 to 9 drop out and 0.11 is at the front.
        haptics.Vibrate(1.0f, 0.01f * static_cast<float>(i % 100 + 1));
    }
    EXPECT_EQ(haptics.RequestCount(), Engine::Haptics::kMaxRecorded);
    EXPECT_FLOAT_EQ(haptics.Requests().front().pulse.seconds, 0.11f) << "the ten oldest gave way";
}

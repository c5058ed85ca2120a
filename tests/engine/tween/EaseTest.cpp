/*
 * Checks the easing curves by calling Evaluate directly, with no runtime or stepping. The tests
 * cover the shared end points and clamping, then hand-computed points on single curves, then how
 * far the Back kinds leave the 0 to 1 range.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Engine;

TEST(Ease, EveryKindStartsAtZeroAndEndsAtOne) {
    // Relies on the enum values running without gaps from 0 to kEaseCount - 1.
    for (int k = 0; k < kEaseCount; ++k) {
        auto ease = static_cast<Ease>(k);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "kind " << k;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "kind " << k;
        // Outside [0, 1] progress is clamped, so a late frame never runs past the end.
        EXPECT_NEAR(Evaluate(ease, -0.5f), 0.0f, 1e-6f) << "kind " << k;
        EXPECT_NEAR(Evaluate(ease, 1.5f), 1.0f, 1e-6f) << "kind " << k;
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Inputs are picked for easy checking: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    for (Case c : {
             Case{Ease::Linear, 0.3f, 0.3f},
             Case{Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
             Case{Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
             Case{Ease::InOutSine, 0.25f, (1.0f - std::cos(pi / 4.0f)) / 2.0f},
             Case{Ease::InOutSine, 0.5f, 0.5f},
             Case{Ease::InQuad, 0.5f, 0.25f},
             Case{Ease::OutQuad, 0.5f, 0.75f},
             Case{Ease::InOutQuad, 0.25f, 0.125f},
             Case{Ease::InOutQuad, 0.75f, 0.875f},
             Case{Ease::InCubic, 0.5f, 0.125f},
             Case{Ease::OutCubic, 0.5f, 0.875f},
             Case{Ease::InOutCubic, 0.75f, 0.9375f},
             Case{Ease::InCirc, 0.6f, 0.2f},
             Case{Ease::OutCirc, 0.4f, 0.8f},
             Case{Ease::InOutCirc, 0.5f, 0.5f},
             Case{Ease::InOutBack, 0.5f, 0.5f},
             Case{Ease::InBack, 0.5f, 0.125f * 2.70158f - 0.25f * 1.70158f},
         }) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "kind " << static_cast<int>(c.ease) << " t " << c.t;
    }
}

TEST(Ease, BackKindsOvershootByTheirParameter) {
    // Finds the maximum by sampling 1001 evenly spaced points, so it can fall slightly short of
    // the true peak.
    auto peak = [](Ease ease, float s) {
        float best = 0.0f;
        for (int i = 0; i <= 1000; ++i) {
            best = std::max(best, Evaluate(ease, static_cast<float>(i) / 1000.0f, s));
        }
        return best;
    };
    EXPECT_NEAR(peak(Ease::OutBack, kDefaultOvershoot), 1.0998f, 1e-3f) << "about 10 %";
    EXPECT_GT(peak(Ease::OutBack, 3.0f), peak(Ease::OutBack, kDefaultOvershoot));
    EXPECT_LE(peak(Ease::OutBack, 0.0f), 1.0f + 1e-6f) << "no overshoot: plain out-cubic";
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
    EXPECT_GT(peak(Ease::InOutBack, kDefaultOvershoot), 1.0f);
    float dip = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        // InBack goes below zero at its beginning, to about -0.1. The looser bound of -0.09 leaves
        // room for the coarser sampling.
        dip = std::min(dip, Evaluate(Ease::InBack, static_cast<float>(i) / 100.0f));
    }
    EXPECT_LT(dip, -0.09f);
}

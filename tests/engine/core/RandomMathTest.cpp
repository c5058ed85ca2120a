/*
 * Checks the seeded random generator and the vector and rotation helpers. The random tests build
 * their generators from fixed seeds, so a run can be repeated draw for draw. The maths tests
 * compare results with hand-worked values or send them through a round trip.
 */
#include "engine/core/Random.hpp"
#include "engine/core/VMath.hpp"

#include <gtest/gtest.h>
#include <set>

using namespace Engine;

TEST(Random, WholeNumbersExcludeTheUpperBoundFloatsIncludeBoth) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty whole-number range gives back its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

TEST(Random, PercentTestIsPAtLeastADrawFrom0To99) {
    Random r(3);
    int hits0 = 0, hits100 = 0;
    for (int i = 0; i < 1000; ++i) {
        hits0 += r.Percent(0.0f);
        hits100 += r.Percent(100.0f);
    }
    // With p = 0 only a draw of 0 passes, about 1 in 100, so roughly 10 hits are expected in 1000
    // and 40 is a loose ceiling.
    EXPECT_GT(hits0, 0) << "p = 0 still passes when the draw is 0";
    EXPECT_LT(hits0, 40);
    EXPECT_EQ(hits100, 1000);
}

TEST(Math, EulerRoundTripsAndLookRotationFacesForward) {
    struct Case {
        glm::vec3 euler;
    };
    for (Case c : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 350}}, Case{{300, 100, 10}}}) {
        glm::vec3 back = Math::EulerAngles(Math::Euler(c.euler));
        // Compares rotations, not angles, because different Euler triples can describe the same
        // turn (350 and -10 degrees, say).
        glm::quat a = Math::Euler(c.euler), b = Math::Euler(back);
        EXPECT_LT(Math::Angle(a, b), 0.01f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    glm::quat q = Math::LookRotation({1, 0, 1});
    glm::vec3 f = q * Math::Forward;
    EXPECT_NEAR(f.x, 0.7071f, 1e-4);
    EXPECT_NEAR(f.z, 0.7071f, 1e-4);
    EXPECT_NEAR(Math::EulerAngles(Math::LookRotation({-1, 0, 0})).y, 270.0f, 1e-3) << "left is -x";
}

TEST(Math, NormaliseThresholdAndMoveTowards) {
    // The two lengths lie either side of the cut-off: 0.000009 collapses to exactly zero, 0.00002
    // is scaled up to length 1.
    EXPECT_EQ(Math::Normalize(glm::vec3(0.000009f, 0, 0)), glm::vec3(0));
    EXPECT_NEAR(glm::length(Math::Normalize(glm::vec3(0.00002f, 0, 0))), 1.0f, 1e-5);
    EXPECT_EQ(Math::MoveTowards(glm::vec3(0), glm::vec3(0, 0, 1), 2.0f), glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(Math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Math::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f);
    float v = 0;
    float x = 0;
    for (int i = 0; i < 600; ++i) {
        // `v` carries the speed from call to call, so it lives outside the loop. 600 steps of 1/60
        // s make 10 s, long against a smoothing time of 0.3 s.
        x = Math::SmoothDamp(x, 5.0f, v, 0.3f, 1.0f / 60);
    }
    EXPECT_NEAR(x, 5.0f, 1e-3);
}

/*
 * Runs one athlete through turns and runs in a stepped runtime and checks timing, final position,
 * callbacks and the animator's "Speed" value. GoToTargetPosition first turns the athlete for half
 * a second, then moves it and calls back on arrival. A new run or turn replaces the one before it,
 * callback included. Time advances only through Frames, so durations are measured in game time and
 * are exact to about a frame.
 */
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "game/match/MatchDataLoader.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <gtest/gtest.h>

using namespace Vond::Dunewave;

namespace {

// One athlete on an empty stage with the shipped animation controller.
struct MoverTest : ::testing::Test {
    Engine::Runtime runtime{11};
    Character* athlete = nullptr;
    CharacterGoTargetPosition* mover = nullptr;
    Engine::Animator* animator = nullptr;
    int arrivals = 0;

    void SetUp() override {
        Engine::Object& root = runtime.CreateObject("Athlete");
        athlete = &root.AddComponent<PlayerPartnerController>();
        auto controller = MatchDataLoader::LoadAthleteAnimator(MatchDataLoader::DefaultFolder());
        // A failed assertion here ends SetUp at once, and the test body is then skipped, so the
        // null controller is not dereferenced below.
        ASSERT_TRUE(controller);
        animator = &root.AddComponent<Engine::Animator>(*controller);
        mover = &root.AddComponent<CharacterGoTargetPosition>();
        // Starting from Active makes the later change to Deactivate visible when a run begins.
        athlete->ChangeMoveControllerStatus(MoveControllerStatus::Active);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
    glm::vec3 At() const { return athlete->Owner().Position(); }
    float Now() const { return runtime.GetTime().GameTime(); }
    // Makes an arrival callback that adds to the shared counter. A test that needs to tell two
    // callbacks apart passes its own lambda for the other one.
    std::function<void()> Count() {
        return [this] { ++arrivals; };
    }
};

} // namespace

TEST_F(MoverTest, TurnsFirstThenRunsAfterHalfASecond) {
    const float start = Now();
    mover->GoToTargetPosition({3, 0, 0}, 3.0f, 0.0f, Count());
    EXPECT_EQ(athlete->MoveControllerStatus, MoveControllerStatus::Deactivate);
    EXPECT_TRUE(animator->IsTriggerSet("RotationIdle"));
    // The extra 1/60 asks whether the coming frame would still end before the half second. Only
    // such frames are checked for standing still.
    while (Now() - start + 1.0f / 60.0f < 0.5f) {
        Frames(1);
        EXPECT_EQ(At(), glm::vec3(0.0f)) << "moved at " << Now() - start;
    }
    // Four frames carry the clock safely past the delay, so the run must have begun.
    Frames(4);
    EXPECT_GT(At().x, 0.0f);
    EXPECT_TRUE(animator->IsInState("Move")); // "MoveBlend" fired when the turn ended
    EXPECT_GT(athlete->Owner().Forward().x, 0.99f);
    while (arrivals == 0 && Now() - start < 3.0f) {
        Frames(1);
    }
    EXPECT_EQ(arrivals, 1);
    // Arrival can be noticed only at the end of a frame, hence a tolerance of one and a half
    // frames.
    EXPECT_NEAR(Now() - start, 0.5f + 1.0f, 1.5f / 60.0f); // 3 m at 3 m/s after the delay
    EXPECT_NEAR(glm::length(At() - glm::vec3(3, 0, 0)), 0.0f, 1e-5);
}

TEST_F(MoverTest, ASecondRunDiscardsTheFirstsCallback) {
    int first = 0;
    mover->GoToTargetPosition({4, 0, 0}, 4.0f, 0.0f, [&] { ++first; });
    // With 0.5 s spent turning, the athlete is about 0.2 s into a run that would take 1 s, so the
    // second call interrupts real movement.
    Frames(42); // 0.7 s: running
    ASSERT_GT(At().x, 0.0f);
    mover->GoToTargetPosition({0, 0, -2}, 4.0f, 0.0f, Count());
    // Four seconds would be enough for the first run to finish too, so a callback that was kept by
    // mistake would show up.
    Frames(240);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::length(At() - glm::vec3(0, 0, -2)), 0.0f, 1e-5);
}

TEST_F(MoverTest, ForceTimeFixesTheRunsDurationWhateverTheDistance) {
    // At the given speed of 1 m/s these runs would last 0.5 s and 6 s. The force time of 0.8 s
    // must replace both.
    for (float distance : {0.5f, 6.0f}) {
        arrivals = 0;
        // The target is relative to where the athlete stands, because the second pass starts from
        // the end of the first.
        const glm::vec3 target = At() + glm::vec3(0, 0, distance);
        const float start = Now();
        mover->GoToTargetPosition(target, 1.0f, 0.8f, Count());
        while (arrivals == 0 && Now() - start < 5.0f) {
            Frames(1);
        }
        EXPECT_EQ(arrivals, 1);
        EXPECT_NEAR(Now() - start, 0.5f + 0.8f, 1.5f / 60.0f) << distance;
    }
}

TEST_F(MoverTest, AStandingTargetArrivesRightAfterTheDelay) {
    const float start = Now();
    mover->GoToTargetPosition(At(), 4.0f, 0.0f, Count());
    while (arrivals == 0 && Now() - start < 2.0f) {
        Frames(1);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(Now() - start, 0.5f, 1.5f / 60.0f);
}

TEST_F(MoverTest, SpeedBlendFallsOverTheLastHalfMetreAndSettlesAtZero) {
    // A long run reaches full speed, then "Speed" only falls once inside half a metre.
    mover->GoToTargetPosition({0, 0, 6}, 2.0f, 0.0f, Count());
    float peak = 0.0f;
    float previous = 0.0f;
    bool inside = false;
    while (arrivals == 0) {
        Frames(1);
        const float speed = animator->GetFloat("Speed");
        const float left = 6.0f - At().z;
        // Samples between 0.45 m and 0.6 m are left out, since the blend changes over around half
        // a metre and a sample there could belong to either phase.
        if (left > 0.6f) {
            peak = std::max(peak, speed);
        } else if (left < 0.45f) {
            // The first sample inside has no earlier inside value to be compared with, so it only
            // sets the starting point.
            if (inside) {
                EXPECT_LE(speed, previous + 1e-6f) << "rose " << left << " m from the target";
            }
            inside = true;
        }
        previous = speed;
    }
    EXPECT_GT(peak, 0.95f);
    EXPECT_LT(previous, peak);
    Frames(24); // the 0.3 s blend-down
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.0f, 1e-6);

    // A run shorter than half a metre never asks for more than twice its distance.
    mover->GoToTargetPosition(At() + glm::vec3(0.3f, 0, 0), 0.2f, 0.0f, Count());
    float shortPeak = 0.0f;
    for (int i = 0; i < 120; ++i) {
        // The turn takes 0.5 s and 0.3 m at 0.2 m/s takes 1.5 s, so these two seconds span the
        // run. Twice its distance gives the limit of 0.6 tested below.
        Frames(1);
        shortPeak = std::max(shortPeak, animator->GetFloat("Speed"));
    }
    EXPECT_LE(shortPeak, 0.6f + 1e-5f);
    EXPECT_GT(shortPeak, 0.2f);
}

TEST_F(MoverTest, AHaltedAnimatorIgnoresRunsButAnArrivalStillCallsBack) {
    animator->SetSpeed(0.0f);
    mover->GoToTargetPosition({2, 0, 0}, 4.0f, 0.0f, Count());
    Frames(120);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(At(), glm::vec3(0.0f));
    // The refused run must not leave the athlete locked, so the status is still the Active set by
    // the fixture.
    EXPECT_EQ(athlete->MoveControllerStatus, MoveControllerStatus::Active);

    animator->SetSpeed(1.0f);
    mover->GoToTargetPosition({2, 0, 0}, 4.0f, 0.0f, Count());
    // After about 0.83 s the athlete is in the middle of a run that ends near 1 s (0.5 s turning,
    // then 2 m at 4 m/s). Stopping playback now must not stop the movement.
    Frames(50); // running, "Speed" on its way up
    const float running = animator->GetFloat("Speed");
    ASSERT_GT(running, 0.0f);
    animator->SetSpeed(0.0f);
    Frames(60);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::length(At() - glm::vec3(2, 0, 0)), 0.0f, 1e-5);
    EXPECT_GT(animator->GetFloat("Speed"), 0.0f); // no blend-down at playback speed 0
}

TEST_F(MoverTest, ANewTurnKillsTheOldOnesCallbackAndAHaltedAnimatorStillTurns) {
    int first = 0;
    int second = 0;
    athlete->ChangeRotationWithJumpAnim(
        {0, 5, 5}, [&] { ++first; }, 0.4f, 0.1f, Engine::Ease::OutSine);
    // About 0.17 s, so the first turn is still under way when the second replaces it.
    Frames(10);
    animator->SetSpeed(0.0f);
    // Clears what the first turn may have left set, so that the check below speaks for the second
    // turn alone.
    animator->ResetTrigger("RotationIdle");
    athlete->ChangeRotationWithJumpAnim(
        {-5, 0, 0}, [&] { ++second; }, 0.4f, 0.1f, Engine::Ease::OutSine);
    EXPECT_FALSE(animator->IsTriggerSet("RotationIdle"));
    Frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_GT(-athlete->Owner().Forward().x, 0.999f); // facing -x, height of the target ignored
}

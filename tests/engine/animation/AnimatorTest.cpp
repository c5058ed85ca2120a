/*
 * Drives an Animator through whole runtime frames and checks the state, normalized time and pose
 * that result. The scenes use the shared athlete controller, so the expected numbers come from its
 * state lengths, blend thresholds and transition order. A test sets triggers, floats or speed, or
 * jumps with Play, and then steps frames for the change to play out. Normalized time is the time
 * spent in a state divided by its length, so one 0.1 s frame is 0.2 of RotationIdle but 0.1 of
 * Fail.
 */
#include "AthleteController.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using namespace AnimationTest;

namespace {

// A runtime with one athlete, starting in Move with Speed 0. The members depend on their order:
// the object is created from the runtime, and the animator is added to the object.
struct AthleteScene {
    Runtime rt;
    Object& athlete = rt.CreateObject("Athlete");
    Animator& animator = athlete.AddComponent<Animator>(AthleteController());
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            rt.Step(seconds);
        }
    }
};

TEST(Animator, AFiredTriggerIsConsumedByTheOneTransitionItCauses) {
    AthleteScene s;
    s.animator.SetTrigger("LowPass"); // Move → LowPass; LowPass has no LowPass transition
    // Both triggers have a transition out of Move, and WaitReact's is listed first, so it wins.
    // LowPass stays set and is taken one frame later by the transition from WaitReact to LowPass.
    s.animator.SetTrigger("WaitReact");
    s.Frames(1);
    EXPECT_EQ(s.animator.CurrentStateName(), "WaitReact")
        << "authored order decides between two set triggers";
    EXPECT_TRUE(s.animator.IsTriggerSet("LowPass")) << "one transition per advance";
    s.Frames(1);
    EXPECT_EQ(s.animator.CurrentStateName(), "LowPass");
    EXPECT_FALSE(s.animator.IsTriggerSet("LowPass"));
    EXPECT_FALSE(s.animator.IsTriggerSet("WaitReact"));
    // Three more frames stay well inside the 1 s LowPass state, so it cannot have ended into Move
    // in the meantime.
    s.Frames(3);
    EXPECT_EQ(s.animator.CurrentStateName(), "LowPass") << "a consumed trigger does not fire again";
}

TEST(Animator, ATriggerNoTransitionTakesWaitsUntilOneDoesOrItIsReset) {
    AthleteScene s;
    s.animator.SetTrigger("RotationIdle");
    s.Frames(1);
    ASSERT_EQ(s.animator.CurrentStateName(), "RotationIdle");
    s.animator.SetTrigger("Win"); // only Move takes it
    // RotationIdle is now 0.3 s into its 0.5 s, so it has not yet ended into Move and Win has
    // nothing to take it.
    s.Frames(2);
    EXPECT_EQ(s.animator.CurrentStateName(), "RotationIdle");
    EXPECT_TRUE(s.animator.IsTriggerSet("Win"));
    s.Frames(3); // RotationIdle ends into Move, which then takes Win
    EXPECT_EQ(s.animator.CurrentStateName(), "Celebrate");

    s.animator.Play("RotationIdle");
    s.animator.SetTrigger("Win");
    s.animator.ResetTrigger("Win");
    // 0.8 s outlasts the 0.5 s state. Had Win survived the reset, Move would have passed it on to
    // Celebrate, which has no next state to return from.
    s.Frames(8);
    EXPECT_EQ(s.animator.CurrentStateName(), "Move");
}

TEST(Animator, AnyStateTransitionRestartsItsTargetUnlessToldNotTo) {
    AthleteScene s;
    s.animator.SetTrigger("RotationIdle");
    s.Frames(3);
    ASSERT_EQ(s.animator.CurrentStateName(), "RotationIdle");
    ASSERT_GT(s.animator.NormalizedTime(), 0.3f);
    s.animator.SetTrigger("RotationIdle");
    s.Frames(1);
    // One frame after a restart is 0.1 / 0.5 = 0.2. Without the restart it would be 0.4 / 0.5 =
    // 0.8.
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.2f, 1e-5f) << "restarted, then advanced one frame";

    s.animator.SetTrigger("Fail");
    s.Frames(3);
    ASSERT_EQ(s.animator.CurrentStateName(), "Fail");
    s.animator.SetTrigger("Fail");
    s.Frames(1);
    // Four frames of a 1 s state give 0.4, where a restart would give 0.1. The trigger stays set
    // because no transition used it.
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.4f, 1e-5f) << "Fail does not restart itself";
    EXPECT_TRUE(s.animator.IsTriggerSet("Fail"));
}

TEST(Animator, AtSpeedZeroItStandsStillButStillTakesTriggers) {
    AthleteScene s;
    s.Frames(3);
    float before = s.animator.NormalizedTime();
    s.animator.SetSpeed(0.0f);
    s.Frames(5);
    EXPECT_FLOAT_EQ(s.animator.NormalizedTime(), before);

    s.animator.SetTrigger("Fail");
    s.Frames(1);
    EXPECT_EQ(s.animator.CurrentStateName(), "Fail");
    EXPECT_FALSE(s.animator.IsTriggerSet("Fail"));
    s.Frames(20);
    EXPECT_EQ(s.animator.CurrentStateName(), "Fail") << "held at its first frame";
    EXPECT_FLOAT_EQ(s.animator.NormalizedTime(), 0.0f);

    s.animator.SetSpeed(2.0f);
    // At speed 2 a 0.1 s frame counts as 0.2 s, so four frames reach 0.8 and the fifth reaches the
    // end, where Fail goes on to Move.
    s.Frames(4); // 0.8 s of a 1 s state
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.8f, 1e-5f);
    s.Frames(1);
    EXPECT_EQ(s.animator.CurrentStateName(), "Move");
}

TEST(Animator, BlendWeightFollowsSpeedAndSetsTheBlendedPace) {
    struct Case {
        float speed, weight, length;
    };
    // The weight is Speed's place between the thresholds 0 and 1, clamped at both ends, and the
    // cycle length is blended with the same weight. Speed 0.25 gives 2.0 + 0.25 * (0.8 - 2.0) =
    // 1.7 s.
    for (const Case& c : {Case{-0.5f, 0.0f, 2.0f}, Case{0.0f, 0.0f, 2.0f}, Case{0.25f, 0.25f, 1.7f},
                          Case{1.0f, 1.0f, 0.8f}, Case{3.0f, 1.0f, 0.8f}}) {
        AthleteScene s;
        s.animator.SetFloat("Speed", c.speed);
        // The parameter itself keeps its unclamped value; only the weight is limited.
        EXPECT_FLOAT_EQ(s.animator.GetFloat("Speed"), c.speed);
        EXPECT_FLOAT_EQ(s.animator.BlendWeight(), c.weight) << "Speed " << c.speed;
        s.Frames(1);
        EXPECT_NEAR(s.animator.NormalizedTime(), 0.1f / c.length, 1e-5f) << "Speed " << c.speed;
        AnimatorPose pose = s.animator.Pose();
        EXPECT_EQ(pose.state, "Move");
        EXPECT_EQ(pose.clip, "Idle");
        EXPECT_EQ(pose.blendClip, "Run");
        EXPECT_FLOAT_EQ(pose.blendWeight, c.weight);
    }
}

TEST(Animator, StatesLoopHoldOrEndIntoTheNextCarryingTheTimeLeft) {
    AthleteScene s;
    s.animator.Play("Fail");
    s.Frames(6, 0.25); // 1.5 s: Fail ends at 1 s, then 0.5 s of Move at 2 s per cycle
    EXPECT_EQ(s.animator.CurrentStateName(), "Move");
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.25f, 1e-5f);

    s.animator.Play("WaitReact");
    // 1.25 s in a looping 1 s state wraps to 0.25.
    s.Frames(5, 0.25);
    EXPECT_EQ(s.animator.CurrentStateName(), "WaitReact");
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.25f, 1e-5f) << "looped once";

    s.animator.Play("Celebrate");
    // 3 s is past Celebrate's 2 s. With neither a loop nor a next state, its time stops at 1.
    s.Frames(10, 0.3);
    EXPECT_EQ(s.animator.CurrentStateName(), "Celebrate");
    EXPECT_FLOAT_EQ(s.animator.NormalizedTime(), 1.0f) << "holds its last frame";
    AnimatorPose pose = s.animator.Pose();
    // Celebrate has no "clip" in the JSON, so the clip takes the state's name.
    EXPECT_EQ(pose.clip, "Celebrate");
    EXPECT_TRUE(pose.blendClip.empty());
}

TEST(Animator, RunsOnScaledTimeAndOnlyWhileEnabled) {
    AthleteScene s;
    s.animator.Play("WaitReact");
    s.rt.GetTime().SetTimeScale(0.25f); // the dunk's slow motion
    // Four frames at a quarter of the time scale add 4 * 0.1 * 0.25 = 0.1 s.
    s.Frames(4);
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.1f, 1e-5f);
    s.animator.SetEnabled(false);
    s.Frames(4);
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.1f, 1e-5f);
    s.animator.SetEnabled(true);
    s.rt.GetTime().SetTimeScale(1.0f);
    s.Frames(1);
    EXPECT_NEAR(s.animator.NormalizedTime(), 0.2f, 1e-5f) << "kept its place while disabled";
    // Disabling and enabling again must not leave the animator registered twice.
    EXPECT_EQ(s.rt.Get<AnimationSystem>().AnimatorCount(), 1u);
}

TEST(Animator, UnknownNamesAndBadDataAreRefusedWithoutHarm) {
    TestSupport::ExpectLog expectWarning(Engine::LogLevel::Warning, "Animator on '");
    TestSupport::ExpectLog expectError(Engine::LogLevel::Error, "Animator controller refused");
    AthleteScene s;
    LogCapture log;
    s.animator.SetTrigger("Jump");
    s.animator.SetTrigger("Jump");
    s.animator.SetFloat("Height", 2.0f);
    s.animator.SetFloat("Speed", std::nanf(""));
    EXPECT_FALSE(s.animator.Play("Swim"));
    EXPECT_FLOAT_EQ(s.animator.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator on 'Athlete': no trigger 'Jump'"), 1)
        << "one warning per name";
    // The four are Jump, counted once although set twice, the unknown float Height, the NaN for
    // Speed, and the unknown state Swim.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);

    // A default-made controller has no states, so it is refused.
    AnimatorControllerData broken;
    EXPECT_FALSE(s.animator.SetController(broken));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(s.animator.CurrentStateName(), "Move") << "the previous controller stays";

    // A negative speed becomes 0 instead of playing backwards.
    s.animator.SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(s.animator.Speed(), 0.0f);
    Object& bare = s.rt.CreateObject("Bare");
    // An animator without a controller must still accept triggers and frames, and reports an empty
    // state name.
    Animator& none = bare.AddComponent<Animator>();
    none.SetTrigger("Fail");
    s.Frames(1);
    EXPECT_EQ(none.CurrentStateName(), "");
}

} // namespace

/*
 * Tests single tweens from start to end: the values they write, the callbacks they make, the clock
 * they follow and how they stop. A test starts a tween on the fixture's box or on a plain value,
 * steps frames of 1/60 s and checks the result at chosen frames. Start values are read when the
 * motion begins, after a delay if there is one, and several tests change the target in between to
 * show it. Letting go of a Tween handle does not stop the tween, unlike a timer Subscription, so
 * many calls here ignore the result.
 */
#include "engine/tween/Tweens.hpp"
#include "engine/core/VMath.hpp"
#include "tests/engine/tween/TweenFixture.hpp"

#include <string>
#include <vector>

using namespace Engine;
using TweenTest::Fixture;

namespace {
// Compares each axis with a tolerance, for points in mid-motion or reached through a parent
// transform, where rounding is expected.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

using TweensTest = Fixture;

TEST_F(TweensTest, MoveFollowsTheDefaultOutQuadAndLandsExactlyOnTime) {
    box.SetPosition({1, 0, 0});
    int completed = 0;
    Tween t = Tweens::Move(box, {5, 0, 4}, 0.5f).OnComplete([&] { ++completed; });
    Frames(15);
    // 15 of 30 frames is half the time, and out-quad gives 1 - 0.5^2 = 0.75 there. The box should
    // be at (4, 0, 3).
    ExpectVec(box.Position(), glm::vec3(1, 0, 0) + glm::vec3(4, 0, 4) * 0.75f);
    // Stops at frame 29, one short of the end, to show that completion is not early.
    Frames(14);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(box.Position(), glm::vec3(5, 0, 4)) << "the end value is set exactly";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, TransformKindsReachTheirTargets) {
    Object& child = box.CreateChild("child");
    box.SetPosition({10, 0, 0});
    Tweens::MoveLocal(child, {0, 2, 0}, 0.2f);
    Tweens::RotateLocal(child, glm::vec3(0, 90, 0), 0.2f).SetEase(Ease::InOutSine);
    Tweens::Scale(box, 2.0f, 0.2f).SetEase(Ease::OutBack);
    Frames(12);
    ExpectVec(child.LocalPosition(), {0, 2, 0});
    // World height is the local 2 times the parent's scale of 2; x stays at the parent's 10.
    ExpectVec(child.Position(), {10, 4, 0}, 1e-3f); // the parent grew to scale 2
    EXPECT_LT(Math::Angle(child.LocalRotation(), Math::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(box.LocalScale(), glm::vec3(2.0f));

    Tween r = Tweens::Rotate(box, Math::Euler(0, 0, 180), 0.1f).SetEase(Ease::Linear);
    // Three of six frames on a linear ease is half of the 180 degree turn.
    Frames(3);
    EXPECT_NEAR(Math::Angle(box.Rotation(), glm::quat(1, 0, 0, 0)), 90.0f, 0.5f) << "halfway along the slerp";
    Frames(3);
    EXPECT_LT(Math::Angle(box.Rotation(), Math::Euler(0, 0, 180)), 0.01f);
}

TEST_F(TweensTest, JumpHopsToHeightAndLandsOnTarget) {
    box.SetPosition({0, 1, 0});
    std::vector<glm::vec3> path;
    Tweens::Jump(box, {4, 1, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        path.push_back(box.Position());
    });
    Frames(60);
    ASSERT_EQ(path.size(), 60u);
    ExpectVec(path[29], {2, 3, 0}, 1e-3f); // the top of the hop, halfway
    // Index 14 is frame 15, a quarter of the way. The hop is a parabola, 4 * 0.25 * 0.75 = 0.75 of
    // the height of 2, so y is 1 + 1.5 = 2.5.
    ExpectVec(path[14], {1, 1 + 2.0f * 0.75f, 0}, 1e-3f);
    EXPECT_EQ(path.back(), glm::vec3(4, 1, 0));

    path.clear();
    box.SetPosition({0, 0, 0});
    Tweens::Jump(box, {0, 0, 4}, 1.0f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        path.push_back(box.Position());
    });
    Frames(60);
    // Two hops in 60 frames take 30 each, which puts the tops at frames 15 and 45 and the landing
    // at frame 30. Indexes are one lower.
    EXPECT_NEAR(path[14].y, 1.0f, 1e-3f) << "first hop top at a quarter";
    EXPECT_NEAR(path[29].y, 0.0f, 1e-3f) << "touches down between hops";
    EXPECT_NEAR(path[44].y, 1.0f, 1e-3f);
}

TEST_F(TweensTest, PunchScaleSwingsAndSettlesOnTheStartScale) {
    box.SetLocalScale(glm::vec3(1.0f));
    float highest = 1.0f;
    float lowest = 1.0f;
    Tween t = Tweens::PunchScale(box, glm::vec3(0.2f), 0.5f, 6, 1.0f).OnUpdate([&] {
        highest = std::max(highest, box.LocalScale().x);
        lowest = std::min(lowest, box.LocalScale().x);
    });
    Frames(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box.LocalScale(), glm::vec3(1.0f));
    EXPECT_GT(highest, 1.1f);
    // The punch of 0.2 is a limit on the swing, so the scale stays within 1.2, give or take
    // rounding.
    EXPECT_LE(highest, 1.2f + 1e-4f);
    EXPECT_LT(lowest, 0.97f) << "elasticity 1 swings back past the start";

    lowest = 1.0f;
    Tweens::PunchScale(box, glm::vec3(0.2f), 0.5f, 6, 0.0f).OnUpdate([&] {
        lowest = std::min(lowest, box.LocalScale().x);
    });
    Frames(30);
    EXPECT_GE(lowest, 1.0f - 1e-5f) << "elasticity 0 never goes below the start";
}

TEST_F(TweensTest, FloatTweensReadTheirStartAfterTheDelay) {
    float value = 1.0f;
    std::vector<float> seen;
    Tween t = Tweens::Float(
                  rt, [&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.1f)
                  .SetDelay(0.1f)
                  .SetEase(Ease::Linear);
    Frames(3);
    value = 2.0f; // changed during the delay: the tween starts from here
    // Three frames use up the rest of the delay and three more cover half of the 0.1 s run, from 2
    // towards 3, hence 2.5.
    Frames(6);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Frames(3);
    EXPECT_EQ(value, 3.0f);

    Tweens::Float(rt, 10.0f, 0.0f, 0.1f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(6);
    ASSERT_EQ(seen.size(), 6u);
    // A standalone tween makes no call for its start value. The first one comes a frame in, at 10
    // - 10/6, about 8.33.
    EXPECT_NEAR(seen[0], 10.0f - 10.0f / 6.0f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(TweensTest, KillWithoutCompletingStopsWhereItIsAndCallsNothing) {
    box.SetPosition({0, 0, 0});
    int updates = 0;
    int completes = 0;
    Tween t =
        Tweens::Move(box, {1, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(10);
    // Remembered to show that a plain Kill neither moves the box on to its end value nor back to
    // its start.
    glm::vec3 at = box.Position();
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Frames(60);
    EXPECT_EQ(box.Position(), at);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completes, 0);
    t.Kill(true); // on a dead handle: nothing
    EXPECT_EQ(completes, 0);
}

TEST_F(TweensTest, KillCompletingJumpsToTheEndAndCallsBackOnce) {
    float seenInUpdate = -1.0f;
    int completes = 0;
    bool activeInComplete = true;
    Tween t;
    t = Tweens::Scale(box, 3.0f, 1.0f)
            .SetDelay(0.5f) // still in its delay: completes all the same
            .OnUpdate([&] { seenInUpdate = box.LocalScale().x; })
            .OnComplete([&] {
                ++completes;
                activeInComplete = t.IsActive();
                t.Complete(); // from inside its own completion: no second call
            });
    Frames(2);
    // Completing skips the rest of the delay, writes the end value and makes one update call that
    // already sees it, then the completion call. The handle reads inactive by then, so the nested
    // Complete has nothing left to do.
    t.Kill(true);
    EXPECT_EQ(box.LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(seenInUpdate, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(activeInComplete);
    Frames(60);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweensTest, KillFromInsideItsOwnUpdate) {
    int updates = 0;
    int completes = 0;
    Tween t;
    t = Tweens::Move(box, {1, 1, 1}, 1.0f)
            .OnUpdate([&] {
                // Killing in the third update must stop the tween at once: no fourth update and no
                // completion call.
                if (++updates == 3) {
                    t.Kill();
                }
            })
            .OnComplete([&] { ++completes; });
    Frames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);

    // Completing from inside its own update finishes there, without recursing.
    updates = 0;
    Tween c;
    c = Tweens::Move(box, {2, 2, 2}, 1.0f)
            .OnUpdate([&] {
                ++updates;
                c.Complete();
            })
            .OnComplete([&] { ++completes; });
    Frames(5);
    // Completing from within an update does not call the update again for the end value, which is
    // what prevents endless recursion here. Kill(true) from outside does make that call.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(box.Position(), glm::vec3(2, 2, 2));
}

TEST_F(TweensTest, DestroyedTargetEndsTheTweenWithNoCallback) {
    int calls = 0;
    Tween t = Tweens::Move(box, {1, 0, 0}, 0.5f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Frames(5);
    // Clears the five ordinary updates, so that anything counted from here on happened after the
    // destruction.
    calls = 0;
    Object::Destroy(&box);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true); // completing a tween whose target is gone does not touch it
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rt.Get<Tweens>().ActiveCount(), 0u);

    // A value tween linked to an object ends with it too.
    Object& meter = rt.CreateObject("meter");
    float v = 0.0f;
    // A value tween has no object of its own to watch, so LinkTo supplies the one whose
    // destruction ends it.
    Tween f = Tweens::Float(rt, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).LinkTo(meter).OnComplete([&] {
        ++calls;
    });
    Frames(3);
    float frozen = v;
    Object::Destroy(&meter);
    Frames(60);
    EXPECT_FALSE(f.IsActive());
    EXPECT_EQ(v, frozen);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, SpeedBasedDurationIsDistanceOverSpeedFromTheStartPoint) {
    box.SetPosition({0, 0, 0});
    std::uint64_t doneAt = 0;
    // With SetSpeedBased the last argument is a speed in units per second, not a duration.
    Tween t = Tweens::Move(box, {0, 0, 6}, 3.0f) // 3 m/s
                  .SetSpeedBased()
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnComplete([&] { doneAt = rt.GetTime().FrameCount(); });
    Frames(15);
    // Halfway through the delay the box is moved 3 m closer. Measured from the old position the
    // run would take 2 s and end at frame 150 instead of 90.
    box.SetPosition({0, 0, 3}); // the run is measured from where it really starts
    Frames(15);
    // The duration can be checked now because the delay has just run out at frame 30 and the
    // distance is known: 3 m at 3 m/s.
    EXPECT_NEAR(t.Duration(), 1.0f, 1e-5f);
    Frames(60);
    EXPECT_EQ(doneAt, 90u) << "0.5 s delay + 3 m at 3 m/s";

    // Speed-based rotation: degrees per second; a zero distance finishes at once.
    Tween r = Tweens::Rotate(box, Math::Euler(0, 90, 0), 180.0f).SetSpeedBased();
    // One frame lets the tween read its start rotation, from which its length follows: 90 degrees
    // at 180 per second is 0.5 s.
    Frames(1);
    EXPECT_NEAR(r.Duration(), 0.5f, 1e-3f);
    Tween still = Tweens::Move(box, box.Position(), 2.0f).SetSpeedBased();
    Frames(1);
    EXPECT_FALSE(still.IsActive());
}

TEST_F(TweensTest, PhysicsStepTweenAdvancesOnlyInPhysicsSteps) {
    std::vector<std::uint64_t> stepsAtUpdate;
    box.SetPosition({0, 0, 0});
    Tween t = Tweens::Move(box, {1, 0, 0}, 0.1f)
                  .SetEase(Ease::Linear)
                  .SetUpdate(TweenUpdate::FixedStep)
                  .OnUpdate([&] {
                      EXPECT_TRUE(rt.GetTime().InFixedStep());
                      stepsAtUpdate.push_back(rt.GetTime().FixedStepCount());
                  });
    Frames(3, 0.005); // 15 ms: no physics step yet
    EXPECT_EQ(box.Position().x, 0.0f);
    // The fourth 5 ms frame completes a 20 ms physics step, and 0.02 of 0.1 s on a linear ease is
    // 0.2.
    Frames(1, 0.005);
    EXPECT_NEAR(box.Position().x, 0.2f, 1e-5f);
    rt.GetTime().SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(box.Position().x, 0.2f, 1e-5f) << "no steps while paused";
    rt.GetTime().SetTimeScale(1.0f);
    // Four steps added to the earlier one make 5 * 0.02 = 0.1 s, so the tween also finishes within
    // this frame. The update runs once per step, not once per frame.
    Frames(1, 0.08); // four steps in one frame
    EXPECT_EQ(stepsAtUpdate, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box.Position().x, 1.0f);
}

TEST_F(TweensTest, UnscaledTweenDrivesTheTimeScaleToAPauseAndBack) {
    Time& time = rt.GetTime();
    Tween gameClock = Tweens::Move(box, {10, 0, 0}, 10.0f).SetEase(Ease::Linear);
    // This tween runs on real time without being told to. On game time it would slow itself down
    // as the scale fell, and the one that resumes could not leave zero.
    Tween pause = Tweens::TimeScale(rt, 0.0f, 0.3f).SetEase(Ease::OutCirc);
    // Nine of 18 frames is the halfway point, so the scale has dropped by the eased value at 0.5.
    Frames(9);
    EXPECT_NEAR(time.TimeScale(), 1.0f - Evaluate(Ease::OutCirc, 0.5f), 1e-4f);
    Frames(9);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_FALSE(pause.IsActive());
    float x = box.Position().x;
    Frames(120);
    EXPECT_EQ(box.Position().x, x) << "game-clock tweens stand still in the pause";
    Tween resume = Tweens::TimeScale(rt, 1.0f, 0.3f).SetEase(Ease::OutCirc);
    Frames(18);
    EXPECT_EQ(time.TimeScale(), 1.0f);
    // The scale is back at 1, and one more frame is enough for the waiting game-clock tween to
    // move on from where it stood.
    Frames(1);
    EXPECT_GT(box.Position().x, x);
}

TEST_F(TweensTest, CallbacksMayStartManyTweensWhichMoveFromTheNextFrame) {
    std::vector<Tween> spawned;
    int spawnedUpdates = 0;
    Tweens::Move(box, {1, 0, 0}, 0.05f).OnComplete([&] {
        // These tweens are added while the completion callback of another is running. The pass in
        // progress must survive that and leave the new ones untouched until the next frame.
        for (int i = 0; i < 200; ++i) {
            Object& o = rt.CreateObject("spawn" + std::to_string(i));
            spawned.push_back(Tweens::Scale(o, 2.0f, 0.1f).OnUpdate([&] { ++spawnedUpdates; }));
        }
    });
    Frames(3);
    EXPECT_EQ(spawned.size(), 200u);
    EXPECT_EQ(spawnedUpdates, 0);
    Frames(1);
    EXPECT_EQ(spawnedUpdates, 200);
    // Kill by object returns how many tweens it ended. Objects and handles were created in the
    // same order, so "spawn7" belongs to index 7 and its neighbour must go on.
    EXPECT_EQ(rt.Get<Tweens>().Kill(*rt.FindObject("spawn7")), 1u);
    EXPECT_FALSE(spawned[7].IsActive());
    EXPECT_TRUE(spawned[8].IsActive());
}

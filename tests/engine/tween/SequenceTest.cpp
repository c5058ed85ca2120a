/*
 * Tests sequences, which place child tweens, gaps and callbacks on one timeline and run them as a
 * single tween. Children are built with their own callbacks and handed to the sequence, which then
 * decides when they start and which clock drives them. The fixture steps the runtime at 60 frames
 * a second, so a time on the timeline turns into a frame number. Timeline records those frames and
 * the order of the callbacks, which the tests compare with the plan.
 */
#include "engine/core/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/engine/tween/TweenFixture.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <map>
#include <string>
#include <vector>

using namespace Engine;
using TweenTest::Fixture;

using SequenceTest = Fixture;

namespace {
// Records the frame at which each named callback ran.
struct Timeline {
    Runtime& rt;
    std::map<std::string, std::uint64_t> at;
    std::vector<std::string> order;
    // The returned callback holds `this`, so the Timeline must stay alive and in place while a
    // tween may still call it. A repeated name overwrites its frame but adds another entry to
    // `order`.
    std::function<void()> Mark(std::string name) {
        return [this, name] {
            at[name] = rt.GetTime().FrameCount();
            order.push_back(name);
        };
    }
};
} // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackLandOnTheirTimes) {
    Object& other = rt.CreateObject("other");
    Timeline tl{rt, {}, {}};
    Tween seq = Tweens::Sequence(rt);
    // Append starts at the current end, Join starts together with the last appended item, and
    // Insert takes an absolute time. The join of "d" therefore begins at 0.2, and its own delay
    // moves it to 0.3.
    seq.Append(Tweens::Move(box, {1, 0, 0}, 0.2f).OnComplete(tl.Mark("a")))             // 0.0 - 0.2
        .Join(Tweens::Scale(box, 2.0f, 0.1f).OnComplete(tl.Mark("b")))                  // 0.0 - 0.1
        .Append(Tweens::Move(other, {0, 1, 0}, 0.3f).OnComplete(tl.Mark("c")))          // 0.2 - 0.5
        .Join(Tweens::Scale(other, 3.0f, 0.1f).SetDelay(0.1f).OnComplete(tl.Mark("d"))) // 0.3 - 0.4
        .AppendInterval(0.1f)                                                           // to 0.6
        .AppendCallback(tl.Mark("callback"))                                            // 0.6
        .Insert(0.05f,
                Tweens::Float(rt, 0.0f, 1.0f, 0.05f, [](float) {}).OnComplete(tl.Mark("e"))) // 0.05 - 0.1
        .OnComplete(tl.Mark("sequence"));
    EXPECT_NEAR(seq.Duration(), 0.6f, 1e-6f);
    Frames(40);
    // Expected frames are end times multiplied by 60: 0.1 s is frame 6, 0.4 s is frame 24 and 0.6
    // s is frame 36.
    EXPECT_EQ(tl.at["b"], 6u);
    EXPECT_EQ(tl.at["e"], 6u);
    EXPECT_EQ(tl.at["a"], 12u);
    EXPECT_EQ(tl.at["d"], 24u);
    EXPECT_EQ(tl.at["c"], 30u);
    EXPECT_EQ(tl.at["callback"], 36u);
    EXPECT_EQ(tl.at["sequence"], 36u);
    EXPECT_EQ(box.Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(other.LocalScale(), glm::vec3(3.0f));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LaterItemsTakeTheirStartValueWhenTheyBegin) {
    // Scale down, then back up: the second step starts from where the first ended.
    box.SetLocalScale(glm::vec3(1.0f));
    std::vector<float> seen;
    Tweens::Sequence(rt)
        .Append(Tweens::Scale(box, 0.0f, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(box, 1.0f, 0.1f).SetEase(Ease::Linear).OnUpdate([&] {
            seen.push_back(box.LocalScale().x);
        }));
    Frames(12);
    // The second step begins exactly on frame 6, where its update reports the start value 0.
    // Frames 7 to 12 then report 1/6, 2/6 and so on up to 1.
    ASSERT_EQ(seen.size(), 7u) << "entered at its start point, then six frames";
    EXPECT_NEAR(seen[0], 0.0f, 1e-5f);
    EXPECT_NEAR(seen[1], 1.0f / 6.0f, 1e-4f);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(SequenceTest, KillCompletingFinishesChildrenInOrderKillPlainCallsNothing) {
    Timeline tl{rt, {}, {}};
    auto build = [&] {
        return Tweens::Sequence(rt)
            .Append(Tweens::Scale(box, 1.25f, 0.1f).OnComplete(tl.Mark("grow")))
            .Append(Tweens::Scale(box, 0.0f, 0.1f).SetDelay(0.1f).OnComplete(tl.Mark("shrink")))
            .AppendCallback(tl.Mark("callback"))
            .OnComplete(tl.Mark("sequence"));
    };
    Tween s = build();
    // Two frames leave even the first child unfinished, so completing has to run through each
    // child, the delayed one included, before the sequence reports its own end.
    Frames(2);
    s.Kill(true);
    EXPECT_EQ(tl.order, (std::vector<std::string>{"grow", "shrink", "callback", "sequence"}));
    EXPECT_EQ(box.LocalScale(), glm::vec3(0.0f));

    tl.order.clear();
    Tween plain = build();
    Frames(2);
    plain.Kill();
    Frames(30);
    EXPECT_TRUE(tl.order.empty());
    EXPECT_EQ(rt.Get<Tweens>().ActiveCount(), 0u);

    // A child completing its own sequence from its update callback.
    tl.order.clear();
    // Declared before it is assigned, because the child's callback captures it by reference and
    // uses it once frames run.
    Tween outer;
    outer = Tweens::Sequence(rt)
                .Append(Tweens::Scale(box, 2.0f, 0.5f)
                            .OnUpdate([&] { outer.Complete(); })
                            .OnComplete(tl.Mark("child")))
                .AppendCallback(tl.Mark("callback"))
                .OnComplete(tl.Mark("sequence"));
    Frames(3);
    EXPECT_EQ(tl.order, (std::vector<std::string>{"child", "callback", "sequence"}));
    EXPECT_EQ(box.LocalScale(), glm::vec3(2.0f));
}

TEST_F(SequenceTest, DestroyedChildTargetDropsOnlyThatChild) {
    Object& doomed = rt.CreateObject("doomed");
    Timeline tl{rt, {}, {}};
    Tweens::Sequence(rt)
        .Append(Tweens::Move(doomed, {1, 0, 0}, 0.2f).OnComplete(tl.Mark("doomed")))
        .Join(Tweens::Move(box, {1, 0, 0}, 0.2f).OnComplete(tl.Mark("box")))
        .OnComplete(tl.Mark("sequence"));
    Frames(3);
    // Three of the twelve frames have passed, so the doomed child is in motion. Its callback is
    // lost, while its sibling and the sequence still finish.
    Object::Destroy(&doomed);
    Frames(20);
    EXPECT_EQ(tl.order, (std::vector<std::string>{"box", "sequence"}));
}

TEST_F(SequenceTest, RefusesChildrenItCannotPlace) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "Tween not added to the sequence");
    LogCapture log;
    Tween running = Tweens::Move(box, {1, 0, 0}, 1.0f);
    // One frame sets the tween moving, which is what makes it unfit to be added below.
    Frames(1);
    Tween seq = Tweens::Sequence(rt);
    seq.Append(running);                                            // already moving
    seq.Append(Tweens::Move(box, {2, 0, 0}, 2.0f).SetSpeedBased()); // length unknown
    seq.Append(seq);                                                // itself
    Tween inner = Tweens::Sequence(rt);
    seq.Append(inner);
    inner.Append(seq); // would nest a sequence inside itself
    Tweens::Move(box, {0, 0, 0}, 0.1f).Append(Tweens::Scale(box, 1.0f, 0.1f)); // not a sequence
    // The five are the running tween, the speed-based one, the sequence itself, the circular
    // nesting and the append to a plain move. Adding `inner` is accepted, but it is empty and so
    // adds no length.
    EXPECT_EQ(log.CountContaining("Tween not added to the sequence"), 5);
    EXPECT_EQ(seq.Duration(), 0.0f);
}

TEST_F(SequenceTest, FollowsItsOwnUpdateModeForAllChildren) {
    // The update mode is set on the sequence alone. The child keeps its default, yet has to move
    // with the physics steps.
    Tween seq = Tweens::Sequence(rt)
                    .Append(Tweens::Move(box, {1, 0, 0}, 0.04f).SetEase(Ease::Linear))
                    .SetUpdate(TweenUpdate::FixedStep);
    Frames(3, 0.015); // 45 ms: two physics steps
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(box.Position().x, 1.0f);

    Tween unscaled =
        Tweens::Sequence(rt).Append(Tweens::Scale(box, 4.0f, 0.1f)).SetUpdate(TweenUpdate::Unscaled);
    rt.GetTime().SetTimeScale(0.0f);
    // Six frames are 0.1 s of real time, enough to finish although game time stands still.
    Frames(6);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(box.LocalScale(), glm::vec3(4.0f));
}

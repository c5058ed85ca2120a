/*
 * Pins down when timer callbacks run, and when the Subscription that controls one stops it. A test
 * builds a Runtime, registers callbacks on its Timers, advances virtual time with Step and then
 * compares counters or a log. No wall clock is involved, so expected values follow from frame
 * counts: 30 frames of 1/60 s make 0.5 s. Callbacks capture locals by reference, and the returned
 * handle has to be kept, since dropping it cancels the timer unless Detach was called.
 */
#include "engine/timer/Timers.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// `seconds` is the real length of a frame; the runtime's time scale decides how much game time it
// yields.
void RunFrames(Runtime& rt, int frames, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
        rt.Step(seconds);
    }
}

struct Owner : Behaviour {};

// Behaviour methods and timer callbacks append to the same vector, which makes their relative
// order within a frame visible.
struct PhaseLog : Behaviour {
    std::vector<std::string>* log = nullptr;
    explicit PhaseLog(std::vector<std::string>* l) : log(l) {}
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

} // namespace

TEST(Timers, GameDelayWaitsThroughPauseButRealDelayDoesNot) {
    Runtime rt;
    Timers& timers = rt.Get<Timers>();
    int game = 0;
    int real = 0;
    Subscription g = timers.After(0.5f, [&] { ++game; });
    Subscription r = timers.After(
        0.5f, [&] { ++real; }, TimerClock::Real);
    RunFrames(rt, 6); // 0.1 s in
    rt.GetTime().SetTimeScale(0.0f);
    RunFrames(rt, 120); // two real seconds of pause
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(g.Active());
    rt.GetTime().SetTimeScale(1.0f);
    // The pause added no game time, so this makes 6 + 23 = 29 counted frames, about 0.483 s. The
    // 30th reaches 0.5 s.
    RunFrames(rt, 23);
    EXPECT_EQ(game, 0) << "0.1 + 23 frames is still short of 0.5 s of game time";
    RunFrames(rt, 1);
    EXPECT_EQ(game, 1);
    EXPECT_FALSE(g.Active());
    RunFrames(rt, 60);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST(Timers, SlowMotionStretchesGameDelays) {
    Runtime rt;
    int fired = 0;
    Subscription s = rt.Get<Timers>().After(0.25f, [&] { ++fired; });
    rt.GetTime().SetTimeScale(0.25f);
    // At a scale of 0.25 a frame yields 1/240 s of game time, so 0.25 s takes 60 frames rather
    // than 15.
    RunFrames(rt, 59);
    EXPECT_EQ(fired, 0);
    RunFrames(rt, 1);
    EXPECT_EQ(fired, 1);
}

TEST(Timers, RepeatingTimerCountOverOneVirtualSecond) {
    struct Case {
        float period;
        int expected;
    };
    // Counts are the beats that fit in 60 frames: 0.3 s fits three times (0.3, 0.6, 0.9). Zero
    // cannot mean endless firing within a frame, so it gives one call per frame, the same as a
    // period of 1/60 s. Beats falling exactly on the last frame count, as the tenth one of 0.1 s
    // does.
    for (Case c : {Case{0.1f, 10}, Case{0.25f, 4}, Case{0.5f, 2}, Case{1.0f / 60.0f, 60}, Case{0.0f, 60},
                   Case{0.05f, 20}, Case{0.3f, 3}}) {
        Runtime rt;
        int count = 0;
        Subscription s = rt.Get<Timers>().Every(c.period, [&] { ++count; });
        RunFrames(rt, 60);
        EXPECT_EQ(count, c.expected) << "period " << c.period;
    }
}

TEST(Timers, RepeatingTimerDropsBeatsItCannotCatchUpOnButKeepsItsPhase) {
    Runtime rt;
    std::vector<float> at;
    Subscription s = rt.Get<Timers>().Every(0.1f, [&] { at.push_back(rt.GetTime().GameTime()); });
    RunFrames(rt, 1, 0.3); // one long frame: fires once, not three times
    ASSERT_EQ(at.size(), 1u);
    // The beats due at 0.1 and 0.2 are gone for good. The next one stays on the 0.1 s grid at 0.4,
    // six frames after 0.3.
    RunFrames(rt, 6);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1], 0.4f, 1e-4f);
}

TEST(Timers, CallbackMayCancelItselfAndOthersAndAddTimers) {
    Runtime rt;
    Timers& timers = rt.Get<Timers>();
    std::vector<std::string> log;
    Subscription self;
    Subscription victim;
    Subscription added;
    // The handles are declared first because the lambda captures them by reference; they are
    // assigned by the time a frame runs it.
    self = timers.Every(0.1f, [&] {
        log.push_back("self");
        self.Cancel();
        EXPECT_FALSE(self.Active());
        victim.Cancel(); // due in this very pass, later in the list
        added = timers.After(0.0f, [&] { log.push_back("added"); });
    });
    victim = timers.Every(0.1f, [&] { log.push_back("victim"); });
    // Six frames reach 0.1 s, when both repeating timers are due. "self" was added first and runs
    // first, so its cancel has to stop "victim" within the pass already under way.
    RunFrames(rt, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"self"}))
        << "a timer created in a pass waits for the next frame";
    RunFrames(rt, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST(Timers, OneShotReadsEndedInsideItsOwnCallback) {
    Runtime rt;
    Subscription s;
    // Starts as true so that the test also fails if the callback does not run at all.
    bool activeInside = true;
    s = rt.Get<Timers>().After(0.0f, [&] {
        activeInside = s.Active();
        s.Cancel(); // no effect, no crash
    });
    RunFrames(rt, 2);
    EXPECT_FALSE(activeInside);
}

TEST(Timers, SlotsAreReusedWithoutWakingStaleHandles) {
    Runtime rt;
    Timers& timers = rt.Get<Timers>();
    int first = 0;
    int second = 0;
    Subscription a = timers.After(0.0f, [&] { ++first; });
    a.Cancel();
    RunFrames(rt, 1); // frees the slot
    // Moving keeps the cancelled timer's identity in `stale`, so the handle can still be tried
    // after the slot has a new owner. If a handle were matched by slot alone, the Cancel below
    // would end `b`.
    Subscription stale = std::move(a);
    Subscription b = timers.Every(0.0f, [&] { ++second; });
    stale.Cancel(); // must not reach the new timer in the reused slot
    EXPECT_TRUE(b.Active());
    RunFrames(rt, 3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
}

TEST(Subscription, DestroyingResettingOrOverwritingCancelsMovingHandsOver) {
    Runtime rt;
    Timers& timers = rt.Get<Timers>();
    // `a` is shared by the scoped timer and the detached one. A final 3 over three frames means
    // that the detached timer ran and the scoped one did not.
    int a = 0, b = 0, c = 0, d = 0;
    {
        Subscription scoped = timers.Every(0.0f, [&] { ++a; });
    }
    Subscription reset = timers.Every(0.0f, [&] { ++b; });
    reset.Reset();
    Subscription held = timers.Every(0.0f, [&] { ++c; });
    held = timers.Every(0.0f, [&] { ++d; }); // the first timer is cancelled
    Subscription moved = std::move(held);
    EXPECT_FALSE(held.Active());
    EXPECT_TRUE(moved.Active());
    timers.Every(0.0f, [&] { ++a; }).Detach(); // runs on unheld
    RunFrames(rt, 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 3);
}

TEST(Subscription, TiedToBehaviourEndsOnDisableAndStaysEnded) {
    Runtime rt;
    Object& o = rt.CreateObject("owner");
    Owner& owner = o.AddComponent<Owner>();
    int ticks = 0;
    int fired = 0;
    Subscription every = rt.Get<Timers>().EveryFrame([&] { ++ticks; }).EndWith(owner);
    Subscription once = rt.Get<Timers>().After(0.2f, [&] { ++fired; }).EndWith(owner);
    // Three frames are 0.05 s, so the 0.2 s timer is still pending when the owner is disabled.
    RunFrames(rt, 3);
    EXPECT_EQ(ticks, 3);
    owner.SetEnabled(false);
    EXPECT_FALSE(every.Active());
    EXPECT_FALSE(once.Active());
    owner.SetEnabled(true);
    // Thirty more frames go well past the 0.2 s delay. Enabling the owner again must not revive
    // either subscription, so code that wants them back has to subscribe anew.
    RunFrames(rt, 30);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fired, 0);
}

TEST(Subscription, TiedToObjectEndsWhenObjectIsDestroyed) {
    Runtime rt;
    Object& o = rt.CreateObject("piece");
    int fired = 0;
    Subscription s = rt.Get<Timers>().After(0.5f, [&] { ++fired; }).EndWith(o);
    o.SetActive(false); // inactive is not destroyed
    RunFrames(rt, 3);
    EXPECT_TRUE(s.Active());
    // No frame is stepped between this call and the check, so the tie must end the subscription at
    // the mark and not at some later cleanup.
    Object::Destroy(&o);
    EXPECT_FALSE(s.Active()) << "ends as soon as the object is marked";
    RunFrames(rt, 60);
    EXPECT_EQ(fired, 0);
}

TEST(Subscription, OutlivingTheRuntimeIsHarmless) {
    Subscription s;
    {
        // The handle is declared outside this block, so the runtime and its Timers are gone before
        // the last Active and Cancel calls. Both must cope without reaching into them.
        Runtime rt;
        s = rt.Get<Timers>().After(1.0f, [] {});
        EXPECT_TRUE(s.Active());
    }
    EXPECT_FALSE(s.Active());
    s.Cancel();
}

TEST(Timers, PhasesRunAfterTheirBehaviourPhaseAndNotInTheirFirstFrame) {
    Runtime rt;
    std::vector<std::string> log;
    rt.CreateObject("o").AddComponent<PhaseLog>(&log);
    Timers& timers = rt.Get<Timers>();
    Subscription f = timers.EveryFrame([&] { log.push_back("EveryFrame"); });
    Subscription l = timers.EveryLateFrame([&] { log.push_back("EveryLateFrame"); });
    Subscription x = timers.EveryFixedStep([&] { log.push_back("EveryFixedStep"); });
    // One 0.02 s frame holds exactly one physics step, so each phase appears once, with the timer
    // callback right behind the behaviour method.
    rt.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "EveryFixedStep", "Update", "EveryFrame",
                                             "LateUpdate", "EveryLateFrame"}));

    // Subscribed during a frame: first call in the next frame.
    log.clear();
    struct Subscriber : Behaviour {
        Timers* timers = nullptr;
        std::vector<std::string>* log = nullptr;
        Subscription s;
        void Update() override {
            // Frame callbacks run after Update, so one added here could still be called in the
            // same frame. The rule tested is that it waits for the next.
            if (!s.Active()) {
                s = timers->EveryFrame([this] { log->push_back("late subscriber"); });
            }
        }
    };
    auto& sub = rt.CreateObject("s").AddComponent<Subscriber>();
    sub.timers = &timers;
    sub.log = &log;
    f.Cancel();
    l.Cancel();
    x.Cancel();
    rt.Step(kFrame);
    // PhaseLog is still writing to the log, hence a count of one entry instead of a comparison of
    // the whole list.
    EXPECT_EQ(std::count(log.begin(), log.end(), "late subscriber"), 0);
    rt.Step(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late subscriber"), 1);
}

TEST(Timers, DelayStartedInAPhysicsStepCountsFromThatStep) {
    // The rally waits four physics steps after a landing before it scores.
    Runtime rt;
    struct Lander : Behaviour {
        Subscription wait;
        int fixedSteps = 0;
        int firedAtStep = -1;
        void FixedUpdate() override {
            ++fixedSteps;
            // Waiting begins in step 3 and lasts four step lengths, so the callback must see step
            // 3 + 4 = 7. Starting the count from the following frame would give 8.
            if (fixedSteps == 3) {
                wait =
                    GetRuntime()
                        .Get<Timers>()
                        .After(4 * GetRuntime().GetTime().DeltaTime(), [this] { firedAtStep = fixedSteps; })
                        .EndWith(*this);
            }
        }
    };
    auto& lander = rt.CreateObject("ball").AddComponent<Lander>();
    // Frames as long as a physics step give one step per frame, which keeps the step numbers easy
    // to follow.
    RunFrames(rt, 20, 0.02);
    EXPECT_EQ(lander.firedAtStep, 7);
}

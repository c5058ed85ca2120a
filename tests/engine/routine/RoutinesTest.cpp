/*
 * Drives coroutines through a real Runtime one frame at a time and checks when each goes on, and
 * when its frame is freed. Start runs a routine to its first wait, Step resumes those whose wait
 * is over, and the handle tells whether it still runs. The routines write to a log or a counter,
 * so the order of entries shows the order of resumes. Others hold a guard whose destructor shows
 * that the frame was freed, whether by a stop, a disabled or destroyed owner, or the end of the
 * runtime. The last test takes and gives back frame memory directly.
 */
#include "engine/routine/Routines.hpp"
#include "engine/routine/detail/RoutineFrames.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps are given in real seconds; the time scale set on the runtime decides how much game time
// they make.
void RunFrames(Runtime& rt, int frames, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
        rt.Step(seconds);
    }
}

struct Owner : Behaviour {};

// Counts destruction of the locals of a routine frame.
struct FrameGuard {
    // Points at a counter outside the routine, which must outlive the frame because the destructor
    // writes to it.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// rt comes first because the references below are taken from it. Members are destroyed in reverse,
// so log is gone before rt frees the routines still waiting; locals of such a routine must not
// touch log in their destructors.
struct RoutineTest : ::testing::Test {
    Runtime rt;
    Object& object = rt.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    Routines& routines = rt.Get<Routines>();
    std::vector<std::string> log;
};

// The wait and the name are taken by value, so the coroutine frame keeps its own copies after the
// caller's temporaries are gone. The log is a reference and must outlive every resume.
Routine Waiter(std::vector<std::string>& log, RoutineWait wait, std::string name) {
    log.push_back(name + " start");
    co_await wait;
    log.push_back(name + " end");
}

// Has no end of its own: it counts one per frame until it is stopped.
Routine Counter(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

} // namespace

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    RoutineHandle h = routines.Start(owner, Waiter(log, NextFrame(), "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    EXPECT_TRUE(h.IsRunning());
    rt.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, GameSecondsStopDuringPauseRealSecondsDoNot) {
    RoutineHandle game = routines.Start(owner, Waiter(log, WaitSeconds(0.5f), "game"));
    RoutineHandle real = routines.Start(owner, Waiter(log, WaitRealSeconds(0.5f), "real"));
    rt.GetTime().SetTimeScale(0.0f);
    // 120 frames are 2 real seconds, well past the real wait, yet the game wait has not moved at
    // scale 0.
    RunFrames(rt, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"game start", "real start", "real end"}));
    rt.GetTime().SetTimeScale(1.0f);
    // 29 frames are 0.483 s of game time, just short of 0.5; the thirtieth completes it.
    RunFrames(rt, 29);
    EXPECT_TRUE(game.IsRunning());
    RunFrames(rt, 1);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(log.back(), "game end");
}

TEST_F(RoutineTest, ZeroWaitsAndConditionsResumeNoEarlierThanTheNextFrame) {
    struct Case {
        const char* name;
        RoutineWait wait;
    };
    // A wait that is already over must still give up the current frame; otherwise a loop around it
    // would spin inside Start. Each case therefore logs one line at the start and its second after
    // one step.
    for (Case c : {Case{"zero game", WaitSeconds(0.0f)}, Case{"zero real", WaitRealSeconds(0.0f)},
                   Case{"negative", WaitSeconds(-3.0f)}, Case{"next frame", NextFrame()}}) {
        log.clear();
        routines.Start(owner, Waiter(log, c.wait, c.name));
        EXPECT_EQ(log.size(), 1u) << c.name;
        rt.Step(kFrame);
        EXPECT_EQ(log.size(), 2u) << c.name;
    }

    int checks = 0;
    bool open = false;
    // A lambda's captures live in the lambda object and not in the coroutine frame, so the lambda
    // needs a name that lasts as long as the routine may resume. The same holds for the other
    // lambda routines here.
    auto gate = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        log.push_back("gate passed");
    };
    log.clear();
    routines.Start(owner, gate());
    EXPECT_EQ(checks, 0) << "not tested in the frame it started";
    RunFrames(rt, 3);
    EXPECT_EQ(checks, 3);
    open = true;
    RunFrames(rt, 3);
    // The first of these three frames finds the gate open and ends the routine, so the condition
    // is tested once more and not three times.
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"gate passed"}));
}

TEST_F(RoutineTest, NextFixedStepResumesInsideAPhysicsStepOnly) {
    std::vector<bool> inStep;
    auto stepper = [&]() -> Routine {
        // Asks for three steps while the test supplies two, so the routine is left waiting and the
        // two entries show one resume for each step.
        for (int i = 0; i < 3; ++i) {
            co_await NextFixedStep();
            inStep.push_back(rt.GetTime().InFixedStep());
        }
    };
    routines.Start(owner, stepper());
    rt.GetTime().SetTimeScale(0.0f);
    RunFrames(rt, 10);
    EXPECT_TRUE(inStep.empty()) << "no physics steps run while paused";
    rt.GetTime().SetTimeScale(1.0f);
    rt.Step(0.04); // two physics steps in one frame: one resume each
    EXPECT_EQ(inStep, (std::vector<bool>{true, true}));
}

TEST_F(RoutineTest, DisablingTheOwnerMidWaitEndsItForGood) {
    int destroyed = 0;
    auto r = [&]() -> Routine {
        FrameGuard guard{&destroyed};
        co_await WaitSeconds(0.5f);
        log.push_back("resumed");
    };
    RoutineHandle h = routines.Start(owner, r());
    RunFrames(rt, 10);
    owner.SetEnabled(false);
    // Checked before any further step: disabling ends the routine at once and not in the next
    // pass.
    EXPECT_FALSE(h.IsRunning());
    owner.SetEnabled(true);
    // A full second, longer than the 0.5 s wait, so a routine that had merely been paused would
    // show up in the log.
    RunFrames(rt, 60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(routines.RunningCount(), 0u);

    // Deactivating the object disables the behaviour too.
    routines.Start(owner, r());
    // Off and on again with no frame between, which must still end the routine.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(rt, 60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, DestroyedOwnerFreesTheFrameWhileTheOwnerStillExists) {
    bool ownerAliveAtFrameEnd = false;
    // Its destructor runs when the frame is freed and records whether the owner can still be
    // reached then, so locals may use their owner while cleaning up.
    struct Probe {
        Ref<Owner> owner;
        bool* alive;
        ~Probe() { *alive = static_cast<bool>(owner); }
    };
    auto r = [&]() -> Routine {
        Probe probe{Ref<Owner>(owner), &ownerAliveAtFrameEnd};
        co_await WaitSeconds(10.0f);
    };
    routines.Start(owner, r());
    Object::Destroy(&object);
    rt.Step(kFrame);
    EXPECT_TRUE(ownerAliveAtFrameEnd);
    EXPECT_EQ(routines.RunningCount(), 0u);

    Runtime other;
    Object& doomed = other.CreateObject("doomed");
    Owner& gone = doomed.AddComponent<Owner>();
    Object::Destroy(&doomed);
    // Calling Waiter only creates the coroutine; its body waits for Start to run it. Since Start
    // refuses the destroyed owner, not even "never start" is logged.
    RoutineHandle h = other.Get<Routines>().Start(gone, Waiter(log, NextFrame(), "never"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty()) << "a destroyed owner starts nothing";
}

TEST_F(RoutineTest, StopFromOutsideFromAnotherRoutineAndFromItself) {
    int frames = 0;
    RoutineHandle counter = routines.Start(owner, Counter(frames));
    RunFrames(rt, 3);
    counter.Stop();
    RunFrames(rt, 3);
    EXPECT_EQ(frames, 3);

    // A routine that stops itself runs on to its next wait and ends there.
    RoutineHandle self;
    auto quitter = [&]() -> Routine {
        // This wait lets Start return and fill in self before the routine uses it; without it,
        // Stop would be called on an empty handle.
        co_await NextFrame();
        self.Stop();
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    };
    self = routines.Start(owner, quitter());
    RunFrames(rt, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));

    // StopAll from inside one of the owner's routines, with a later one due in the same pass.
    log.clear();
    Object& second = rt.CreateObject("other");
    Owner& otherOwner = second.AddComponent<Owner>();
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        routines.StopAll(owner);
        log.push_back("stopper went on");
        co_await NextFrame();
        log.push_back("stopper resumed");
    };
    // The stopper is started first, so it resumes before its sibling in the same pass and the
    // sibling's end must not appear. The stranger has another owner and finishes.
    routines.Start(owner, stopper());
    routines.Start(owner, Waiter(log, NextFrame(), "sibling"));
    routines.Start(otherOwner, Waiter(log, NextFrame(), "stranger"));
    RunFrames(rt, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"sibling start", "stranger start", "stopper went on",
                                             "stranger end"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto child = [&](std::string name) -> Routine {
        log.push_back(name + " in");
        co_await WaitSeconds(0.1f);
        log.push_back(name + " out");
    };
    std::vector<std::uint64_t> frames;
    auto parent = [&]() -> Routine {
        log.push_back("parent in");
        // The child runs up to its own first wait within the parent's turn, so "first in" is
        // logged before Start returns.
        co_await child("first");
        frames.push_back(rt.GetTime().FrameCount());
        co_await child("second");
        frames.push_back(rt.GetTime().FrameCount());
        log.push_back("parent out");
    };
    RoutineHandle h = routines.Start(owner, parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "first in"}));
    RunFrames(rt, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "first in", "first out", "second in", "second out",
                                             "parent out"}));
    // 0.1 s is 6 frames. The second child starts in the frame where the first ended, so its wait
    // runs from frame 6 to frame 12 with no frame lost between them.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{6, 12}));
    EXPECT_FALSE(h.IsRunning());

    // Stopping the parent while the child waits frees both frames.
    int destroyed = 0;
    auto guardedChild = [&]() -> Routine {
        FrameGuard g{&destroyed};
        co_await WaitSeconds(1.0f);
    };
    auto guardedParent = [&]() -> Routine {
        FrameGuard g{&destroyed};
        co_await guardedChild();
        log.push_back("parent resumed");
    };
    log.clear();
    RoutineHandle p = routines.Start(owner, guardedParent());
    RunFrames(rt, 2);
    p.Stop();
    // Both guards have run by the time Stop returns, with no step needed.
    EXPECT_EQ(destroyed, 2);
    RunFrames(rt, 90);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, RoutinesStartedInsideAPassRunTheirFirstPartAtOnce) {
    auto spawner = [&]() -> Routine {
        co_await NextFrame();
        for (int i = 0; i < 100; ++i) { // enough to move storage if it were not stable
            routines.Start(owner, Waiter(log, NextFrame(), "child"));
        }
        log.push_back("spawner done");
    };
    routines.Start(owner, spawner());
    rt.Step(kFrame);
    // 100 child starts and the spawner's own line. No child has ended, since a wait for the next
    // frame begun during a pass is not met by that same pass.
    EXPECT_EQ(log.size(), 101u);
    EXPECT_EQ(log.back(), "spawner done");
    EXPECT_EQ(routines.RunningCount(), 100u);
    rt.Step(kFrame);
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "Routine stopped by an exception");
    LogCapture capture;
    auto child = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad serve data");
    };
    auto parent = [&]() -> Routine {
        // The child's exception ends the parent too: the line after this wait must not run, and
        // the failure is logged once, not once per nested routine.
        co_await child();
        log.push_back("parent resumed");
    };
    RoutineHandle h = routines.Start(owner, parent());
    RunFrames(rt, 3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Error, "Routine stopped by an exception: bad serve data"), 1);
}

TEST(Routines, HandlesOutliveTheRuntimeHarmlessly) {
    // The handle and the counter are declared outside the block because both are used after the
    // runtime is gone; the guard writes to the counter while the runtime frees the waiting frame.
    RoutineHandle h;
    int destroyed = 0;
    {
        Runtime rt;
        Owner& owner = rt.CreateObject("o").AddComponent<Owner>();
        auto r = [&]() -> Routine {
            FrameGuard g{&destroyed};
            co_await WaitSeconds(5.0f);
        };
        h = rt.Get<Routines>().Start(owner, r());
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
}

TEST(RoutineFrames, AFreedFrameServesTheNextOfItsSizeAndOversizedOnesPassThrough) {
    using Engine::detail::RoutineFrames;
    // Every block goes back with the same size it was taken with, as Give is told nothing else
    // about it.
    void* a = RoutineFrames::Take(200);
    RoutineFrames::Give(a, 200);
    void* b = RoutineFrames::Take(250); // the same 64-byte class (193 to 256 bytes)
    EXPECT_EQ(a, b);
    // b is still in use, so this request of the same class needs a different block.
    void* c = RoutineFrames::Take(200);
    EXPECT_NE(b, c) << "a frame in use is never handed out twice";
    RoutineFrames::Give(b, 250);
    RoutineFrames::Give(c, 200);
    void* huge = RoutineFrames::Take(1 << 20);
    ASSERT_NE(huge, nullptr);
    RoutineFrames::Give(huge, 1 << 20);
}

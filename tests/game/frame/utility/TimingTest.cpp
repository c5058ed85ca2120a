#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "game/frame/utility/Delayer.hpp"
#include "game/frame/utility/TimeManager.hpp"
#include "game/frame/utility/TimerUtils.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using Vond::Utility::TimeManager;

using Vond::Utility::Delayer;
using Vond::Utility::TimerUtils;

namespace {

struct Clock : ::testing::Test {
    Engine::Runtime runtime{42};
    // Runs frames of 1/60 s until `seconds` of real time have passed.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
    bool Cancelled(std::int32_t id) {
        const auto& ids = Delayer::CancelledDelays();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

} // namespace

TEST_F(Clock, DelayFiresOnceWhenItsGameTimeHasPassed) {
    int calls = 0;
    std::int32_t id = Delayer::Delay(0.5f, [&] { ++calls; });
    EXPECT_GE(id, 0);
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Clock, CancelledDelayNeverFiresAndItsIdLeavesTheListWhenItEnds) {
    int calls = 0;
    std::int32_t id = Delayer::Delay(2.0f, [&] { ++calls; });
    Run(1.0);
    Delayer::CancelDelay(id);
    Delayer::CancelDelay(id);
    EXPECT_EQ(Delayer::CancelledDelays().size(), 1u) << "listed once";
    Run(0.95);
    EXPECT_TRUE(Cancelled(id)) << "still waiting for its end";
    Run(0.1);
    EXPECT_FALSE(Cancelled(id));
    EXPECT_EQ(calls, 0);
}

TEST_F(Clock, CancellingAnIdThatIsNotRunningKeepsItListed) {
    Delayer::CancelDelay(12345);
    Run(5.0);
    EXPECT_TRUE(Cancelled(12345));
    Engine::Runtime fresh;
    EXPECT_TRUE(Delayer::CancelledDelays().empty()) << "each engine instance starts clean";
}

TEST_F(Clock, DelayStartedJustBeforeAPauseWaitsThroughIt) {
    int calls = 0;
    (void)Delayer::Delay(0.2f, [&] { ++calls; });
    TimeManager::SetTime(0.0f, 0.3f, Engine::Ease::OutCirc);
    Run(10.0);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(calls, 0);
    TimeManager::SetTime(1.0f, 0.3f, Engine::Ease::OutCirc);
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Clock, TimeScaleTweenRunsOnRealTimeAndEachCallReplacesTheLast) {
    TimeManager::SetTime(0.0f, 0.3f);
    Run(0.15);
    float midway = runtime.GetTime().TimeScale();
    // Out-circ is ahead of a straight line halfway: 1 - sqrt(1 - 0.25) = 0.134.
    EXPECT_NEAR(midway, 0.134f, 0.03f);
    EXPECT_TRUE(TimeManager::IsTweening());
    Run(0.2);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
    EXPECT_FALSE(TimeManager::IsTweening());

    TimeManager::SetTime(1.0f, 0.3f);
    Run(0.1);
    TimeManager::SetTime(0.5f);
    Run(0.5);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 0.5f) << "the stopped tween does not finish later";
}

// A pause comes back to the speed the game had, slow motion included; a pause
// taken while a resume is still easing in comes back to where that resume was
// going, not to the halfway value it had reached.
TEST_F(Clock, ResumeReturnsToTheScaleHeldWhenPaused) {
    for (float held : {1.0f, 0.25f}) {
        SCOPED_TRACE(held);
        TimeManager::SetPlayScale(held);
        TimeManager::Pause(0.3f);
        Run(0.4);
        EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
        EXPECT_TRUE(TimeManager::Paused());
        TimeManager::Resume(0.3f);
        Run(0.1);
        const float halfway = runtime.GetTime().TimeScale();
        ASSERT_GT(halfway, 0.0f);
        ASSERT_LT(halfway, held);
        TimeManager::Pause(0.3f);
        EXPECT_FLOAT_EQ(TimeManager::PlayScale(), held);
        Run(0.4);
        TimeManager::Resume(0.3f);
        Run(0.4);
        EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), held);
        EXPECT_FALSE(TimeManager::Paused());
    }
}

// The game's own rules keep their say while it is paused: what they set then
// is what the resume returns to, and the game stays stopped until it. Once
// resumed, a rule stops the resume's ease instead of being overwritten by it.
TEST_F(Clock, ARuleSetWhilePausedIsWhatTheResumeReturnsTo) {
    TimeManager::SetPlayScale(0.25f);
    TimeManager::Pause(0.3f);
    Run(0.1);
    TimeManager::SetPlayScale(1.0f); // during the ease to a stop
    Run(0.3);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
    TimeManager::SetPlayScale(0.5f); // while stopped
    Run(0.1);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
    TimeManager::Resume(0.3f);
    Run(0.4);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 0.5f);

    TimeManager::Pause(0.3f);
    Run(0.4);
    TimeManager::Resume(0.3f);
    Run(0.1);
    TimeManager::SetPlayScale(0.25f);
    Run(0.4);
    EXPECT_FLOAT_EQ(runtime.GetTime().TimeScale(), 0.25f);
}

// Setting the scale outright (the way home) ends the pause: nothing resumes
// over it later.
TEST_F(Clock, SetTimeEndsAPause) {
    TimeManager::SetPlayScale(0.25f);
    TimeManager::Pause(0.3f);
    Run(0.1);
    TimeManager::SetTime(1.0f);
    EXPECT_FALSE(TimeManager::Paused());
    TimeManager::Resume(0.3f);
    Run(0.4);
    EXPECT_EQ(runtime.GetTime().TimeScale(), 1.0f);
}

TEST_F(Clock, TimerShortcutsEndWithTheirObject) {
    Engine::Object& holder = runtime.CreateObject("Holder");
    int beats = 0;
    int once = 0;
    Engine::Subscription interval = TimerUtils::Interval(
        0.25f, [&] { ++beats; }, holder);
    Engine::Subscription delay = TimerUtils::Delay(
        2.0f, [&] { ++once; }, holder);
    Run(1.01);
    EXPECT_EQ(beats, 4);
    Engine::Object::Destroy(&holder);
    Run(2.0);
    EXPECT_EQ(beats, 4);
    EXPECT_EQ(once, 0);
    EXPECT_FALSE(interval.Active());
}

/*
 * Checks the handles that Listen returns, each owning one registration on the event bus and
 * removing just that one when reset, assigned over or swept. Probes log their calls, and Raise
 * returns what a single raise logged, so the tests read the listener list through its effects. The
 * cases that matter most register an equal listener next to the handle's own, since a removal by
 * equality would then take the wrong one. Handles must also cope with being moved, dropped in the
 * middle of a raise, and outliving the bus.
 */
#include "game/frame/events/EventManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Vond::EventTypes;

using namespace Vond::Managers::Events;

namespace {

struct Probe {
    std::vector<std::string>* log;
    std::string name;
    ListenerHandle* drop = nullptr; // reset from inside the call
    void Hit() { log->push_back(name); }
    void HitInt(const IntArgs* a) {
        log->push_back(name + (a ? std::to_string(a->Value) : std::string("-")));
    }
    // Logs before resetting, so the call is on record even when the handle dropped is the one that
    // led to it.
    void Drop() {
        log->push_back(name);
        drop->Reset();
    }
};

struct HandleTest : ::testing::Test {
    EventManager bus;
    std::vector<std::string> log;
    void SetUp() override { bus.Initialize(); }
    // Clears the log first and returns a copy, so each result holds this raise alone and is not
    // touched by the next one.
    std::vector<std::string> Raise(EventTypes type) {
        log.clear();
        bus.InvokeEvent(type);
        return log;
    }
};

} // namespace

TEST_F(HandleTest, DroppingRemovesExactlyItsRegistrationAndItsSweepRecord) {
    Probe a{&log, "a"}, b{&log, "b"};
    ListenerHandle first = bus.Listen(EventTypes::ScoreCheck, Listener::Of<&Probe::Hit>(&a), true);
    bus.Register(EventTypes::ScoreCheck, Listener::Of<&Probe::Hit>(&b));
    bus.Register(EventTypes::ScoreCheck, Listener::Of<&Probe::Hit>(&a));
    ASSERT_TRUE(first.Active());
    first.Reset();
    EXPECT_FALSE(first.Active());
    // Unregister would have taken the last "a"; the handle takes its own, the first.
    EXPECT_EQ(Raise(EventTypes::ScoreCheck), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(bus.AutoUnregisterEvents().empty());
    // A second Reset must do nothing. An equal listener for "a" is still registered, so a removal
    // by equality would bring the count down to 1.
    first.Reset();
    EXPECT_EQ(bus.ListenerCount(EventTypes::ScoreCheck), 2u);
}

TEST_F(HandleTest, ASweptHandleRemovesNothingWhenDropped) {
    Probe a{&log, "a"}, b{&log, "b"};
    ListenerHandle level = bus.Listen(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a), true);
    ListenerHandle run = bus.Listen(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&b));
    bus.InvokeEvent(EventTypes::LevelRestart);
    EXPECT_FALSE(level.Active());
    EXPECT_TRUE(run.Active()) << "only automatic registrations are swept";
    // This registration equals the swept one. The old handle must not mistake it for its own, so
    // after the reset below "a" is still called, now behind "b".
    bus.Register(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a)); // the next level's
    level.Reset();
    EXPECT_EQ(Raise(EventTypes::PlayerScore), (std::vector<std::string>{"b", "a"}));
}

TEST_F(HandleTest, MovingHandsTheRegistrationOverAndAssigningDropsTheOldOne) {
    Probe a{&log, "a"}, b{&log, "b"};
    ListenerHandle held = bus.Listen(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a));
    // The registration itself stays put while its owner changes, so resetting the emptied handle
    // leaves "a" listening.
    ListenerHandle taken(std::move(held));
    held.Reset(); // a moved-from handle owns nothing
    EXPECT_EQ(Raise(EventTypes::PlayerScore), (std::vector<std::string>{"a"}));
    // The handle already owns the registration of "a". Assignment drops that one before or while
    // taking over "b", so the raise logs only "b".
    taken = bus.Listen(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&b));
    EXPECT_EQ(Raise(EventTypes::PlayerScore), (std::vector<std::string>{"b"}));
}

// The bus's rule for changes during a raise holds for handles: the raise under
// way calls the list it started with, the next raise does not call the dropped ones.
TEST_F(HandleTest, DroppedDuringARaiseTakesEffectFromTheNextRaise) {
    Probe self{&log, "self"}, other{&log, "other"}, dropped{&log, "dropped"}, last{&log, "last"};
    ListenerHandle selfHandle = bus.Listen(EventTypes::LevelStart, Listener::Of<&Probe::Drop>(&self));
    ListenerHandle otherHandle = bus.Listen(EventTypes::LevelStart, Listener::Of<&Probe::Drop>(&other));
    ListenerHandle droppedHandle =
        bus.Listen(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&dropped), true);
    ListenerHandle lastHandle = bus.Listen(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&last));
    self.drop = &selfHandle;
    other.drop = &droppedHandle;
    // Two handles are dropped during this raise, one by its own listener and one ahead of its
    // turn, yet all four listeners are called. Both handles read as inactive straight after.
    EXPECT_EQ(Raise(EventTypes::LevelStart), (std::vector<std::string>{"self", "other", "dropped", "last"}));
    EXPECT_FALSE(selfHandle.Active());
    EXPECT_FALSE(droppedHandle.Active());
    EXPECT_TRUE(bus.AutoUnregisterEvents().empty());
    // "other" now drops itself, so it is called once more in the next raise and is absent from the
    // one after.
    other.drop = &otherHandle;
    EXPECT_EQ(Raise(EventTypes::LevelStart), (std::vector<std::string>{"other", "last"}));
    EXPECT_EQ(Raise(EventTypes::LevelStart), (std::vector<std::string>{"last"}));
}

TEST(ListenerHandle, OutlivingTheBusIsSafe) {
    std::vector<std::string> log;
    Probe a{&log, "a"};
    auto bus = std::make_unique<EventManager>();
    bus->Initialize();
    // One handle is automatic and one is not, and both still hold registrations when the bus is
    // destroyed: neither kind may reach back into it.
    ListenerHandle handle = bus->Listen(EventTypes::LevelFail, Listener::Of<&Probe::Hit>(&a), true);
    ListenerHandle moved = bus->Listen(EventTypes::LevelFail, Listener::Of<&Probe::Hit>(&a));
    bus.reset();
    EXPECT_FALSE(handle.Active());
    handle.Reset();
    handle = std::move(moved); // drops nothing: the bus is gone
    EXPECT_FALSE(handle);
}

// A publisher passing the wrong kind of record is told in debug builds; the
// listener gets null either way, and an absent record is no mistake.
TEST_F(HandleTest, AWrongRecordArrivesAsNullAndIsAnErrorInDebugBuilds) {
    Probe a{&log, "a"};
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::HitInt>(&a));
    IntArgs right(3);
    bus.InvokeEvent(EventTypes::LevelStart, &right);
    // Raising without a record gives the listener null as well, but no error is expected for it:
    // this line stands outside the block that awaits one.
    bus.InvokeEvent(EventTypes::LevelStart);
    {
#ifndef NDEBUG
        TestSupport::ExpectLog expect(
            Engine::LogLevel::Error,
            "Event LevelStart: a listener expects IntArgs but was raised with BoolArgs");
#endif
        BoolArgs wrong(true);
        bus.InvokeEvent(EventTypes::LevelStart, &wrong);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "a-", "a-"}));
}

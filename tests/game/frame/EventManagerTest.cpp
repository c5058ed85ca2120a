/*
 * Checks how the event bus calls, orders, removes and sweeps its listeners: small recorder objects
 * append their names to a shared log, which is then compared with the expected sequence. The
 * fixture gives each test a new, initialized bus. A listener is a method bound to a probe's
 * address, so the probes and the log must stay alive for as long as the bus may call them. The
 * cases cover the table behind Register and InvokeEvent, the separate fast list behind
 * RegisterOnStationary and RunOnStationary, and the automatic registrations swept on LevelRestart
 * and LevelFinish.
 */
#include "game/frame/events/EventManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Vond::EventTypeName;
using Vond::EventTypes;
using Vond::kEventTypeCount;

using namespace Vond::Managers::Events;

namespace {

// Records its own calls. The log is held by pointer so that several probes write into one
// sequence, and bus is needed only by the methods that change or raise something from inside a
// call.
struct Probe {
    std::vector<std::string>* log;
    std::string name;
    EventManager* bus = nullptr;
    void Hit() { log->push_back(name); }
    // Writes the value after the name, as in "a7", or a dash when the record is null, so the log
    // shows what arrived as well as who was called.
    void HitInt(const IntArgs* a) {
        log->push_back(name + (a ? std::to_string(a->Value) : std::string("-")));
    }
    // The listener is built anew here yet removes the earlier registration: listeners match by
    // method and object, not by identity.
    void UnregisterSelf() {
        log->push_back(name);
        bus->Unregister(EventTypes::LevelStart, Listener::Of<&Probe::UnregisterSelf>(this));
    }
    void RegisterAnother() {
        log->push_back(name);
        bus->Register(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(this));
    }
    void RaiseSuccess() {
        log->push_back(name);
        bus->InvokeEvent(EventTypes::LevelSuccess);
    }
};

struct BusTest : ::testing::Test {
    EventManager bus;
    std::vector<std::string> log;
    void SetUp() override { bus.Initialize(); }
    // The observer is static and may capture this fixture, so leaving it set would let a later
    // test's raise call into a destroyed object.
    void TearDown() override { EventManager::SetRaiseObserver(nullptr); }
};

} // namespace

TEST_F(BusTest, EveryEventCanBeRaisedAndRegisteredOnAFreshBus) {
    Probe p{&log, "p"};
    for (int i = 0; i < kEventTypeCount; ++i) {
        // At this point the event has no listener, so the raise must be harmless and log nothing.
        // The log in the end holds one entry per event, all from the second loop.
        bus.InvokeEvent(static_cast<EventTypes>(i));
        bus.Register(static_cast<EventTypes>(i), Listener::Of<&Probe::Hit>(&p));
    }
    for (int i = 0; i < kEventTypeCount; ++i) {
        bus.InvokeEvent(static_cast<EventTypes>(i));
    }
    // LevelFinish and LevelRestart sweep nothing here: no automatic registrations.
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kEventTypeCount));
}

TEST_F(BusTest, ListenersRunInRegistrationOrderWithTheSameRecord) {
    Probe a{&log, "a"}, b{&log, "b"};
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::HitInt>(&a));
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::HitInt>(&b));
    IntArgs args(7);
    bus.InvokeEvent(EventTypes::LevelStart, &args);
    // A listener that wants IntArgs gets null for a BoolArgs record, which the probes log as "a-"
    // and "b-". The call itself still happens, and debug builds also log an error.
    BoolArgs wrongKind(true);
    {
#ifndef NDEBUG
        TestSupport::ExpectLog expect(Engine::LogLevel::Error, "a listener expects IntArgs");
#endif
        bus.InvokeEvent(EventTypes::LevelStart, &wrongKind);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "b7", "a-", "b-"}));
}

TEST_F(BusTest, UnregisterRemovesTheLastOccurrenceOnly) {
    Probe a{&log, "a"}, b{&log, "b"};
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&a));
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&b));
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&a));
    // The list is a, b, a. Taking the last "a" leaves a, b; taking the first would leave b, a and
    // fail the check below.
    bus.Unregister(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&a));
    bus.Unregister(EventTypes::LevelStart, Listener::Of<&Probe::HitInt>(&a)); // other method: not registered
    bus.InvokeEvent(EventTypes::LevelStart);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// A raise works on the list as it stood when it began, so listeners may remove themselves or add
// others while being called.
TEST_F(BusTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Probe self{&log, "self", &bus}, adder{&log, "adder", &bus}, after{&log, "after"};
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::UnregisterSelf>(&self));
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::RegisterAnother>(&adder));
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::Hit>(&after));
    bus.InvokeEvent(EventTypes::LevelStart);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "adder", "after"}));
    log.clear();
    bus.InvokeEvent(EventTypes::LevelStart);
    // "self" is gone, and the Hit that adder registered during the first raise now runs last.
    // adder registers one more during this raise, which again is not called until the next.
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "after", "adder"}));
}

TEST_F(BusTest, SweepDropsAutomaticRegistrationsAfterTheSweepingRaise) {
    Probe keep{&log, "keep"}, level{&log, "level"};
    bus.Register(EventTypes::LevelRestart, Listener::Of<&Probe::Hit>(&keep));
    bus.Register(EventTypes::LevelRestart, Listener::Of<&Probe::Hit>(&level), true);
    bus.Register(EventTypes::ScoreCheck, Listener::Of<&Probe::Hit>(&level), true);
    // "level" must still be called by the raise that sweeps it. Only afterwards are its
    // registrations dropped, on this event and on ScoreCheck alike, which is why the second round
    // logs just "keep".
    bus.InvokeEvent(EventTypes::LevelRestart);
    EXPECT_EQ(log, (std::vector<std::string>{"keep", "level"}));
    log.clear();
    bus.InvokeEvent(EventTypes::LevelRestart);
    bus.InvokeEvent(EventTypes::ScoreCheck);
    EXPECT_EQ(log, (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(bus.AutoUnregisterEvents().empty());
    // With no records left, a sweep by hand finds nothing to remove, so the count below stays at
    // 2.
    bus.AutoUnregister();
    EXPECT_EQ(bus.ListenerCount(EventTypes::LevelRestart), 2u) << "the sweep itself and 'keep' stay";
}

TEST_F(BusTest, SweepRecordOfAnUnregisteredListenerRemovesALaterRegistration) {
    Probe a{&log, "a"};
    bus.Register(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a), true);
    bus.Unregister(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a));
    bus.Register(EventTypes::PlayerScore, Listener::Of<&Probe::Hit>(&a));
    // Unregister took the listener away but left its sweep record. The sweep matches by event and
    // listener, so that record now removes the later registration, although it was not automatic.
    // A handle from Listen takes its record with it instead.
    bus.AutoUnregister();
    EXPECT_EQ(bus.ListenerCount(EventTypes::PlayerScore), 0u);
}

// Both lists serve the same event, but neither call reaches the other's listeners: a publisher has
// to pick the list its listeners are on.
TEST_F(BusTest, FastListIsIndependentOfTheTableEntry) {
    Probe table{&log, "table"}, fast{&log, "fast"};
    bus.Register(EventTypes::OnStationary, Listener::Of<&Probe::Hit>(&table));
    bus.RegisterOnStationary(Listener::Of<&Probe::Hit>(&fast), false);
    Vector3Args v(1, 2, 3);
    bus.RunOnStationary(&v);
    EXPECT_EQ(log, (std::vector<std::string>{"fast"}));
    log.clear();
    bus.InvokeEvent(EventTypes::OnStationary, &v);
    EXPECT_EQ(log, (std::vector<std::string>{"table"}));
}

TEST_F(BusTest, UnregisteringOneOfTwoAutomaticFastListenersKeepsTheOtherRecord) {
    Probe a{&log, "a"}, b{&log, "b"};
    bus.RegisterOnStationary(Listener::Of<&Probe::Hit>(&a), true);
    bus.RegisterOnStationary(Listener::Of<&Probe::Hit>(&b), true);
    bus.UnregisterOnStationary(Listener::Of<&Probe::Hit>(&a));
    // One record is left, that of "b". If removing "a" had dropped the wrong record or both, the
    // sweep on LevelFinish would miss "b" and the run below would log it.
    ASSERT_EQ(bus.FastEvents().size(), 1u);
    bus.InvokeEvent(EventTypes::LevelFinish);
    Vector3Args v;
    bus.RunOnStationary(&v);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.FastListenerCount(), 0u);
}

// The trace must read in causal order: a raise is observed before its
// listeners run, so what they raise comes after it, on both the table and the
// fast list.
TEST_F(BusTest, TheObserverSeesARaiseBeforeTheRaisesOfItsListeners) {
    // Observer and listeners write to the same log, so their relative order can be compared
    // directly.
    EventManager::SetRaiseObserver([this](EventTypes type, const EventArgs*) {
        log.push_back(std::string("seen ") + EventTypeName(type));
    });
    Probe outer{&log, "outer", &bus}, inner{&log, "inner"};
    bus.Register(EventTypes::LevelStart, Listener::Of<&Probe::RaiseSuccess>(&outer));
    bus.Register(EventTypes::LevelSuccess, Listener::Of<&Probe::Hit>(&inner));
    // The same probe goes on the fast list too, so its nested LevelSuccess passes through the
    // table from a raise that began on the fast list.
    bus.RegisterOnStationary(Listener::Of<&Probe::RaiseSuccess>(&outer), false);

    bus.InvokeEvent(EventTypes::LevelStart);
    const std::vector<std::string> table{"seen LevelStart", "outer", "seen LevelSuccess", "inner"};
    EXPECT_EQ(log, table);
    log.clear();
    Vector3Args v(1, 2, 3);
    bus.RunOnStationary(&v);
    const std::vector<std::string> fast{"seen OnStationary", "outer", "seen LevelSuccess", "inner"};
    EXPECT_EQ(log, fast);
}

// ToVector is a call that also fills the ToVector3 field, so the field is read only after the
// call. Reset brings the components back to zero.
TEST(Vector3Args, ToVectorStoresWhatItReturns) {
    Vector3Args v(glm::vec3(1, 2, 3));
    EXPECT_EQ(v.ToVector(), glm::vec3(1, 2, 3));
    EXPECT_EQ(v.ToVector3, glm::vec3(1, 2, 3));
    v.Reset();
    EXPECT_EQ(v.ToVector(), glm::vec3(0));
}

// A raise must not allocate: the touch inputs raise on every drag step. This
// binary counts every operator new, so it holds only allocation checks.

#include "game/frame/events/EventManager.hpp"
#include "tests/support/alloc/AllocationCounter.hpp"

#include <gtest/gtest.h>

using Vond::EventTypes;

using namespace Vond::Managers::Events;

namespace {
struct Sink {
    int hits = 0;
    void Hit() { ++hits; }
    void HitVector(const Vector3Args* v) { hits += v ? 1 : 0; }
};
} // namespace

TEST(EventManager, RaisingAllocatesNothing) {
    EventManager bus;
    bus.Initialize();
    Sink sinks[8];
    for (auto& s : sinks) {
        bus.Register(EventTypes::LevelStart, Listener::Of<&Sink::Hit>(&s));
        bus.RegisterOnStationary(Listener::Of<&Sink::HitVector>(&s), false);
    }
    Vector3Args drag(1, 0, 0);
    long before = TestSupport::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        IntArgs args(i);
        bus.InvokeEvent(EventTypes::LevelStart, &args);
        bus.RunOnStationary(&drag);
    }
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0);
    EXPECT_EQ(sinks[0].hits, 200);
}

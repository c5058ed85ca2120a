// A raise must not allocate: the touch inputs raise on every drag step. This
// binary counts every operator new, so it holds only allocation checks.

#include "game/frame/events/EventManager.hpp"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        IntArgs args(i);
        bus.InvokeEvent(EventTypes::LevelStart, &args);
        bus.RunOnStationary(&drag);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(sinks[0].hits, 200);
}

/*
 * Checks the object pool: taking objects, returning them by deactivating them, growing when none
 * are idle, and recalling them on a level restart. The fixture boots the hub and then puts a small
 * pool of its own in the hub's place for one, with three kinds of two objects each, so the counts
 * in the tests follow from those numbers. The idle objects form a queue, and its order is checked
 * by comparing pointers.
 */
#include "HubFixture.hpp"

#include "game/frame/pool/PoolingManager.hpp"

using Vond::EventTypes;
using Vond::PoolID;

using namespace Vond::Managers;

namespace {

struct PoolFixture : HubFixture {
    PoolingManager* pool = nullptr;
    void SetUp() override {
        // Comes first because the hub, whose pool reference is replaced below, exists only after
        // the boot.
        Boot();
        // A pool of the test's own, so the shipped pool table does not mix in.
        Engine::Object& owner = runtime.CreateObject("TestPools");
        pool = &owner.AddComponent<PoolingManager>();
        pool->PoolParent.Reset(&owner.CreateChild("Pool"));
        Hub().poolingManager.Reset(pool);
        auto data = std::make_shared<Pool::ScriptablePooling>();
        for (const char* name : {"Currency", "CurrencyDropElement", "CurrencyText"}) {
            Pool::PoolObject entry;
            entry.PoolName = name;
            entry.ObjectCount = 2;
            // Makes SetActive(false) the way back into the pool; the tests return objects by
            // nothing else.
            entry.GoBackOnDisable = true;
            entry.ObjectTemplate = {std::string(name) + "Fx", [](Engine::Object&) {}};
            data->PoolObjects.push_back(entry);
        }
        pool->PoolingData = data;
        // Runs last, once the parent and the pool table are in place.
        pool->Initialize();
    }
};

} // namespace

TEST_F(PoolFixture, DryPoolMakesMoreAndKeepsThem) {
    ASSERT_EQ(pool->IdleCount(PoolID::CurrencyText), 2u);
    Engine::Object* a = pool->GetObjectById(PoolID::CurrencyText);
    Engine::Object* b = pool->GetObjectById(PoolID::CurrencyText);
    // Two were idle, so the third take finds the pool empty and gets a new object. It returns to
    // the pool like the others, leaving three idle.
    Engine::Object* c = pool->GetObjectById(PoolID::CurrencyText);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(PoolID::CurrencyText), 0u);
    for (Engine::Object* o : {a, b, c}) {
        o->SetActive(false);
    }
    EXPECT_EQ(pool->IdleCount(PoolID::CurrencyText), 3u);
}

TEST_F(PoolFixture, IdleObjectsComeBackFirstInFirstOut) {
    Engine::Object* a = pool->GetObjectById(PoolID::Currency);
    Engine::Object* b = pool->GetObjectById(PoolID::Currency);
    b->SetActive(false);
    a->SetActive(false);
    // b went back before a, so b comes out first, even though a was the first one taken.
    EXPECT_EQ(pool->GetObjectById(PoolID::Currency, glm::vec3(1, 2, 3)), b);
    EXPECT_EQ(b->Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(pool->GetObjectById(PoolID::Currency), a);
}

// Long runs of taking one and returning one wrap the idle list round many times:
// the order and the count must survive every wrap.
TEST_F(PoolFixture, TakingAndReturningForAWhileKeepsOrderAndCount) {
    Engine::Object* held = pool->GetObjectById(PoolID::CurrencyText);
    Engine::Object* waiting = nullptr;
    for (int i = 0; i < 50; ++i) {
        held->SetActive(false); // back in, behind the one already waiting
        Engine::Object* next = pool->GetObjectById(PoolID::CurrencyText);
        ASSERT_NE(next, held) << "round " << i << ": the older idle object comes out first";
        // There is no waiting object to compare with in round 0, so the exact match starts with
        // round 1. From then on the two objects must take turns.
        if (waiting) {
            ASSERT_EQ(next, waiting) << "round " << i;
        }
        waiting = held;
        held = next;
        ASSERT_EQ(pool->IdleCount(PoolID::CurrencyText), 1u) << "round " << i;
    }
}

TEST_F(PoolFixture, LevelRestartRecallsObjectsMovedElsewhere) {
    Engine::Object& display = runtime.CreateObject("CurrencyDisplay");
    Engine::Object* icon = pool->GetObjectById(PoolID::Currency);
    // The icon is active and under another parent, so the restart has to find it by what the pool
    // handed out, not by looking under PoolParent.
    icon->SetParent(&display);
    Bus().InvokeEvent(EventTypes::LevelRestart);
    EXPECT_EQ(icon->Parent(), pool->PoolParent.Get());
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(PoolID::Currency), 2u);
}

TEST_F(PoolFixture, UnknownPoolWithEmptyQueueYieldsNone) {
    // This kind is not in the fixture's table, so there is no template to make one from: the
    // result is null, unlike a known pool that has run dry.
    EXPECT_EQ(pool->GetObjectById(PoolID::BallContactFx), nullptr);
}

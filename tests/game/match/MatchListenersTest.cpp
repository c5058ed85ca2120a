#include "MatchFixture.hpp"

#include "game/match/reactions/DunkManager.hpp"

#include <algorithm>

using Vond::EventTypes;
using Vond::kEventTypeCount;

using MatchTest::MatchFixture;

// A match object that goes before the level's sweep takes its listeners and
// their sweep records with it: the bus would otherwise call freed memory.
TEST_F(MatchFixture, AnObjectDestroyedMidLevelLeavesNothingOnTheBus) {
    const void* dunks = W().registry->DunkManager.Get();
    auto registered = [&] {
        long n = 0;
        for (int i = 0; i < kEventTypeCount; ++i) {
            const auto list = W().Bus().Listeners(static_cast<EventTypes>(i));
            n += std::count_if(list.begin(), list.end(), [&](const auto& l) { return l.Target() == dunks; });
        }
        return n;
    };
    auto records = [&] {
        const auto& list = W().Bus().AutoUnregisterEvents();
        return std::count_if(list.begin(), list.end(),
                             [&](const auto& r) { return r.Callback.Target() == dunks; });
    };
    ASSERT_EQ(registered(), 5);
    ASSERT_EQ(records(), 5);

    Engine::Object::Destroy(&W().registry->DunkManager->Owner());
    W().Frames(1);
    EXPECT_EQ(registered(), 0);
    EXPECT_EQ(records(), 0);
    Vond::Managers::Events::Vector3Args aim(1, 0, 4);
    W().Bus().InvokeEvent(EventTypes::DunkDrawing, &aim); // only the dunk manager listened
    W().Bus().InvokeEvent(EventTypes::LevelRestart);
    EXPECT_TRUE(W().Bus().AutoUnregisterEvents().empty());
}

/*
 * Checks that Initialize reaches behaviours in ascending PriorityLevel, whatever order they were
 * created in and even on an inactive object, by letting each probe append its own priority to one
 * shared vector.
 */
#include "game/frame/hub/VondBehaviour.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Vond::Managers::Game::VondBehaviour;

namespace {
struct Ordered : VondBehaviour {
    std::vector<int>* log;
    Ordered(std::vector<int>* l, int priority) : log(l) { PriorityLevel = priority; }
    void OnSceneLoadComplete() override { log->push_back(PriorityLevel); }
};
} // namespace

TEST(VondBehaviour, InitialisesByPriorityIncludingInactiveOnes) {
    std::vector<int> log;
    Engine::Runtime runtime;
    // Created as 5, 0, 2 and expected back as 0, 2, 5, so plain creation order cannot pass.
    runtime.CreateObject("late").AddComponent<Ordered>(&log, 5);
    Engine::Object& hidden = runtime.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Ordered>(&log, 0);
    runtime.CreateObject("mid").AddComponent<Ordered>(&log, 2);
    Engine::LogCapture capture;
    VondBehaviour::Initialize();
    EXPECT_EQ(log, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(capture.Lines().size(), 0u) << "logging is off by default";
    VondBehaviour::setLog(true);
    VondBehaviour::Initialize();
    // The switch is static, so it goes back off before the check and does not leak into other
    // tests.
    VondBehaviour::setLog(false);
    EXPECT_EQ(capture.Count("Initializing :... hidden-Priority:0"), 1);
}

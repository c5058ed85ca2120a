#pragma once
// Boots "ManagerScene" on a fresh runtime with an in-memory store, the way the
// app does, so tests see the hub after its start-up sequence.

#include "content/scenes/GameScenes.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

#include <gtest/gtest.h>
#include <vector>

using Vond::EventTypeName;
using Vond::EventTypes;

struct HubFixture : ::testing::Test {
    Engine::Runtime runtime{1234};
    std::vector<std::string> raised;

    void Boot() {
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
                raised.push_back(std::string(EventTypeName(type)) + (args ? " " + args->Describe() : ""));
            });
        Vond::Content::RegisterGameScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneNow("ManagerScene");
    }
    void TearDown() override { Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr); }
    Vond::Managers::MainManager& Hub() { return *Vond::Managers::MainManager::Instance(); }
    Vond::Managers::Events::EventManager& Bus() { return *Hub().GetEventManager(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
};

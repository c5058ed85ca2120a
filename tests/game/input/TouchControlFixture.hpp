#pragma once
// The hub booted as the app does, plus a recorder of the three hold events the
// frame's touch controls raise, and scripted touches one frame each.

#include "engine/core/Object.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/Listener.hpp"
#include "game/frame/hub/InputManager.hpp"
#include "game/input/InputControl.hpp"
#include "tests/game/frame/HubFixture.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

using Vond::EventTypes;

struct HoldRecord {
    std::string kind; // "start", "drag" or "finish"
    glm::vec3 value;
    const Vond::Managers::Events::EventArgs* record;
};

struct HoldRecorder {
    std::vector<HoldRecord> events;
    int tableStationary = 0; // OnStationary through the ordinary table, which the controls must not use

    void Add(const char* kind, const Vond::Managers::Events::Vector3Args* args) {
        events.push_back({kind, args ? glm::vec3(args->X, args->Y, args->Z) : glm::vec3(-99.0f), args});
    }
    void Start(const Vond::Managers::Events::Vector3Args* a) { Add("start", a); }
    void Drag(const Vond::Managers::Events::Vector3Args* a) { Add("drag", a); }
    void Finish(const Vond::Managers::Events::Vector3Args* a) { Add("finish", a); }
    void Table() { ++tableStationary; }
};

struct TouchControlFixture : HubFixture {
    HoldRecorder holds;

    void BootWithRecorder() {
        Boot();
        // The main menu's buttons would take the test's touches.
        Frames(1);
        runtime.Scenes().UnloadSceneAsync("GameMainMenu");
        Frames(1);
        // The hub's own touch control would answer the same touches; each test builds the one it checks.
        if (auto* input = Hub().inputManager.Get()) {
            if (auto* control = input->ControlSystem.Get()) {
                control->SetInput(false);
            }
        }
        using Vond::Managers::Events::Listener;
        Bus().Register(EventTypes::OnHoldStart, Listener::Of<&HoldRecorder::Start>(&holds));
        Bus().Register(EventTypes::OnHoldFinish, Listener::Of<&HoldRecorder::Finish>(&holds));
        Bus().Register(EventTypes::OnStationary, Listener::Of<&HoldRecorder::Table>(&holds));
        Bus().RegisterOnStationary(Listener::Of<&HoldRecorder::Drag>(&holds), false);
    }
    void Down(glm::vec2 p) {
        runtime.GetInput().PointerDown(p);
        runtime.Step(1.0 / 60.0);
    }
    void Move(glm::vec2 p) {
        runtime.GetInput().PointerMove(p);
        runtime.Step(1.0 / 60.0);
    }
    void Up(glm::vec2 p) {
        runtime.GetInput().PointerUp(p);
        runtime.Step(1.0 / 60.0);
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const HoldRecord& e : holds.events) {
            out.push_back(e.kind);
        }
        return out;
    }
};

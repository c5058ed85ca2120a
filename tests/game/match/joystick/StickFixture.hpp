#pragma once
// A full-screen overlay canvas at the reference size (1 pixel = 1 canvas unit)
// with the on-screen joystick laid out as the game panel has it: a touch area
// over the whole canvas, the ring (256 units, so a radius of 128) anchored at
// the area's lower-left corner, resting at (768, 256), and its knob. Scripted
// touches and keys run one 1/60 s frame each.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

#include <gtest/gtest.h>

using Vond::Dunewave::DynamicJoystick;
using Vond::Dunewave::Joystick;

struct StickFixture : ::testing::Test {
    static constexpr glm::vec2 kRest{768.0f, 256.0f}; // ring centre on screen, pixels
    static constexpr float kRadius = 128.0f;

    Engine::Runtime runtime{77};

    StickFixture() { runtime.GetScreen() = {1080, 1920, 160.0f}; }

    template <typename T = DynamicJoystick> T& MakeStick(Engine::Object* canvasParent = nullptr) {
        Engine::Object& canvas =
            canvasParent ? canvasParent->CreateChild("Canvas") : runtime.CreateObject("Canvas");
        Engine::Ui::RectTransform::Of(canvas);
        canvas.AddComponent<Engine::Ui::Canvas>();
        T& stick = Build<T>(canvas);
        Frame(); // Start: ring to rest, canvas found
        return stick;
    }
    template <typename T> T& Build(Engine::Object& parent) {
        Engine::Object& area = parent.CreateChild("Joystick");
        auto& rect = area.AddComponent<Engine::Ui::RectTransform>();
        rect.anchorMin = glm::vec2(0.0f);
        rect.anchorMax = glm::vec2(1.0f);
        rect.sizeDelta = glm::vec2(0.0f);
        area.AddComponent<Engine::Ui::Image>().color = glm::vec4(0.0f);
        area.AddComponent<Engine::Ui::CanvasGroup>();

        Engine::Object& ring = area.CreateChild("Background");
        auto& ringRect = ring.AddComponent<Engine::Ui::RectTransform>();
        ringRect.anchorMin = ringRect.anchorMax = glm::vec2(0.0f);
        ringRect.sizeDelta = glm::vec2(2.0f * kRadius);
        ring.AddComponent<Engine::Ui::Image>().raycastTarget = false;
        Engine::Object& knob = ring.CreateChild("Handle");
        knob.AddComponent<Engine::Ui::RectTransform>().sizeDelta = glm::vec2(kRadius);
        knob.AddComponent<Engine::Ui::Image>().raycastTarget = false;

        T& stick = area.AddComponent<T>();
        stick.Background.Reset(&ringRect);
        stick.Handle.Reset(&Engine::Ui::RectTransform::Of(knob));
        return stick;
    }

    void Frame() { runtime.Step(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    void Down(glm::vec2 p, int id = 0) {
        runtime.GetInput().PointerDown(p, id);
        Frame();
    }
    void Move(glm::vec2 p, int id = 0) {
        runtime.GetInput().PointerMove(p, id);
        Frame();
    }
    void Up(glm::vec2 p, int id = 0) {
        runtime.GetInput().PointerUp(p, id);
        Frame();
    }
    static glm::vec2 RingOf(const Joystick& s) { return s.Background->anchoredPosition; }
    static glm::vec2 KnobOf(const Joystick& s) { return s.Handle->anchoredPosition; }
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

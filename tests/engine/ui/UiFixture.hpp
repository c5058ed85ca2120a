#pragma once
// The smallest UI scene a test needs: a runtime with a chosen screen, canvases
// and rectangle elements, and scripted touches.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace UiTest {

using namespace Engine;
using namespace Engine::Ui;

// Logs every pointer event it receives as "<name>:<kind>".
struct Recorder : Behaviour, IPointerDownHandler, IDragHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log;
    std::vector<PointerEventData> events;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Add(const char* kind, const PointerEventData& e) {
        log->push_back(Owner().Name() + ":" + kind);
        events.push_back(e);
    }
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnDrag(const PointerEventData& e) override { Add("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
};

struct UiFixture : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;

    UiFixture() { rt.GetScreen() = {1080, 1920, 160.0f, true}; }

    Object& MakeCanvas(const std::string& name, int sortOrder = 0) {
        Object& o = rt.CreateObject(name);
        RectTransform::Of(o);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    // A fixed-size element anchored at the parent's lower-left corner, pivot lower-left,
    // so `min` is its lower-left corner in the parent's rectangle.
    Object& Box(Object& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Object& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.0f);
        rt.anchoredPosition = min;
        rt.sizeDelta = size;
        return o;
    }
    // A box with an image that takes touches and a recorder.
    Object& Target(Object& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Object& o = Box(parent, name, min, size);
        o.AddComponent<Image>();
        o.AddComponent<Recorder>(&log);
        return o;
    }
    void Down(glm::vec2 p, int id = 0) {
        rt.GetInput().PointerDown(p, id);
        rt.Step(1.0 / 60.0);
    }
    void Move(glm::vec2 p, int id = 0) {
        rt.GetInput().PointerMove(p, id);
        rt.Step(1.0 / 60.0);
    }
    void Up(glm::vec2 p, int id = 0) {
        rt.GetInput().PointerUp(p, id);
        rt.Step(1.0 / 60.0);
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    UiSystem& Ui() { return rt.Get<UiSystem>(); }
};

} // namespace UiTest

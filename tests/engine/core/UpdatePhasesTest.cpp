#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Logs each per-frame call; `phases` is what it tells the runtime it runs in.
struct PhaseLogger : Behaviour {
    std::vector<std::string>* log;
    std::string id;
    PhaseLogger(std::vector<std::string>* l, std::string i, std::uint8_t phases) : log(l), id(std::move(i)) {
        SetUpdatePhases(phases);
    }
    void FixedUpdate() override { log->push_back(id + ".Fixed"); }
    void Update() override { log->push_back(id + ".Update"); }
    void LateUpdate() override { log->push_back(id + ".Late"); }
};

} // namespace

TEST(UpdatePhases, SkippedPhasesAreNotCalledAndOthersKeepRegistrationOrder) {
    std::vector<std::string> log;
    Runtime rt;
    Object& o = rt.CreateObject("o");
    o.AddComponent<PhaseLogger>(&log, "a", Behaviour::kAllUpdatePhases);
    o.AddComponent<PhaseLogger>(&log, "b", Behaviour::kUpdatePhase);
    o.AddComponent<PhaseLogger>(&log, "c", 0);
    o.AddComponent<PhaseLogger>(&log, "d", Behaviour::kFixedUpdatePhase | Behaviour::kLateUpdatePhase);
    rt.Step(0.02);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Fixed", "d.Fixed", "a.Update", "b.Update", "a.Late", "d.Late"}));
}

// Freed behaviours leave holes the runtime compacts now and then; the survivors
// must still run, once each, in the order they were added.
TEST(UpdatePhases, DestroyingManyKeepsSurvivorsInOrder) {
    std::vector<std::string> log;
    Runtime rt;
    std::vector<Object*> doomed;
    rt.CreateObject("first").AddComponent<PhaseLogger>(&log, "first", Behaviour::kUpdatePhase);
    for (int i = 0; i < 200; ++i) {
        Object& x = rt.CreateObject("x");
        x.AddComponent<PhaseLogger>(&log, "x", Behaviour::kAllUpdatePhases);
        doomed.push_back(&x);
    }
    rt.CreateObject("last").AddComponent<PhaseLogger>(&log, "last",
                                                      Behaviour::kUpdatePhase | Behaviour::kLateUpdatePhase);
    for (Object* x : doomed) {
        Object::Destroy(x);
    }
    rt.Step(0.0);
    log.clear();
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "last.Update", "last.Late"}));
    rt.CreateObject("late").AddComponent<PhaseLogger>(&log, "late", Behaviour::kUpdatePhase);
    log.clear();
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "last.Update", "late.Update", "last.Late"}));
}

namespace {
// Overrides Start and Update; FixedUpdate and LateUpdate stay at their defaults.
struct Counter : Behaviour {
    int starts = 0;
    int updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};
} // namespace

// A behaviour leaves the phases its type does not override after their first
// call, and the ones it does override keep running through a switch off and on.
TEST(UpdatePhases, DefaultPhasesDropOutAfterTheirFirstCall) {
    Runtime rt;
    Object& o = rt.CreateObject("o");
    auto& b = o.AddComponent<Counter>();
    rt.Step(0.02);
    o.SetActive(false);
    rt.Step(0.02);
    o.SetActive(true);
    for (int i = 0; i < 3; ++i) {
        rt.Step(0.02);
    }
    EXPECT_EQ(b.updates, 4);
    EXPECT_EQ(b.UpdatePhases(), Behaviour::kAllUpdatePhases) << "what it declared is untouched";
}

// Switched off before its first frame, a behaviour starts once it is back on,
// however many frames later, and only once.
TEST(UpdatePhases, DisabledBeforeItsFirstFrameStartsWhenSwitchedBackOn) {
    Runtime rt;
    Object& o = rt.CreateObject("o");
    auto& b = o.AddComponent<Counter>();
    b.SetEnabled(false);
    for (int i = 0; i < 3; ++i) {
        rt.Step(0.02);
    }
    EXPECT_EQ(b.starts, 0);
    b.SetEnabled(true);
    rt.Step(0.02);
    b.SetEnabled(false);
    b.SetEnabled(true);
    rt.Step(0.02);
    EXPECT_EQ(b.starts, 1);
    EXPECT_EQ(b.updates, 2);
}

namespace {
// In its Update, switches `other` to `on`.
struct Switcher : Behaviour {
    std::vector<std::string>* log;
    Behaviour* other = nullptr;
    bool on = false;
    explicit Switcher(std::vector<std::string>* l) : log(l) { SetUpdatePhases(kUpdatePhase); }
    void Update() override {
        log->push_back("switch");
        if (other) {
            other->SetEnabled(on);
        }
    }
};
} // namespace

// Switched-off behaviours stay in their place: back on, they run where they
// were added, and a switch made during the phase counts for later ones at once.
TEST(UpdatePhases, SwitchingOffAndOnKeepsTheOrderAndTakesEffectInTheSameFrame) {
    std::vector<std::string> log;
    Runtime rt;
    auto& a = rt.CreateObject("a").AddComponent<PhaseLogger>(&log, "a", Behaviour::kUpdatePhase);
    auto& s = rt.CreateObject("s").AddComponent<Switcher>(&log);
    auto& b = rt.CreateObject("b").AddComponent<PhaseLogger>(&log, "b", Behaviour::kUpdatePhase);
    rt.Step(0.0);
    a.SetEnabled(false);
    s.other = &b; // switches b off before its turn
    log.clear();
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"switch"}));

    a.SetEnabled(true);
    s.on = true; // b back on during the phase: it runs in this frame still
    log.clear();
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "switch", "b.Update"}));

    s.other = &a; // a is behind the switcher: off from the next frame's turn
    s.on = false;
    log.clear();
    rt.Step(0.0);
    rt.Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "switch", "b.Update", "switch", "b.Update"}));
}

/*
 * Checks how controller JSON is turned into AnimatorControllerData, and how bad JSON is turned
 * down. The first test reads the shared athlete controller and compares selected fields with its
 * text, relying on the order of the states and transitions there. The second feeds broken
 * documents to FromJson and looks for a telling fragment in the error it writes.
 */
#include "AthleteController.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using namespace AnimationTest;

namespace {

// The indexes follow the authored order in kAthleteJson: states[3] is LowPass, states[4] is Fail,
// and the first two transitions are the any-state ones. Reordering that JSON means updating these
// checks.
TEST(AnimatorControllerData, ReadsStatesBlendAndTransitionsFromJson) {
    AnimatorControllerData data = AthleteController();
    ASSERT_EQ(data.states.size(), 6u);
    EXPECT_EQ(data.defaultState, "Move");
    EXPECT_FLOAT_EQ(data.floats.at("Speed"), 0.0f);
    const AnimatorStateData& move = data.states[0];
    EXPECT_TRUE(move.IsBlend());
    EXPECT_TRUE(move.loop);
    EXPECT_EQ(move.blendParameter, "Speed");
    EXPECT_EQ(move.blendTo.clip, "Run");
    EXPECT_FLOAT_EQ(move.blendTo.length, 0.8f);
    // LowPass names a clip that differs from its state name, which shows that the two are kept
    // apart.
    EXPECT_EQ(data.states[3].clip, "Bump");
    EXPECT_EQ(data.states[4].next, "Move");
    ASSERT_EQ(data.transitions.size(), 7u);
    EXPECT_EQ(data.transitions[0].from, AnimatorControllerData::kAnyState);
    EXPECT_FALSE(data.transitions[0].canTransitionToSelf);
    // The RotationIdle transition leaves canTransitionToSelf out, so this pins the default to
    // true.
    EXPECT_TRUE(data.transitions[1].canTransitionToSelf);
}

TEST(AnimatorControllerData, RefusesBadDataWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Lengths must be strictly positive, so 0 is refused like -1. The name "*" is reserved because
    // transitions use it for any state. In the threshold case both ends omit the value, so they
    // come out equal and give the blend no range to work over.
    for (
        const Case& c : {
            Case{"{ not json", "not valid JSON"},
            Case{"[1, 2]", "expected an object at the top"},
            Case{R"({"transitions": []})", "controller.states: expected an array"},
            Case{R"({"states": []})", "at least one state"},
            Case{R"({"states": [{"name": "A", "length": "long"}]})",
                 "controller.states[0].length: expected a number"},
            Case{R"({"states": [{"name": "A", "length": -1}]})", "state 'A' needs a positive length"},
            Case{R"({"states": [{"name": "A", "length": 0}]})", "state 'A' needs a positive length"},
            Case{R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is defined twice"},
            Case{R"({"states": [{"name": "*"}]})", "reserved"},
            Case{R"({"states": [{"length": 1}]})", "a state has no name"},
            Case{R"({"states": [{"name": "A", "next": "B"}]})", "ends into unknown state 'B'"},
            Case{R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state 'B'"},
            Case{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "trigger": "T", "to": "B"}]})",
                 "goes to unknown state 'B'"},
            Case{R"({"states": [{"name": "A"}], "transitions": [{"from": "C", "trigger": "T", "to": "A"}]})",
                 "leaves unknown state 'C'"},
            Case{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                 "has no trigger"},
            Case{
                R"({"states": [{"name": "A", "blend": {"parameter": "S", "from": {"length": 1}, "to": {"length": 1}}}]})",
                "two different thresholds"},
            Case{R"({"states": [{"name": "A", "blend": {"parameter": "S", "from": {"length": 1}}}]})",
                 "controller.states[0].blend.to: expected an object"},
            Case{R"({"states": [{"name": "A", "speed": -2}]})", "speed that is negative"},
            Case{R"({"states": [{"name": "A"}], "floats": {"S": "fast"}})",
                 "controller.floats.S: expected a number"},
        }) {
        // A fresh string for each case keeps an earlier reason from satisfying a later check.
        std::string error;
        EXPECT_FALSE(AnimatorControllerData::FromJson(c.json, &error)) << c.json;
        // Only a fragment has to match, so the wording around it may change, but the JSON path or
        // the offending name quoted in it may not.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
}

} // namespace

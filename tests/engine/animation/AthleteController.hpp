/*
 * Supplies the controller that the animation tests share, as JSON text and as a function that
 * parses it. Tests rely on its lengths, thresholds and list positions, so a change here shifts
 * their expected numbers.
 */
#pragma once
// An athlete's controller as a match would author it, for the animation tests.

#include "engine/animation/AnimatorControllerData.hpp"

#include <gtest/gtest.h>

namespace AnimationTest {

// The order of the transitions carries meaning: when several triggers are set, the earlier
// matching transition wins. The text also holds a // comment, so the parser has to accept those.
inline constexpr const char* kAthleteJson = R"({
  // Standing and running share one blend state driven by the run speed.
  "defaultState": "Move",
  "floats": { "Speed": 0 },
  "states": [
    { "name": "Move", "loop": true,
      "blend": { "parameter": "Speed",
                 "from": { "clip": "Idle", "length": 2.0, "threshold": 0 },
                 "to":   { "clip": "Run",  "length": 0.8, "threshold": 1 } } },
    { "name": "RotationIdle", "length": 0.5, "next": "Move" },
    { "name": "WaitReact", "length": 1.0, "loop": true },
    { "name": "LowPass", "clip": "Bump", "length": 1.0, "next": "Move" },
    { "name": "Fail", "length": 1.0, "next": "Move" },
    { "name": "Celebrate", "length": 2.0 }
  ],
  "transitions": [
    { "from": "*", "trigger": "Fail", "to": "Fail", "canTransitionToSelf": false },
    { "from": "*", "trigger": "RotationIdle", "to": "RotationIdle" },
    { "from": "Move", "trigger": "WaitReact", "to": "WaitReact" },
    { "from": "WaitReact", "trigger": "LowPass", "to": "LowPass" },
    { "from": "Move", "trigger": "LowPass", "to": "LowPass" },
    { "from": "Move", "trigger": "Win", "to": "Celebrate" },
    { "from": "RotationIdle", "trigger": "MoveBlend", "to": "Move" }
  ]
})";

// Parses afresh on each call. On a parse failure the calling test is marked failed with the
// reason, and an empty controller is returned so the optional is not read without a value.
inline Engine::AnimatorControllerData AthleteController() {
    std::string error;
    auto data = Engine::AnimatorControllerData::FromJson(kAthleteJson, &error);
    EXPECT_TRUE(data) << error;
    return data ? *data : Engine::AnimatorControllerData{};
}

} // namespace AnimationTest

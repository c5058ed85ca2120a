#pragma once
// An animation controller described as data: named states with their clip
// lengths, trigger transitions and end-of-state transitions, and 1D blend
// states driven by a float parameter. Matches author these in JSON; Animator
// runs them.
//
// JSON form (comments allowed):
//   {
//     "defaultState": "Idle",              // optional, else the first state
//     "floats": { "Speed": 0 },            // float parameters and their start values
//     "states": [
//       { "name": "Idle", "length": 2.0, "loop": true },
//       { "name": "Move", "loop": true,
//         "blend": { "parameter": "Speed",
//                    "from": { "clip": "Idle", "length": 2.0, "threshold": 0 },
//                    "to":   { "clip": "Run",  "length": 0.8, "threshold": 1 } } },
//       { "name": "Fail", "clip": "Fail", "length": 1.2, "speed": 1, "next": "Idle" }
//     ],
//     "transitions": [
//       { "from": "*", "trigger": "Fail", "to": "Fail" },        // "*": from any state
//       { "from": "Idle", "trigger": "MoveBlend", "to": "Move" }
//     ]
//   }

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorMotionData {
    std::string clip;       // the clip the renderer poses
    float length = 1.0f;    // seconds at playback speed 1
    float threshold = 0.0f; // parameter value at which this motion has full weight
};

struct AnimatorStateData {
    std::string name;
    std::string clip;    // plain state: its clip; empty means the state's name
    float length = 1.0f; // plain state: seconds at playback speed 1
    bool loop = false;
    float speed = 1.0f; // the state's own playback multiplier
    // A state that does not loop goes here when it ends; empty: it holds its last frame.
    std::string next;
    // 1D blend: when blendParameter is set, blendFrom and blendTo replace clip and length.
    std::string blendParameter;
    AnimatorMotionData blendFrom;
    AnimatorMotionData blendTo;

    bool IsBlend() const { return !blendParameter.empty(); }
};

struct AnimatorTransitionData {
    std::string from; // a state's name, or kAnyState
    std::string trigger;
    std::string to;
    bool canTransitionToSelf = true; // an any-state transition may restart the state it is in
};

struct AnimatorControllerData {
    static constexpr std::string_view kAnyState = "*";

    std::string defaultState; // empty: the first state
    std::map<std::string, float> floats;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;

    // The first problem found (unknown state names, bad lengths, ...), or none.
    std::optional<std::string> Validate() const;
    // Parses and validates; on failure returns none and, when given, the reason in `error`.
    static std::optional<AnimatorControllerData> FromJson(std::string_view text,
                                                          std::string* error = nullptr);
};

} // namespace Engine

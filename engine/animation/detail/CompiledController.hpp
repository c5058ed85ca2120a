#pragma once
// AnimatorControllerData with every name resolved to an index, as Animator runs it.

#include "engine/animation/AnimatorControllerData.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::detail {

struct CompiledController {
    struct Transition {
        int trigger;
        int to;
        bool canTransitionToSelf;
    };
    struct State {
        int next = -1;           // end-of-state target, -1 none
        int blendParameter = -1; // float index, -1 for a plain state
        std::vector<Transition> transitions;
    };

    AnimatorControllerData data;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = 0;
    std::unordered_map<std::string, int> stateIndex;
    std::unordered_map<std::string, int> triggerIndex;
    std::unordered_map<std::string, int> floatIndex;
    std::vector<float> floatDefaults;

    // None when the data does not validate; the reason goes to `error`.
    static std::shared_ptr<const CompiledController> Compile(const AnimatorControllerData& data,
                                                             std::string& error);
};

} // namespace Engine::detail

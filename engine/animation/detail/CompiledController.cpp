/*
 * Validates the data once, then replaces its names with indices, so that running the controller
 * needs no search for a target. States are numbered first because end targets and transitions are
 * looked up in that table.
 */
#include "engine/animation/detail/CompiledController.hpp"

namespace Engine::detail {

std::shared_ptr<const CompiledController> CompiledController::Compile(const AnimatorControllerData& data,
                                                                      std::string& error) {
    if (auto problem = data.Validate()) {
        error = *problem;
        return nullptr;
    }
    auto c = std::make_shared<CompiledController>();
    c->data = data;
    for (std::size_t i = 0; i < data.states.size(); ++i) {
        c->stateIndex.emplace(data.states[i].name, static_cast<int>(i));
    }
    // Numbers floats in order of first sight. Declared floats go first, so a blend parameter among
    // them keeps its declared start, and one that was not declared gets a new id starting at 0.
    auto floatId = [&](const std::string& name, float start) {
        auto [it, added] = c->floatIndex.emplace(name, static_cast<int>(c->floatDefaults.size()));
        if (added) {
            c->floatDefaults.push_back(start);
        }
        return it->second;
    };
    for (const auto& [name, value] : data.floats) {
        floatId(name, value);
    }
    c->states.resize(data.states.size());
    for (std::size_t i = 0; i < data.states.size(); ++i) {
        const AnimatorStateData& s = data.states[i];
        c->states[i].next = s.next.empty() ? -1 : c->stateIndex.at(s.next);
        c->states[i].blendParameter = s.IsBlend() ? floatId(s.blendParameter, 0.0f) : -1;
    }
    for (const AnimatorTransitionData& t : data.transitions) {
        // Transitions on the same trigger name share an id: the size before insertion is the next
        // free id, and emplace keeps an existing entry.
        auto [it, added] = c->triggerIndex.emplace(t.trigger, static_cast<int>(c->triggerIndex.size()));
        Transition compiled{it->second, c->stateIndex.at(t.to), t.canTransitionToSelf};
        if (t.from == AnimatorControllerData::kAnyState) {
            c->anyState.push_back(compiled);
        } else {
            c->states[c->stateIndex.at(t.from)].transitions.push_back(compiled);
        }
    }
    c->defaultState = data.defaultState.empty() ? 0 : c->stateIndex.at(data.defaultState);
    return c;
}

} // namespace Engine::detail

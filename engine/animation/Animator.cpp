/*
 * Plays a compiled controller by indices: SetController compiles the data and sizes the trigger
 * and float arrays to it, the setters turn names into ids, and Advance takes a trigger transition
 * and then spends the frame's time. Each change of state goes through Enter, which resets the time
 * to 0. Without a controller the name lookups warn, Advance returns at once and Pose is empty, so
 * the arrays are indexed only once a controller is set.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/detail/CompiledController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// CurrentStateName returns a reference, so the name given without a controller has to outlive the
// call.
const std::string kNoState;
} // namespace

Animator::Animator() = default;
Animator::Animator(const AnimatorControllerData& data) {
    SetController(data);
}
Animator::~Animator() = default;

bool Animator::SetController(const AnimatorControllerData& data) {
    std::string error;
    auto compiled = detail::CompiledController::Compile(data, error);
    if (!compiled) {
        Log::Error("Animator controller refused: " + error);
        return false;
    }
    // Reached only after a successful compile, so refused data leaves the running controller
    // untouched. Trigger and float ids belong to one controller, so both arrays are rebuilt with
    // it.
    controller = std::move(compiled);
    triggers.assign(controller->triggerIndex.size(), 0);
    floats = controller->floatDefaults;
    warned.clear();
    Enter(controller->defaultState);
    return true;
}

void Animator::WarnOnce(const std::string& what) const {
    if (std::find(warned.begin(), warned.end(), what) == warned.end()) {
        warned.push_back(what);
        Log::Warning("Animator on '" + Owner().Name() + "': " + what);
    }
}

int Animator::TriggerId(const std::string& name) const {
    if (controller) {
        if (auto it = controller->triggerIndex.find(name); it != controller->triggerIndex.end()) {
            return it->second;
        }
    }
    WarnOnce("no trigger '" + name + "'");
    return -1;
}

int Animator::FloatId(const std::string& name) const {
    if (controller) {
        if (auto it = controller->floatIndex.find(name); it != controller->floatIndex.end()) {
            return it->second;
        }
    }
    WarnOnce("no float '" + name + "'");
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    if (int id = TriggerId(name); id >= 0) {
        triggers[id] = 1;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (int id = TriggerId(name); id >= 0) {
        triggers[id] = 0;
    }
}

bool Animator::IsTriggerSet(const std::string& name) const {
    int id = TriggerId(name);
    return id >= 0 && triggers[id];
}

void Animator::SetFloat(const std::string& name, float value) {
    // Kept out because a NaN would pass through the clamp in BlendWeight and spoil the state
    // length and time after it.
    if (!std::isfinite(value)) {
        WarnOnce("float '" + name + "' not set to a value that is not a number");
        return;
    }
    if (int id = FloatId(name); id >= 0) {
        floats[id] = value;
    }
}

float Animator::GetFloat(const std::string& name) const {
    int id = FloatId(name);
    return id >= 0 ? floats[id] : 0.0f;
}

void Animator::SetSpeed(float value) {
    speed = std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

bool Animator::Play(const std::string& stateName) {
    if (controller) {
        if (auto it = controller->stateIndex.find(stateName); it != controller->stateIndex.end()) {
            Enter(it->second);
            return true;
        }
    }
    WarnOnce("no state '" + stateName + "'");
    return false;
}

void Animator::Enter(int target) {
    state = target;
    normalizedTime = 0.0;
}

const std::string& Animator::CurrentStateName() const {
    return controller ? controller->data.states[state].name : kNoState;
}

float Animator::BlendWeight() const {
    if (!controller || controller->states[state].blendParameter < 0) {
        return 0.0f;
    }
    const AnimatorStateData& s = controller->data.states[state];
    float value = floats[controller->states[state].blendParameter];
    // With thresholds 2 and 6 a value of 3 gives (3 - 2) / (6 - 2) = 0.25. Thresholds may also
    // fall: from 6 to 2 the same value gives -3 / -4 = 0.75. Validation has refused equal ones,
    // which would divide by zero.
    float w = (value - s.blendFrom.threshold) / (s.blendTo.threshold - s.blendFrom.threshold);
    return std::clamp(w, 0.0f, 1.0f);
}

double Animator::StateLength() const {
    const AnimatorStateData& s = controller->data.states[state];
    if (!s.IsBlend()) {
        return s.length;
    }
    double w = BlendWeight();
    return s.blendFrom.length + (s.blendTo.length - s.blendFrom.length) * w;
}

AnimatorPose Animator::Pose() const {
    AnimatorPose pose;
    if (!controller) {
        return pose;
    }
    const AnimatorStateData& s = controller->data.states[state];
    pose.state = s.name;
    pose.normalizedTime = NormalizedTime();
    if (s.IsBlend()) {
        pose.clip = s.blendFrom.clip;
        pose.blendClip = s.blendTo.clip;
        pose.blendWeight = BlendWeight();
    } else {
        pose.clip = s.clip.empty() ? std::string_view(s.name) : std::string_view(s.clip);
    }
    return pose;
}

void Animator::Advance(float seconds) {
    if (!controller) {
        return;
    }
    auto take = [&](const std::vector<detail::CompiledController::Transition>& list, bool anyState) {
        for (const auto& t : list) {
            // A self-transition that is not allowed is passed over with its trigger still set, so
            // a later entry or the state's own list may yet take it.
            if (triggers[t.trigger] && !(anyState && t.to == state && !t.canTransitionToSelf)) {
                triggers[t.trigger] = 0;
                Enter(t.to);
                return true;
            }
        }
        return false;
    };
    if (!take(controller->anyState, true)) {
        take(controller->states[state].transitions, false);
    }

    double remaining = std::max(0.0f, seconds) * static_cast<double>(speed);
    // Each end transition uses up a whole state, so a chain ends within one pass over the states.
    for (std::size_t hops = 0; hops <= controller->states.size() && remaining > 0.0; ++hops) {
        const AnimatorStateData& s = controller->data.states[state];
        // Validation keeps the length above zero, so a rate of 0 comes from the state's own speed,
        // and the state then stands still.
        double rate = s.speed / StateLength(); // normalised time per second
        if (rate <= 0.0) {
            return;
        }
        double t = normalizedTime + remaining * rate;
        if (s.loop) {
            normalizedTime = t - std::floor(t);
            return;
        }
        if (t < 1.0) {
            normalizedTime = t;
            return;
        }
        int next = controller->states[state].next;
        if (next < 0) {
            normalizedTime = 1.0;
            return;
        }
        // Turns the overshoot back into seconds, since the next state has its own rate. At rate
        // 0.5 from 0.9 with 0.5 s left, t is 1.15 and 0.15 / 0.5 = 0.3 s goes on to the next
        // state.
        remaining = (t - 1.0) / rate;
        Enter(next);
    }
}

void Animator::OnEnable() {
    GetRuntime().Get<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // Find allows for a system that is not there, in which case there is no list to leave.
    if (auto* system = GetRuntime().Find<AnimationSystem>()) {
        system->Unregister(*this);
    }
}

} // namespace Engine

/*
 * Turns JSON text into controller data and checks that the data can be run. FromJson parses the
 * text, then Reader fills one struct per state and transition, checking types as it goes and
 * building a path for the error message. Validate comes last because it needs the whole set of
 * states to check the names that refer to them. It reads only the data itself, so controllers
 * built in code pass through the same checks when they are compiled.
 */
#include "engine/animation/AnimatorControllerData.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {
namespace {

using Json = nlohmann::json;

// The finite test comes on top of the comparison because infinity is also above zero.
bool PositiveFinite(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// Typed reads with the path in the error, so a bad authoring line is easy to find.
struct Reader {
    std::string error;

    // The first error stays and later ones are dropped. The result is false in either case, so a
    // reader can return the call directly.
    bool Fail(const std::string& path, const char* expected) {
        if (error.empty()) {
            error = path + ": expected " + expected;
        }
        return false;
    }
    // A missing key counts as success and leaves `out` alone, so the default in the struct stands:
    // a state without a length keeps 1 second. Only a key of the wrong type fails. Text and Flag
    // work the same way.
    bool Number(const Json& obj, const char* key, float& out, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return true;
        }
        if (!it->is_number()) {
            return Fail(path + "." + key, "a number");
        }
        out = it->get<float>();
        return true;
    }
    bool Text(const Json& obj, const char* key, std::string& out, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return true;
        }
        if (!it->is_string()) {
            return Fail(path + "." + key, "a string");
        }
        out = it->get<std::string>();
        return true;
    }
    bool Flag(const Json& obj, const char* key, bool& out, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return true;
        }
        if (!it->is_boolean()) {
            return Fail(path + "." + key, "true or false");
        }
        out = it->get<bool>();
        return true;
    }
    // Unlike the single values, the object itself is required, because a blend needs both its
    // ends. Its fields stay optional.
    bool Motion(const Json& obj, const char* key, AnimatorMotionData& out, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_object()) {
            return Fail(path + "." + key, "an object");
        }
        std::string here = path + "." + key;
        return Text(*it, "clip", out.clip, here) && Number(*it, "length", out.length, here) &&
               Number(*it, "threshold", out.threshold, here);
    }
    bool State(const Json& obj, AnimatorStateData& out, const std::string& path) {
        if (!obj.is_object()) {
            return Fail(path, "an object");
        }
        // The chain stops at the first failed read, so the fields after it keep their defaults;
        // the caller drops the state on false.
        if (!(Text(obj, "name", out.name, path) && Text(obj, "clip", out.clip, path) &&
              Number(obj, "length", out.length, path) && Flag(obj, "loop", out.loop, path) &&
              Number(obj, "speed", out.speed, path) && Text(obj, "next", out.next, path))) {
            return false;
        }
        auto blend = obj.find("blend");
        if (blend == obj.end()) {
            return true;
        }
        std::string here = path + ".blend";
        if (!blend->is_object()) {
            return Fail(here, "an object");
        }
        if (!Text(*blend, "parameter", out.blendParameter, here)) {
            return false;
        }
        // An empty parameter would make IsBlend false, and the state would run as a plain one with
        // its blend ignored.
        if (out.blendParameter.empty()) {
            return Fail(here + ".parameter", "the name of a float parameter");
        }
        return Motion(*blend, "from", out.blendFrom, here) && Motion(*blend, "to", out.blendTo, here);
    }
    bool Transition(const Json& obj, AnimatorTransitionData& out, const std::string& path) {
        if (!obj.is_object()) {
            return Fail(path, "an object");
        }
        return Text(obj, "from", out.from, path) && Text(obj, "trigger", out.trigger, path) &&
               Text(obj, "to", out.to, path) &&
               Flag(obj, "canTransitionToSelf", out.canTransitionToSelf, path);
    }
};

} // namespace

// Compile looks up state names with at(), which throws for an unknown one, and relies on these
// checks having run first. A new field that names a state needs its check here too.
std::optional<std::string> AnimatorControllerData::Validate() const {
    if (states.empty()) {
        return "a controller needs at least one state";
    }
    std::set<std::string> names;
    for (const AnimatorStateData& s : states) {
        if (s.name.empty()) {
            return "a state has no name";
        }
        if (s.name == kAnyState) {
            return "'*' is reserved for any-state transitions";
        }
        if (!names.insert(s.name).second) {
            return "state '" + s.name + "' is defined twice";
        }
        // Zero is allowed and gives a state that stands still.
        if (!std::isfinite(s.speed) || s.speed < 0.0f) {
            return "state '" + s.name + "' has a speed that is negative or not a number";
        }
        if (s.IsBlend()) {
            if (!PositiveFinite(s.blendFrom.length) || !PositiveFinite(s.blendTo.length)) {
                return "blend state '" + s.name + "' needs positive motion lengths";
            }
            // BlendWeight divides by the difference of the two thresholds, so equal ones cannot be
            // used. Either may be the larger.
            if (!std::isfinite(s.blendFrom.threshold) || !std::isfinite(s.blendTo.threshold) ||
                s.blendFrom.threshold == s.blendTo.threshold) {
                return "blend state '" + s.name + "' needs two different thresholds";
            }
        } else if (!PositiveFinite(s.length)) {
            return "state '" + s.name + "' needs a positive length in seconds";
        }
    }
    // A second pass, once all names are known, lets a state end into one defined after it.
    for (const AnimatorStateData& s : states) {
        if (!s.next.empty() && !names.count(s.next)) {
            return "state '" + s.name + "' ends into unknown state '" + s.next + "'";
        }
    }
    if (!defaultState.empty() && !names.count(defaultState)) {
        return "default state '" + defaultState + "' is not a state";
    }
    for (const AnimatorTransitionData& t : transitions) {
        if (t.trigger.empty()) {
            return "a transition to '" + t.to + "' has no trigger";
        }
        if (t.from != kAnyState && !names.count(t.from)) {
            return "transition on '" + t.trigger + "' leaves unknown state '" + t.from + "'";
        }
        if (!names.count(t.to)) {
            return "transition on '" + t.trigger + "' goes to unknown state '" + t.to + "'";
        }
    }
    for (const auto& [name, value] : floats) {
        if (!std::isfinite(value)) {
            return "float '" + name + "' starts at a value that is not a number";
        }
    }
    return std::nullopt;
}

std::optional<AnimatorControllerData> AnimatorControllerData::FromJson(std::string_view text,
                                                                       std::string* error) {
    // Gives each failure a single return statement: stores the reason if the caller asked for it
    // and hands back an empty result. On success `error` is not written.
    auto report = [&](std::string why) -> std::optional<AnimatorControllerData> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    // The last two arguments turn exceptions off and let comments through, so bad text comes back
    // as a discarded value instead of a throw.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (root.is_discarded()) {
        return report("not valid JSON");
    }
    if (!root.is_object()) {
        return report("expected an object at the top");
    }
    AnimatorControllerData data;
    Reader read;
    if (!read.Text(root, "defaultState", data.defaultState, "controller")) {
        return report(read.error);
    }
    if (auto floats = root.find("floats"); floats != root.end()) {
        if (!floats->is_object()) {
            return report("controller.floats: expected an object of name: number");
        }
        for (auto it = floats->begin(); it != floats->end(); ++it) {
            if (!it->is_number()) {
                return report("controller.floats." + it.key() + ": expected a number");
            }
            data.floats[it.key()] = it->get<float>();
        }
    }
    auto states = root.find("states");
    // An empty array passes here and is refused by Validate.
    if (states == root.end() || !states->is_array()) {
        return report("controller.states: expected an array");
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        AnimatorStateData s;
        // The index goes into the path: text given as the length of the second state reports
        // "controller.states[1].length: expected a number".
        if (!read.State((*states)[i], s, "controller.states[" + std::to_string(i) + "]")) {
            return report(read.error);
        }
        data.states.push_back(std::move(s));
    }
    if (auto transitions = root.find("transitions"); transitions != root.end()) {
        if (!transitions->is_array()) {
            return report("controller.transitions: expected an array");
        }
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            AnimatorTransitionData t;
            if (!read.Transition((*transitions)[i], t, "controller.transitions[" + std::to_string(i) + "]")) {
                return report(read.error);
            }
            data.transitions.push_back(std::move(t));
        }
    }
    if (auto problem = data.Validate()) {
        return report(*problem);
    }
    return data;
}

} // namespace Engine

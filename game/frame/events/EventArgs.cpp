/*
 * Turns event records into short lines of field=value text for the event trace. Records that point
 * to match types use a function pointer set from outside, since those types are merely declared
 * here.
 */
#include "game/frame/events/EventArgs.hpp"

#include <cstdio>

namespace Vond::Managers::Events {
namespace {
std::string Float(float v) {
    char buf[32];
    // Three decimals, so 1.5 gives 1.500. A number too long for the buffer is cut off, not written
    // past its end.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}
const char* Bool(bool b) {
    return b ? "true" : "false";
}
} // namespace

std::string IntArgs::Describe() const {
    return "value=" + std::to_string(Value);
}
std::string BoolArgs::Describe() const {
    return std::string("value=") + Bool(Value);
}
std::string StringArgs::Describe() const {
    return "value=" + Value;
}

std::string CurrencyArgs::Describe() const {
    return "currencyId=" + std::to_string(CurrencyId) + " changeAmount=" + std::to_string(ChangeAmount) +
           " addIncrementally=" + Bool(AddIncrementally);
}

std::string LevelLoadedArgs::Describe() const {
    return "tutorialLevelCount=" + std::to_string(TutorialLevelCount) +
           " totalLevelCount=" + std::to_string(TotalLevelCount) + " shuffle=" + Bool(Shuffle) +
           " sceneMode=" + Bool(SceneMode) +
           " useManagerSceneLightSettings=" + Bool(UseManagerSceneLightSettings);
}

std::string Vector3Args::Describe() const {
    return "x=" + Float(X) + " y=" + Float(Y) + " z=" + Float(Z);
}

std::string CharacterArgs::Describe() const {
    // Tested first, so the describer is not called with null.
    if (!Value) {
        return "value=none";
    }
    return "value=" + (describeValue ? describeValue(Value) : std::string("character"));
}

std::string BallContactArgs::Describe() const {
    if (!Value) {
        return "value=none";
    }
    // This describer supplies the whole text, field name included, while the one in CharacterArgs
    // gives just the part after "value=".
    return describeValue ? describeValue(Value) : std::string("value=contact");
}

} // namespace Vond::Managers::Events

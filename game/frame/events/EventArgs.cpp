#include "game/frame/events/EventArgs.hpp"

#include <cstdio>

namespace Vond::Managers::Events {
namespace {
std::string Float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}
const char* Bool(bool b) {
    return b ? "true" : "false";
}
} // namespace

std::string IntArgs::Describe() const {
    return "value=" + std::to_string(value);
}
std::string BoolArgs::Describe() const {
    return std::string("value=") + Bool(value);
}
std::string StringArgs::Describe() const {
    return "value=" + value;
}

std::string CurrencyArgs::Describe() const {
    return "currencyId=" + std::to_string(currencyId) + " changeAmount=" + std::to_string(changeAmount) +
           " addIncrementally=" + Bool(addIncrementally);
}

std::string LevelLoadedArgs::Describe() const {
    return "tutorialLevelCount=" + std::to_string(tutorialLevelCount) +
           " totalLevelCount=" + std::to_string(totalLevelCount) + " shuffle=" + Bool(shuffle) +
           " sceneMode=" + Bool(sceneMode) +
           " useManagerSceneLightSettings=" + Bool(useManagerSceneLightSettings);
}

std::string Vector3Args::Describe() const {
    return "x=" + Float(x) + " y=" + Float(y) + " z=" + Float(z);
}

std::string CharacterArgs::Describe() const {
    if (!value) {
        return "value=none";
    }
    return "value=" + (describeValue ? describeValue(value) : std::string("character"));
}

std::string BallContactArgs::Describe() const {
    if (!value) {
        return "value=none";
    }
    return describeValue ? describeValue(value) : std::string("value=contact");
}

} // namespace Vond::Managers::Events

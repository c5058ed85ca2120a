#pragma once
// Turns a haptic kind into one short vibration through the engine's haptics,
// at most one per 0.1 s of game time and only while the player has vibration
// on. Reached as HapticController::Instance().

#include "engine/haptics/HapticPulse.hpp"
#include "engine/timer/Subscription.hpp"
#include "game/frame/audio/HapticTypes.hpp"
#include "game/frame/hub/SceneSingleton.hpp"

#include <optional>

namespace Vond::Utility {

class HapticController : public SceneSingleton<HapticController> {
public:
    static constexpr const char* kTypeName = "Vond::Utility::HapticController";
    static constexpr float kCooldownSeconds = 0.1f; // game time between two vibrations

    // Dropped while vibration is off or within the cool-down of the last one.
    void Vibrate(HapticTypes hapticType);
    bool CanVibrate() const { return vibrate; }

    // What a device with proper haptics plays for a kind; none for None.
    static std::optional<Engine::HapticPulse> PulseFor(HapticTypes hapticType);
    // What a device without them plays instead, for every kind but None.
    static Engine::HapticPulse PlainPulse();

    void OnDisable() override;

private:
    bool vibrate = true;
    Engine::Subscription cooldown;
};

} // namespace Vond::Utility

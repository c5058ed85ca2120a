#include "game/frame/audio/HapticController.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/timer/Timers.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

namespace Vond::Utility {

std::optional<Engine::HapticPulse> HapticController::PulseFor(HapticTypes hapticType) {
    // Impacts ride the heavy motor as they get heavier; notifications are
    // longer, so a success, a warning and a failure can be told apart.
    switch (hapticType) {
    case HapticTypes::Selection:
        return Engine::HapticPulse{0.0f, 0.30f, 0.015f};
    case HapticTypes::Success:
        return Engine::HapticPulse{0.30f, 0.60f, 0.08f};
    case HapticTypes::Warning:
        return Engine::HapticPulse{0.50f, 0.50f, 0.12f};
    case HapticTypes::Failure:
        return Engine::HapticPulse{0.80f, 0.40f, 0.20f};
    case HapticTypes::LightImpact:
        return Engine::HapticPulse{0.10f, 0.40f, 0.02f};
    case HapticTypes::MediumImpact:
        return Engine::HapticPulse{0.40f, 0.60f, 0.03f};
    case HapticTypes::HeavyImpact:
        return Engine::HapticPulse{0.90f, 0.50f, 0.04f};
    case HapticTypes::RigidImpact:
        return Engine::HapticPulse{0.20f, 1.00f, 0.02f};
    case HapticTypes::SoftImpact:
        return Engine::HapticPulse{0.60f, 0.10f, 0.05f};
    case HapticTypes::None:
        break;
    }
    return std::nullopt;
}

Engine::HapticPulse HapticController::PlainPulse() {
    return Engine::HapticPulse::Plain(0.7f, 0.08f);
}

void HapticController::Vibrate(HapticTypes hapticType) {
    // Looked up, not created: a match tested without the hub still vibrates.
    const auto* hub = GetRuntime().FindFirst<Vond::Managers::MainManager>(true);
    const auto* settings = hub ? hub->GetSettingsManager() : nullptr;
    if (settings && !settings->VibOn()) {
        return;
    }
    if (!vibrate) {
        return;
    }
    std::optional<Engine::HapticPulse> pulse = PulseFor(hapticType);
    if (!pulse) {
        return; // nothing to feel, and nothing to hold back the next kind
    }
    auto& haptics = GetRuntime().Get<Engine::Haptics>();
    haptics.Vibrate(haptics.IsSupported() ? *pulse : PlainPulse());
    vibrate = false;
    cooldown =
        GetRuntime().Get<Engine::Timers>().After(kCooldownSeconds, [this] { vibrate = true; }).EndWith(*this);
}

void HapticController::OnDisable() {
    // The cool-down timer ends with the controller; it must not leave it mute.
    cooldown.Cancel();
    vibrate = true;
}

} // namespace Vond::Utility

/*
 * Sends vibration requests through the controller of a booted hub and checks what reaches the
 * haptics device: the pulse chosen for each kind, the cool-down between pulses, and the player's
 * switch. One test installs a backend that records pulses; the other leaves the device unsupported
 * and reads the request list instead. The last test needs no hub and checks how names in data map
 * to kinds.
 */
#include "../HubFixture.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/frame/audio/HapticController.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

#include <vector>

using Vond::Utility::HapticController;
using Vond::Utility::HapticTypes;

namespace {
// Compares floats exactly, which is right here because the pulses are expected to be passed on
// unchanged and not calculated again.
bool Same(const Engine::HapticPulse& a, const Engine::HapticPulse& b) {
    return a.lowFrequency == b.lowFrequency && a.highFrequency == b.highFrequency && a.seconds == b.seconds;
}
} // namespace

TEST_F(HubFixture, HapticControllerPlaysOneVibrationPerCooldown) {
    Boot();
    auto& haptics = runtime.Get<Engine::Haptics>();
    std::vector<Engine::HapticPulse> felt;
    haptics.SetBackend([&](const Engine::HapticPulse& p) { felt.push_back(p); }, true);
    HapticController* controller = HapticController::Instance();

    controller->Vibrate(HapticTypes::SoftImpact);
    runtime.Step(0.05);
    controller->Vibrate(HapticTypes::HeavyImpact); // 0.05 s later: dropped
    ASSERT_EQ(felt.size(), 1u);
    EXPECT_TRUE(Same(felt[0], *HapticController::PulseFor(HapticTypes::SoftImpact)));
    // Now 0.11 s after the first pulse but only 0.06 s after the dropped one. The cool-down runs
    // from the last pulse played, so a refused request must not extend it.
    runtime.Step(0.06);
    controller->Vibrate(HapticTypes::HeavyImpact);
    ASSERT_EQ(felt.size(), 2u);
    EXPECT_TRUE(Same(felt[1], *HapticController::PulseFor(HapticTypes::HeavyImpact)));
    EXPECT_EQ(haptics.RequestCount(), 2u);

    // The cool-down counts game time: a pause holds it.
    runtime.GetTime().SetTimeScale(0.0f);
    runtime.Step(0.5);
    // Half a second of frames passed, but with the time scale at 0 no game time did, so this one
    // is still too early.
    controller->Vibrate(HapticTypes::LightImpact);
    EXPECT_EQ(felt.size(), 2u);
}

TEST_F(HubFixture, HapticControllerFallsBackToPlainVibrationAndObeysTheSwitch) {
    Boot();
    auto& haptics = runtime.Get<Engine::Haptics>();
    ASSERT_FALSE(haptics.IsSupported()) << "headless has no haptic device";
    HapticController* controller = HapticController::Instance();

    controller->Vibrate(HapticTypes::None);
    EXPECT_EQ(haptics.RequestCount(), 0u);
    EXPECT_TRUE(controller->CanVibrate()) << "nothing felt, nothing held back";
    controller->Vibrate(HapticTypes::Success);
    ASSERT_EQ(haptics.RequestCount(), 1u);
    EXPECT_TRUE(Same(haptics.Requests().back().pulse, HapticController::PlainPulse()));

    Hub().GetSettingsManager()->ChangeVib(false);
    // Lets the cool-down of the last pulse run out, so only the switch can be what stops the next
    // request.
    runtime.Step(0.2);
    controller->Vibrate(HapticTypes::Success);
    EXPECT_EQ(haptics.RequestCount(), 1u);
    EXPECT_TRUE(controller->CanVibrate());

    Hub().GetSettingsManager()->ChangeVib(true);
    // No time is stepped after the refused request; it works at once because a refusal starts no
    // cool-down.
    controller->Vibrate(HapticTypes::Success);
    EXPECT_EQ(haptics.RequestCount(), 2u);
    // Disabled mid cool-down, it must come back able to vibrate.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_TRUE(controller->CanVibrate());
}

TEST(HapticTypes, NamesInMatchDataParseToTheirKinds) {
    const std::pair<const char*, HapticTypes> names[] = {
        {"Selection", HapticTypes::Selection},     {"Success", HapticTypes::Success},
        {"Warning", HapticTypes::Warning},         {"Failure", HapticTypes::Failure},
        {"LightImpact", HapticTypes::LightImpact}, {"MediumImpact", HapticTypes::MediumImpact},
        {"HeavyImpact", HapticTypes::HeavyImpact}, {"RigidImpact", HapticTypes::RigidImpact},
        {"SoftImpact", HapticTypes::SoftImpact},   {"None", HapticTypes::None},
    };
    for (const auto& [name, kind] : names) {
        EXPECT_EQ(Vond::Utility::ParseHapticType(name), kind) << name;
        // None is a valid name with a kind of its own but has no pulse, unlike an unknown name,
        // which gives no kind at all.
        EXPECT_EQ(HapticController::PulseFor(kind).has_value(), kind != HapticTypes::None) << name;
    }
    // Names are matched with their exact case.
    EXPECT_EQ(Vond::Utility::ParseHapticType("softimpact"), std::nullopt);
    EXPECT_EQ(Vond::Utility::ParseHapticType(""), std::nullopt);
}

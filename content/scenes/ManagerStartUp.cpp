/*
 * Supplies the hub's start-up with the limits its saved values must keep to, and finds or starts
 * the managers above the frame. The steps hold no state of their own and work through the hub
 * passed in: FindMenus sets the hub's menu reference, which StartMenus then reads, so finding has
 * to come before starting. A start step whose manager is not there does nothing, so it can be
 * called on a hub without one.
 */
#include "content/scenes/ManagerStartUp.hpp"

#include "engine/core/Runtime.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/ads/SDKManager.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/upgrades/UpgradeData.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/league/LeagueManager.hpp"
#include "game/match/camera/CameraModeSetting.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/teams/PlayerGroupData.hpp"
#include "game/menus/MenuManager.hpp"

#include <cstdint>
#include <limits>

namespace Vond::Content {

using Vond::Managers::MainManager;

Vond::Managers::SavedValueCheck::Rules ManagerStartUp::SavedValueRules() const {
    namespace CameraModeSetting = Vond::Dunewave::CameraModeSetting;
    using Vond::Dunewave::PlayerGroupData;
    namespace SavedKeys = Vond::Managers::SavedKeys;
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    // Each row gives a key, its lowest and highest allowed value and the default. Bounds are
    // inclusive: modes are numbered from 0, so with three of them the highest would be 3 - 1 = 2.
    Vond::Managers::SavedValueCheck::Rules rules{
        {
            {SavedKeys::kCameraMode, 0, CameraModeSetting::kModeCount - 1, 0},
            // Tiers past the last one are read as the last, so only negatives are wrong.
            {SavedKeys::kTournamentTier, 0, kLargest, 0},
            {SavedKeys::kTournamentLevel, 0, kLargest, 0},
            {SavedKeys::kTournamentStart, 0, 1, 0},
            // Only the buy button raises a level, and it stops at the last one.
            {SavedKeys::kSpeedUpgrade, 0, Vond::Customisation::UpgradeData::kMaxStoredLevel, 0},
            {SavedKeys::kPowerUpgrade, 0, Vond::Customisation::UpgradeData::kMaxStoredLevel, 0},
            {SavedKeys::kAccuracyUpgrade, 0, Vond::Customisation::UpgradeData::kMaxStoredLevel, 0},
        },
        {
            {SavedKeys::kPartnerDunkHeightDifficulty, 0.0f, 1.0f,
             PlayerGroupData::kSavedPartnerDunkHeightDefault},
            {SavedKeys::kPartnerDunkPassPercent, 0.0f, 100.0f, PlayerGroupData::kSavedPartnerDunkPassDefault},
        },
    };
    // The outfit choices and the colours won from the draw.
    const auto outfits = Vond::Customisation::Catalogue::Shared().SavedValueRules();
    // Only the whole-number list is joined here; a decimal rule added to the catalogue would need
    // an insert of its own.
    rules.ints.insert(rules.ints.end(), outfits.ints.begin(), outfits.ints.end());
    return rules;
}

// Whatever FindFirst returns replaces the reference the hub held before, so a second call searches
// afresh.
void ManagerStartUp::FindMenus(MainManager& hub) {
    hub.menuManager.Reset(hub.GetRuntime().FindFirst<Vond::Managers::Menu::MenuManager>());
}

void ManagerStartUp::StartMenus(MainManager& hub) {
    if (auto* menus = hub.menuManager.Get()) {
        menus->Initialize();
    }
}

void ManagerStartUp::StartSdk(MainManager& hub) {
    if (auto* sdk = hub.sdkManager.Get()) {
        sdk->Initialize();
    }
}

void ManagerStartUp::StartLeague(MainManager& hub) {
    if (auto* league = hub.leagueManager.Get()) {
        league->Initialize();
    }
}

void ManagerStartUp::StartGameStart(MainManager& hub) {
    if (auto* start = hub.gameStartController.Get()) {
        start->Initialize();
    }
}

void ManagerStartUp::StartInterstitials(MainManager& hub) {
    // The first scheduler in the loaded scenes, not necessarily the hub's own reference.
    if (auto* interstitial = hub.GetRuntime().FindFirst<Vond::Ads::InterstitialSdkManager>()) {
        interstitial->Initialized();
    }
}

} // namespace Vond::Content

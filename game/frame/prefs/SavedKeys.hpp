#pragma once
// The names of the saved settings, each written once. The texts are the save's
// own: a save written by any earlier build is read under them, so they never
// change (misspellings included).

#include <string>

namespace Vond::Managers::SavedKeys {

inline constexpr const char* kLevel = "Level";         // int, wins counted so far (the level counter)
inline constexpr const char* kLevelList = "LevelList"; // text, the play order as JSON
inline constexpr const char* kTournamentTier = "TournamentLig"; // int, the enemy difficulty tier, 0 = easiest
inline constexpr const char* kTournamentLevel =
    "TournamentLevel"; // int, the ladder level the player plays next, 0 to 3; 4 or more once the final is won
inline constexpr const char* kTournamentStart = "TournamentStart"; // bool, 1 while a ladder is in play
// A ladder slot's key, e.g. "downLevel0_1" (the player's first opponent), text: the country in it. Its
// key + "RedLine" is an int, 1 once that country has lost. Each country's name is a key too, int: its
// place in the country list.
inline std::string TournamentSlotKey(bool upperHalf, int level, int slot) {
    return std::string(upperHalf ? "upLevel" : "downLevel") + std::to_string(level) + "_" +
           std::to_string(slot);
}
inline constexpr const char* kTournamentRedLineSuffix = "RedLine";
inline constexpr const char* kLeagueOrders = "LeagueOrders"; // text, the league's standings
inline constexpr const char* kCameraMode = "CameraMode";     // int, 0 to 5, the match camera mode
inline constexpr const char* kSoundFx = "SoundFxState";      // bool, sound effects on
inline constexpr const char* kMusic = "MusicState";          // bool, music on
inline constexpr const char* kVibration = "VibrationState";  // bool, vibration on
inline constexpr const char* kFirstLevel =
    "isFirstLevel"; // bool, 1 once the first level load has passed without an advert
inline constexpr const char* kAdsConsent =
    "AdsConsent"; // int, 1 adverts allowed, 0 refused, absent: not asked
inline constexpr const char* kGraphicsQuality = "GraphicsQuality"; // text, the chosen quality
// float 0 to 1, how high the partner's dunk set flies
inline constexpr const char* kPartnerDunkHeightDifficulty = "PlayerPartnerDunkHeightDifficulty";
// float 0 to 100, how often the partner sets for a dunk, per cent
inline constexpr const char* kPartnerDunkPassPercent = "PlayerPartnerDunkPassPercent";

// int, the level bought of each upgrade, 0 (shown as "Lv. 1") to 49 (shown as "MAX").
inline constexpr const char* kSpeedUpgrade = "UpgradeSpeed";
inline constexpr const char* kPowerUpgrade = "UpgradePower";
inline constexpr const char* kAccuracyUpgrade = "UpgradeAccuracy";

// int, the balance of currency `id` ("Currency0" is the coins).
inline std::string CurrencyKey(int id) {
    return "Currency" + std::to_string(id);
}

// int, 1 once clothes colour `index` has been won from the random colour draw.
inline std::string UnlockedColourKey(int index) {
    return "UnlockedClothesColour" + std::to_string(index);
}

} // namespace Vond::Managers::SavedKeys

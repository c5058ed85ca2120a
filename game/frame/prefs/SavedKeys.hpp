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
    "TournamentLevel"; // int, the tournament screen's level (kept for its ladder)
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

// int, the balance of currency `id` ("Currency0" is the coins).
inline std::string CurrencyKey(int id) {
    return "Currency" + std::to_string(id);
}

// int, 1 once clothes colour `index` has been won from the random colour draw.
inline std::string UnlockedColourKey(int index) {
    return "UnlockedClothesColour" + std::to_string(index);
}

} // namespace Vond::Managers::SavedKeys

#pragma once
// Every event of the game's bus. The numbers are stored in data (scene objects
// and data assets pick an event by number), so they never change.

#include <cstdint>

namespace Vond {

enum class EventTypes : std::int32_t {
    LevelStart = 0,
    LevelFail = 1,
    LevelSuccess = 2,
    LevelFinish = 3,
    LevelRestart = 4,
    LoadSceneStart = 5,
    LoadSceneFinish = 6,
    ProgressChange = 7,
    VibrationChange = 8,
    CurrencyEarned = 9,
    CurrencySpent = 10,
    BoughtItem = 11,
    SelectedItem = 12,
    LevelLoaded = 13,
    OnStationary = 14,
    OnHoldStart = 15,
    OnHoldFinish = 16,
    OnPause = 17,
    OnResume = 18,
    OnRestartClick = 19,
    OnPlayerMatchFinished = 20,
    PlayerGoingToUseService = 21,
    PlayerShotService = 22,
    PlayerServicesBallContact = 23,
    EnemyServicesBallContact = 24,
    PlayerBallContact = 25,
    EnemyBallContact = 26,
    PlayerShotToEnemyArea = 27,
    EnemyShotToPlayerArea = 28,
    CharacterBallContact = 29,
    PlayerGroupJumpForDunk = 30,
    PlayerControlActiveChange = 31,
    ScoreCheck = 32,
    PlayerDunk = 33,
    PlayerPartnerDunk = 34,
    PlayerPartnerBallContact = 35,
    PlayerGroupBallContact = 36,
    EnemyScore = 37,
    PlayerScore = 38,
    CharacterIndicatorOpen = 39,
    CharacterIndicatorClose = 40,
    PlayerGoingToUseServiceReached = 41,
    PlayerServicesStart = 42,
    BannerOpen = 43,
    ShowRewardedVideo = 44,
    ShowInterstitial = 45,
    GameCam1 = 46,
    GameCam2 = 47,
    GameCam3 = 48,
    InterstitialOpen = 49,
    TrajectoryDrawing = 50,
    DunkJump = 51,
    DunkStart = 52,
    DunkStop = 53,
    DunkDrawing = 54,
    DunkDrawEnd = 55,
    ADSOpen = 56,
    ADSClose = 57,
    CurrencyUpdate = 58,
};

inline constexpr int kEventTypeCount = 59;

// The enumerator's name, for traces and logs ("?" for a number outside the table).
const char* EventTypeName(EventTypes type);

} // namespace Vond

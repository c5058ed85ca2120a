#pragma once
// Analytics hook points; this game sends nothing anywhere, so each hook is empty.

#include "game/frame/hub/SceneSingleton.hpp"

namespace Vond::Managers {

class SDKManager : public Vond::Utility::SceneSingleton<SDKManager> {
public:
    static constexpr const char* kTypeName = "SDKManager";
    void Initialize();

    void LogLevelStartEvent() {}
    void LogLevelFailEvent() {}
    void LogLevelCompleteEvent() {}
    void PlayerBallContact() {}
    void PlayerDunk() {}
    void PlayerPartnerDunk() {}
    void PlayerPartnerBallContact() {}
    void EnemyScore() {}
    void PlayerScore() {}
    void InterstitialOpen() {}

private:
    bool initialized = false;
};

} // namespace Vond::Managers

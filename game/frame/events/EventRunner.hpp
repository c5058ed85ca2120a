#pragma once
// A static front for the raises several subsystems share, so publishers need
// not build records themselves. Acts on the hub's bus.

#include "game/frame/events/EventArgs.hpp"

namespace Vond::Managers::Events {

class EventRunner {
public:
    static void LevelStart();
    static void LevelFail();
    static void LevelSuccess();
    static void LevelRestart();
    static void LevelFinish();
    static void ChangeVibMode(bool vibModeOn);
    static void EarnCurrency(int currencyId, int amount, bool addIncrementally);
    // False, and nothing raised, when the amount held is below `amount`.
    static bool SpendCurrency(int currencyId, int amount, bool incremental);
    static void LoadSceneStart(bool levelFinish = false);
    static void LoadSceneFinish();
    static void Stationary(const Vector3Args* args);
    static void HoldStart(const Vector3Args* args);
    static void HoldFinish(const Vector3Args* args);
    static void SelectedItem();
};

} // namespace Vond::Managers::Events

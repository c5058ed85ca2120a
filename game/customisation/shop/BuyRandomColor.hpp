#pragma once
// The random colour draw: pays a fixed price, runs a highlight round the
// still-locked colours' covers (two laps, then a slowing partial lap) and
// unlocks the one it stops on.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"

#include <vector>

namespace Vond::Customisation {

class BuyColorList;

class BuyRandomColor : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Object>> allColors;
    std::vector<Engine::Ref<Engine::Object>> spinColorsList;
    Engine::Ref<Engine::Object> locks;
    float spinTime = 0.1f;          // seconds each cover is highlighted in a full lap
    float lastSpinTimeDelay = 0.0f; // extra seconds per cover in the last lap, growing
    BuyColorList* buyColor = nullptr;
    int price = 200;
    int spinAmount = 2; // full laps before the last one

    static constexpr float kGrow = 0.3f;
    static constexpr float kWinnerGrow = 0.5f;
    static constexpr float kSlowDownStep = 0.15f;

    void Start() override { OpenLocks(); }
    void OpenLocks();
    void GetColorsInList();
    void GetLocksInScriptable();
    void GetSpinColors();
    // Starts a paid draw. It does nothing, and charges nothing, while a draw runs or when
    // no colour is left locked.
    bool SpinButton();
    bool IsSpinning() const { return spin.IsRunning(); }
    Engine::Routine Spin(int laps, std::vector<Engine::Ref<Engine::Object>>& colors);

private:
    Engine::RoutineHandle spin;
};

} // namespace Vond::Customisation

#pragma once
// One currency's counter on the match panel: icon, amount and sign. Changes
// punch the counter; SetCurrencyIncremental counts up (or down) to the new
// amount over about half a second. Flying drop icons aim at
// flyCurrencyTargetTransform.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Vond::Managers::Menu {

class CurrencyUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> CurrencyAmountText;
    Engine::Ref<Engine::Ui::Image> CurrencyImage;
    Engine::Ref<Engine::Object> FlyCurrencyTargetTransform;
    float punch = 0.2f;         // scale added at the punch's peak, all axes
    float PunchDuration = 0.5f; // seconds
    int Vibrato = 6;            // swings per second of the punch
    Engine::Ref<Engine::Object> PunchAnimationParent;
    std::string CurrencySign;
    int CurrencyAmount = 0; // the amount shown
    Engine::RoutineHandle IncrementRoutine;
    Engine::Tween PunchTween;

    void Initialize(const std::string& currencyIcon, const std::string& sign, int amount);
    // Shows `nextAmount` at once, ending a running count-up; punches when it changes the number.
    void SetCurrency(int nextAmount);
    // Punches and counts from the amount shown to `nextAmount`, replacing a running count-up.
    void SetCurrencyIncremental(int nextAmount);

    static constexpr float kCountUpRate = 2.0f; // count-up progress per second of game time

private:
    Engine::Routine CountUp(int nextAmount);
    void Show(int amount);
    void Punch();
};

} // namespace Vond::Managers::Menu

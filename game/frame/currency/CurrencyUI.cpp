/*
 * Shows an amount with its sign, either at once or through a count-up routine that advances once a
 * frame. The routine reads its starting point back from CurrencyAmount, which Show updates, so
 * both setters stop a running count before they go on.
 */
#include "game/frame/currency/CurrencyUI.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <string>

namespace Vond::Managers::Menu {

void CurrencyUI::Initialize(const std::string& currencyIcon, const std::string& sign, int amount) {
    if (auto* image = CurrencyImage.Get()) {
        image->sprite = currencyIcon;
    }
    CurrencySign = sign;
    SetCurrency(amount);
}

void CurrencyUI::SetCurrency(int nextAmount) {
    // A count-up left running would overwrite this amount with its own target.
    IncrementRoutine.Stop();
    if (nextAmount != CurrencyAmount) {
        Punch();
    }
    Show(nextAmount);
}

void CurrencyUI::SetCurrencyIncremental(int nextAmount) {
    IncrementRoutine.Stop();
    Punch();
    IncrementRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, CountUp(nextAmount));
}

Engine::Routine CurrencyUI::CountUp(int nextAmount) {
    double t = 0.0;
    while (t < 1.0) {
        // In double: the gap between two int amounts can exceed the int range.
        const double shown = CurrencyAmount;
        // Each step covers the fraction t of the gap still left, not of the whole way. From 0 to
        // 100 with t rising by 0.2 a frame, the label shows 0, 20, 52, 80 and 96, and the loop
        // ends before 100.
        Show(static_cast<int>(shown + std::clamp(t, 0.0, 1.0) * (static_cast<double>(nextAmount) - shown)));
        t += kCountUpRate * GetRuntime().GetTime().DeltaTime();
        co_await Engine::NextFrame();
    }
    if (nextAmount != CurrencyAmount) {
        Punch();
    }
    // The loop stops short of t = 1, so the exact target is set here.
    Show(nextAmount);
}

void CurrencyUI::Show(int amount) {
    CurrencyAmount = amount;
    if (auto* text = CurrencyAmountText.Get()) {
        text->text = std::to_string(amount) + CurrencySign;
    }
}

void CurrencyUI::Punch() {
    Engine::Object* target = PunchAnimationParent.Get();
    if (!target) {
        return;
    }
    // The running punch is ended first, so that two tweens do not drive the same scale.
    PunchTween.Complete();
    PunchTween = Engine::Tweens::PunchScale(*target, glm::vec3(punch), PunchDuration, Vibrato, 1.0f);
}

} // namespace Vond::Managers::Menu

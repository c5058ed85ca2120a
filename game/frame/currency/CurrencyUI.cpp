#include "game/frame/currency/CurrencyUI.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <string>

namespace Vond::Managers::Menu {

void CurrencyUI::Initialize(const std::string& currencyIcon, const std::string& sign, int amount) {
    if (auto* image = currencyImage.Get()) {
        image->sprite = currencyIcon;
    }
    currencySign = sign;
    SetCurrency(amount);
}

void CurrencyUI::SetCurrency(int nextAmount) {
    // A count-up left running would overwrite this amount with its own target.
    incrementRoutine.Stop();
    if (nextAmount != currencyAmount) {
        Punch();
    }
    Show(nextAmount);
}

void CurrencyUI::SetCurrencyIncremental(int nextAmount) {
    incrementRoutine.Stop();
    Punch();
    incrementRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, CountUp(nextAmount));
}

Engine::Routine CurrencyUI::CountUp(int nextAmount) {
    double t = 0.0;
    while (t < 1.0) {
        // In double: the gap between two int amounts can exceed the int range.
        const double shown = currencyAmount;
        Show(static_cast<int>(shown + std::clamp(t, 0.0, 1.0) * (static_cast<double>(nextAmount) - shown)));
        t += kCountUpRate * GetRuntime().GetTime().DeltaTime();
        co_await Engine::NextFrame();
    }
    if (nextAmount != currencyAmount) {
        Punch();
    }
    Show(nextAmount);
}

void CurrencyUI::Show(int amount) {
    currencyAmount = amount;
    if (auto* text = currencyAmountText.Get()) {
        text->text = std::to_string(amount) + currencySign;
    }
}

void CurrencyUI::Punch() {
    Engine::Object* target = punchAnimationParent.Get();
    if (!target) {
        return;
    }
    punchTween.Complete();
    punchTween = Engine::Tweens::PunchScale(*target, glm::vec3(punch), punchDuration, vibrato, 1.0f);
}

} // namespace Vond::Managers::Menu

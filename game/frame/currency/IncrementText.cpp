#include "game/frame/currency/IncrementText.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

#include <string>

namespace Vond::Managers {

void IncrementText::SetValue(int from, int to) {
    IncrementTween.Kill();
    Show(from);
    // The tween runs a 0..1 progress and the number is worked out in double, so
    // large amounts land exactly on `to` instead of on the nearest float.
    const double start = from;
    const double span = static_cast<double>(to) - start;
    IncrementTween =
        Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, Duration,
                              [this, start, span](float t) {
                                  Show(static_cast<long long>(start + span * static_cast<double>(t)));
                              })
            .SetEase(Ease)
            .SetUpdate(Engine::TweenUpdate::Unscaled)
            .LinkTo(Owner())
            .OnComplete([this, to] { Show(to); });
}

void IncrementText::Show(long long value) {
    if (auto* text = MyText.Get()) {
        text->text = Before + std::to_string(value) + After;
    }
}

} // namespace Vond::Managers

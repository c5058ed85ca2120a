#pragma once
// A label that counts from one number to another, in real time so it also
// runs on panels shown while the game is paused: before + number + after.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Vond::Managers {

class IncrementText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Text> MyText;
    float Duration = 1.0f; // seconds of real time
    Engine::Ease Ease = Engine::Ease::OutQuad;
    std::string Before;
    std::string After;
    Engine::Tween IncrementTween;

    // Stops a running count where it is and counts from `from` to `to`; the
    // number shown is truncated towards zero and ends exactly at `to`.
    void SetValue(int from, int to);

private:
    void Show(long long value);
};

} // namespace Vond::Managers

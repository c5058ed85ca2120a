#pragma once
// The frame-time read-out: "<ms> ms (<fps> fps)" in dark blue near the top
// left, from the unscaled frame time smoothed over about ten frames. F3 shows
// and hides it; hidden, it only keeps the average.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Vond::DevTools {

class FPSDisplay : public Engine::Behaviour {
public:
    float deltaTime = 0.0f; // s, smoothed frame time
    bool Shown = false;

    // "20.0 ms (50 fps)" for 0.02 s.
    static std::string Readout(float deltaTime);

    void Update() override;
    void LateUpdate() override;
    Engine::Ui::Text* Label() const { return label.Get(); }

private:
    void EnsureLabel();
    Engine::Ref<Engine::Ui::Text> label;
};

} // namespace Vond::DevTools

#pragma once
// The 3D piece of a currency drop: it pops out at a world point, jumps to the
// sand, waits, then hands over to the drop manager to fly an icon or float a
// "+amount" text, which credits the currency. Lives on a pooled template.
//
// A drop belongs to one activation of its piece: deactivating the piece (the
// pool recalls it at a level restart or finish) ends the drop uncredited, and
// a new drop on the same piece voids the one before.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/timer/Subscription.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/currency/CurrencyDropElement.hpp"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Managers {

class CurrencyDropElementController : public Engine::Behaviour {
public:
    // One visual per CurrencyDropElement value, in value order.
    std::vector<Engine::Ref<Engine::Object>> DropElements;
    Engine::Tween ScaleTween;
    Engine::Tween JumpTween;

    // Positions in metres, times in seconds, jumpPower the arc's height in metres.
    // targetScale is handed to the floating text (the piece itself grows to 1).
    void GetCurrencyDropElement(CurrencyDropElement currencyDropElement, glm::vec3 startPosition,
                                float targetScale, int increasingAmount, float currencyEndDelay,
                                bool flyCurrency, int currencyElementId, float jumpPower, float jumpTime);

    // True from the start of a drop until it hands over (or is voided).
    bool IsDropping() const { return dropping; }

    void OnDisable() override;

private:
    void Landed(std::uint32_t drop, int increasingAmount, float currencyEndDelay, bool flyCurrency,
                int currencyElementId);
    void Finish(int increasingAmount, bool flyCurrency, int currencyElementId);

    Engine::Subscription endDelay;
    std::uint32_t dropSerial = 0;
    bool dropping = false;
};

} // namespace Vond::Managers

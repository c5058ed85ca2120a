#pragma once
// Currency drops: a 3D piece pops out at a world point and lands, then either
// an icon flies from it to the match panel's currency display or a "+amount"
// text grows there; the currency is credited (through the bus) when the icon
// arrives or the text has grown. Pieces, icons and texts come from the pools
// CurrencyDropElement, Currency and CurrencyText.
//
// Without a display for the currency (no match panel yet, an id the panel has
// no display for) or without pooled objects, the amount is credited at once:
// a missing effect never costs the player the reward. A drop whose objects are
// recalled by the pool before it credits is void.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/frame/currency/CurrencyDropElement.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Managers::Menu {
class CurrencyUI;
}

namespace Vond::Managers {

class CurrencyDropManager : public Engine::Behaviour {
public:
    // The match panel's display of each currency, indexed by currency id; set by
    // the panel that builds them.
    std::vector<Engine::Ref<Menu::CurrencyUI>> CurrencyDisplays;

    // Starts a drop: a piece from the pool at `startPosition` (metres), unrotated,
    // scale 0. Delays and jumpTime in seconds, jumpPower in metres. Amounts of 0
    // or less start nothing.
    void CurrencyDropElement(CurrencyDropElement currencyDropElement, glm::vec3 startPosition,
                             float targetScale, int increasingAmount, int currencyElementId, bool flyCurrency,
                             float currencyEndDelay, float jumpPower, float jumpTime);

    // The two endings of a drop; both credit `increasingAmount` of currency
    // `currencyElementId` once. Positions are world metres, projected through the
    // main camera; targetScale is the text's full size (local scale).
    void FlyCurrency(glm::vec3 flyPosition, int increasingAmount, int currencyElementId);
    void CurrencyText(glm::vec3 position, int increasingAmount, int currencyElementId, float targetScale);

    // The display for a currency id, or none.
    Menu::CurrencyUI* DisplayOf(int currencyElementId) const;

    static constexpr float kFlyDuration = 1.0f;        // seconds
    static constexpr float kTextGrowDuration = 0.5f;   // seconds
    static constexpr float kTextOvershoot = 5.0f;      // out-back overshoot of the grow
    static constexpr float kTextHoldDuration = 0.1f;   // seconds between credit and shrink
    static constexpr float kTextShrinkDuration = 0.3f; // seconds

private:
    static void Credit(int currencyElementId, int increasingAmount);
};

} // namespace Vond::Managers

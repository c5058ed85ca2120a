/*
 * Plays one currency drop on a pooled piece as a chain of callbacks. The start call resets the
 * piece and launches a grow and a jump; the end of the jump starts a wait, and the end of the wait
 * passes the amount on and switches the piece off. The drop serial and the dropping flag link the
 * steps, so that a landing from a replaced or disabled drop goes no further. Nothing is credited
 * before the wait has run out.
 */
#include "game/frame/currency/CurrencyDropElementController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/currency/CurrencyDropManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"

#include <glm/gtc/quaternion.hpp>

namespace Vond::Managers {

namespace {
constexpr float kPopDuration = 0.1f;   // seconds to grow from 0 to 1
constexpr int kMaxTurnDegrees = 170;   // random turn about y, whole degrees in [0, 170)
constexpr float kLandingSpread = 1.5f; // metres, each of x and z, either way
constexpr float kTextScale = 0.75f;    // the floating text's full scale
} // namespace

void CurrencyDropElementController::GetCurrencyDropElement(CurrencyDropElement currencyDropElement,
                                                           glm::vec3 startPosition, float /*targetScale*/,
                                                           int increasingAmount, float currencyEndDelay,
                                                           bool flyCurrency, int currencyElementId,
                                                           float jumpPower, float jumpTime) {
    // Completing the old tweens runs their callbacks; the new serial makes those void.
    const std::uint32_t drop = ++dropSerial;
    ScaleTween.Complete();
    JumpTween.Complete();
    // Finish makes no serial check of its own, so a wait left running would pay the old amount in
    // the middle of the new drop.
    endDelay.Cancel();
    dropping = true;

    const auto shown = static_cast<std::size_t>(currencyDropElement);
    // The piece's last use may have left another visual on, so all entries are set, not just the
    // chosen one. A value past the end of the list shows none.
    for (std::size_t i = 0; i < DropElements.size(); ++i) {
        if (Engine::Object* visual = DropElements[i].Get()) {
            visual->SetActive(i == shown);
        }
    }

    Engine::Object& piece = Owner();
    Engine::Random& random = GetRuntime().GetRandom();
    piece.SetLocalScale(glm::vec3(0.0f));
    piece.SetPosition(startPosition);
    const float turn = static_cast<float>(random.Range(0, kMaxTurnDegrees));
    piece.SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)));

    ScaleTween = Engine::Tweens::Scale(piece, 1.0f, kPopDuration).SetEase(Engine::Ease::OutSine);
    const float u1 = random.Range(-kLandingSpread, kLandingSpread);
    const float u2 = random.Range(-kLandingSpread, kLandingSpread);
    // A start at x = 4 lands between 2.5 and 5.5. The landing height is 0 whatever the height of
    // the start.
    const glm::vec3 landing(startPosition.x + u1, 0.0f, startPosition.z + u2);
    JumpTween =
        Engine::Tweens::Jump(piece, landing, jumpPower, 1, jumpTime)
            .OnComplete([this, drop, increasingAmount, currencyEndDelay, flyCurrency, currencyElementId] {
                Landed(drop, increasingAmount, currencyEndDelay, flyCurrency, currencyElementId);
            });
}

// Example: the first drop is in the air when a second starts. The serial goes from 1 to 2, the old
// jump completes with drop = 1, and the mismatch ends it here with no wait started.
void CurrencyDropElementController::Landed(std::uint32_t drop, int increasingAmount, float currencyEndDelay,
                                           bool flyCurrency, int currencyElementId) {
    if (drop != dropSerial || !dropping || !IsActiveAndEnabled()) {
        return;
    }
    endDelay = GetRuntime()
                   .Get<Engine::Timers>()
                   .After(currencyEndDelay,
                          [this, increasingAmount, flyCurrency, currencyElementId] {
                              Finish(increasingAmount, flyCurrency, currencyElementId);
                          })
                   .EndWith(*this);
}

void CurrencyDropElementController::Finish(int increasingAmount, bool flyCurrency, int currencyElementId) {
    dropping = false;
    const glm::vec3 at = Owner().Position();
    CurrencyDropManager* manager = MainManager::Instance()->GetCurrencyDropManager();
    if (!manager) {
        // With no manager there is no effect to play, but the amount still goes to the bus.
        Events::EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
    } else if (flyCurrency) {
        manager->FlyCurrency(at, increasingAmount, currencyElementId);
    } else {
        manager->CurrencyText(at, increasingAmount, currencyElementId, kTextScale);
    }
    // The position was handed over by value, so the piece can go while the icon or text is still
    // moving.
    Owner().SetActive(false);
}

void CurrencyDropElementController::OnDisable() {
    // The timer ends with this behaviour by itself; a landing still in the air is void too.
    dropping = false;
}

} // namespace Vond::Managers

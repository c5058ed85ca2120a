/*
 * Starts currency drops, plays their two endings on pooled objects and pays the amount through the
 * event bus. CurrencyDropElement hands a pooled piece to its controller, which later calls back
 * into FlyCurrency or CurrencyText, and the tween started there credits on completion. Where an
 * object or component is lacking, these methods credit at once and return, so an amount is not
 * paid a second time by a tween. The tween callbacks first check that their pooled object is still
 * in the same use, since it may have been recalled and given to another effect.
 */
#include "game/frame/currency/CurrencyDropManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyDropElementController.hpp"
#include "game/frame/currency/CurrencyDropText.hpp"
#include "game/frame/currency/CurrencyUI.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Vond::Managers {

namespace {
// The constructor takes w first, so this is the identity rotation.
const glm::quat kUnrotated(1.0f, 0.0f, 0.0f, 0.0f);

PoolingManager* Pools() {
    return MainManager::Instance()->GetPoolingManager();
}

// A pooled object handed out again must not be driven by the tweens of its last use.
Engine::Object* TakeFresh(PoolID id, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    PoolingManager* pools = Pools();
    // The result may be null, with or without a pooling manager; callers then credit without an
    // effect.
    Engine::Object* object = pools ? pools->GetObjectById(id, position, rotation, scale) : nullptr;
    if (object) {
        object->GetRuntime().Get<Engine::Tweens>().Kill(*object);
    }
    return object;
}

// Where a world point is on screen; a point the main camera cannot see (or no
// camera at all) starts on the display itself.
glm::vec2 ScreenPointOf(Engine::Runtime& runtime, glm::vec3 world, glm::vec2 fallback) {
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    if (!camera) {
        return fallback;
    }
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Only the depth is tested. A point in front of the camera but off to one side keeps its own
    // position, so an effect may start outside the view.
    return screen.z > 0.0f ? glm::vec2(screen) : fallback;
}

// A recall (deactivation) since `generation` was read voids the effect.
struct UseOf {
    Engine::Ref<Pool::PoolElement> Element;
    std::uint32_t Generation = 0;
    explicit UseOf(Engine::Object& object) : Element(object.GetComponent<Pool::PoolElement>()) {
        if (Element) {
            Generation = Element->EnableGeneration();
        }
    }
    // Being active is not proof enough: an object recalled and handed out again is active too, but
    // for another drop. The changed generation tells the two uses apart.
    bool Current() const {
        Pool::PoolElement* e = Element.Get();
        return e && e->EnableGeneration() == Generation && e->Owner().ActiveInHierarchy();
    }
};
} // namespace

// The sound is optional and is skipped when the hub or the audio manager is absent; the earn event
// is raised either way.
void CurrencyDropManager::Credit(int currencyElementId, int increasingAmount) {
    // The coins are heard as they reach the counter; quick runs climb in pitch.
    if (MainManager* hub = MainManager::Instance()) {
        if (AudioManager* audio = hub->GetAudioManager()) {
            audio->PlayAudio(AudioID::Collect);
        }
    }
    Events::EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
}

Menu::CurrencyUI* CurrencyDropManager::DisplayOf(int currencyElementId) const {
    if (currencyElementId < 0 || static_cast<std::size_t>(currencyElementId) >= CurrencyDisplays.size()) {
        return nullptr;
    }
    Menu::CurrencyUI* display = CurrencyDisplays[static_cast<std::size_t>(currencyElementId)].Get();
    // The test includes the parents, so a display under a switched-off panel counts as none and
    // its currency is credited without an effect.
    return display && display->Owner().ActiveInHierarchy() ? display : nullptr;
}

void CurrencyDropManager::CurrencyDropElement(Vond::CurrencyDropElement currencyDropElement,
                                              glm::vec3 startPosition, float targetScale,
                                              int increasingAmount, int currencyElementId, bool flyCurrency,
                                              float currencyEndDelay, float jumpPower, float jumpTime) {
    // Amounts are screened here and not in FlyCurrency or CurrencyText, which take what they are
    // given.
    if (increasingAmount <= 0) {
        Engine::Log::Warning("Currency drop of " + std::to_string(increasingAmount) + " ignored");
        return;
    }
    Engine::Object* piece =
        TakeFresh(PoolID::CurrencyDropElement, startPosition, kUnrotated, glm::vec3(0.0f));
    auto* controller = piece ? piece->GetComponent<CurrencyDropElementController>() : nullptr;
    if (!controller) {
        // A piece without a controller would never be switched off by a finished drop, so it is
        // put away here.
        if (piece) {
            piece->SetActive(false);
        }
        Credit(currencyElementId, increasingAmount);
        return;
    }
    controller->GetCurrencyDropElement(currencyDropElement, startPosition, targetScale, increasingAmount,
                                       currencyEndDelay, flyCurrency, currencyElementId, jumpPower, jumpTime);
}

void CurrencyDropManager::FlyCurrency(glm::vec3 flyPosition, int increasingAmount, int currencyElementId) {
    Menu::CurrencyUI* display = DisplayOf(currencyElementId);
    // The display is looked up first, so no icon is taken from the pool when there is nowhere to
    // fly it.
    Engine::Object* icon =
        display ? TakeFresh(PoolID::Currency, glm::vec3(0.0f), kUnrotated, glm::vec3(1.0f)) : nullptr;
    auto* image = icon ? icon->GetComponent<Engine::Ui::Image>() : nullptr;
    if (!image) {
        if (icon) {
            icon->SetActive(false);
        }
        Credit(currencyElementId, increasingAmount);
        return;
    }
    // The icon may last have shown another currency, so it takes over the sprite of the display it
    // flies to.
    if (auto* sprite = display->CurrencyImage.Get()) {
        image->sprite = sprite->sprite;
    }

    Engine::Object& displayObject = display->Owner();
    auto& displayRect = Engine::Ui::RectTransform::Of(displayObject);
    Engine::Object* target = display->FlyCurrencyTargetTransform.Get();
    const glm::vec2 targetScreen = target ? Engine::Ui::RectTransform::Of(*target).PivotScreenPosition()
                                          : displayRect.PivotScreenPosition();

    // The parent has to be set before the points are measured, because an anchored position is
    // relative to the parent.
    icon->SetParent(&displayObject, false);
    auto& iconRect = Engine::Ui::RectTransform::Of(*icon);
    // Both ends in the display's space, so the flight follows the display if it moves.
    iconRect.SetPivotScreenPosition(targetScreen);
    // The icon serves as its own measuring tool: it is put on a screen point and its anchored
    // position is read back. The start is measured last, which leaves the icon there when the
    // flight begins.
    const glm::vec2 to = iconRect.anchoredPosition;
    iconRect.SetPivotScreenPosition(ScreenPointOf(GetRuntime(), flyPosition, targetScreen));
    const glm::vec2 from = iconRect.anchoredPosition;

    Engine::Ref<Engine::Ui::RectTransform> rect(iconRect);
    UseOf use(*icon);
    // Example: from (100, 40) to (300, 240), a progress of 0.25 puts the icon at (150, 90). The
    // rect is looked up again at each step, so one that is gone is skipped.
    Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, kFlyDuration,
                          [rect, from, to](float t) {
                              if (auto* r = rect.Get()) {
                                  r->anchoredPosition = from + (to - from) * t;
                              }
                          })
        .LinkTo(*icon)
        .OnComplete([use, increasingAmount, currencyElementId] {
            if (!use.Current()) {
                return;
            }
            use.Element->Owner().SetActive(false);
            Credit(currencyElementId, increasingAmount);
        });
}

// Two tweens run in a row, the second started when the first completes. The text grows for 0.5 s,
// the amount is credited, then the text holds for 0.1 s and shrinks for 0.3 s, so it is switched
// off about 0.9 s after the start.
void CurrencyDropManager::CurrencyText(glm::vec3 position, int increasingAmount, int currencyElementId,
                                       float targetScale) {
    Menu::CurrencyUI* display = DisplayOf(currencyElementId);
    // Taken at scale 0, so the text stays unseen until the grow tween runs.
    Engine::Object* textObject =
        display ? TakeFresh(PoolID::CurrencyText, glm::vec3(0.0f), kUnrotated, glm::vec3(0.0f)) : nullptr;
    auto* dropText = textObject ? textObject->GetComponent<CurrencyDropText>() : nullptr;
    Engine::Ui::Text* text = dropText ? dropText->TargetText.Get() : nullptr;
    // One test covers a missing display, pooled object, CurrencyDropText or text element, as each
    // lookup passes null on to the next.
    if (!text) {
        if (textObject) {
            textObject->SetActive(false);
        }
        Credit(currencyElementId, increasingAmount);
        return;
    }
    text->text = "+" + std::to_string(increasingAmount);

    Engine::Object& displayObject = display->Owner();
    const glm::vec2 displayScreen = Engine::Ui::RectTransform::Of(displayObject).PivotScreenPosition();
    textObject->SetParent(&displayObject, false);
    Engine::Ui::RectTransform::Of(*textObject)
        .SetPivotScreenPosition(ScreenPointOf(GetRuntime(), position, displayScreen));

    UseOf use(*textObject);
    Engine::Tweens::Scale(*textObject, targetScale, kTextGrowDuration)
        .SetEase(Engine::Ease::OutBack, kTextOvershoot)
        .OnComplete([use, increasingAmount, currencyElementId] {
            if (!use.Current()) {
                return;
            }
            // From here on the amount is paid, so a recall during the hold or the shrink costs
            // only the rest of the animation.
            Credit(currencyElementId, increasingAmount);
            Engine::Object& grown = use.Element->Owner();
            Engine::Tweens::Scale(grown, 0.0f, kTextShrinkDuration)
                .SetDelay(kTextHoldDuration)
                .SetEase(Engine::Ease::InSine)
                .OnComplete([use] {
                    // Checked again because the object may have changed hands since the credit;
                    // switching it off then would cut short another drop's text.
                    if (use.Current()) {
                        use.Element->Owner().SetActive(false);
                    }
                });
        });
}

} // namespace Vond::Managers

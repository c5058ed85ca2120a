/*
 * Builds the UI objects of the currency display as templates, each a name paired with a function
 * that lays out a fresh root object and adds its components. Small helpers fix the placement, the
 * label style and the pool settings, so the builders hold little more than sizes, colours and
 * wiring. FillPoolTable pairs the pooled templates with their pool names and start counts; the
 * counter from CurrencyUITemplate stays outside that table.
 */
#include "content/currency/CurrencyTemplates.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/currency/CurrencyDropText.hpp"
#include "game/frame/currency/CurrencyUI.hpp"
#include "game/frame/pool/PoolID.hpp"

#include <utility>

namespace Vond::Content {

using Engine::Ui::RectTransform;
using Vond::Managers::Pool::PoolObject;

namespace {
const glm::vec4 kOutline{0.16f, 0.11f, 0.05f, 1.0f}; // dark warm brown, reads on sand and sky

// Both anchors share one point, so the rect does not stretch with its parent and `size` is its
// full width and height.
RectTransform& Place(Engine::Object& object, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                     glm::vec2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Sets the look the currency labels share; the returned reference lets the caller add what
// differs, such as colour or alignment.
Engine::Ui::Text& Label(Engine::Object& object, float fontSize) {
    auto& text = object.AddComponent<Engine::Ui::Text>();
    text.fontSize = fontSize;
    text.fontStyle = Engine::Ui::FontStyle::Bold;
    text.outline = true;
    text.outlineColor = kOutline;
    text.wrap = false;
    return text;
}

// GoBackOnDisable lets an object end its own use: switching itself off is enough to send it back
// to its pool.
PoolObject Entry(PoolID id, Engine::ObjectTemplate objectTemplate, int count) {
    PoolObject entry;
    entry.ObjectTemplate = std::move(objectTemplate);
    entry.PoolName = PoolIDName(id);
    entry.ObjectCount = count;
    entry.GoBackOnDisable = true;
    return entry;
}
} // namespace

Engine::ObjectTemplate CurrencyIconTemplate() {
    return {"CurrencyIcon", [](Engine::Object& root) {
                Place(root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(88.0f));
                auto& image = root.AddComponent<Engine::Ui::Image>();
                image.sprite = "Coin";
                image.preserveAspect = true;
                image.raycastTarget = false; // flying icons never take a tap meant for a button
            }};
}

Engine::ObjectTemplate CurrencyTextTemplate() {
    return {"CurrencyText", [](Engine::Object& root) {
                Place(root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(320.0f, 110.0f));
                auto& drop = root.AddComponent<Vond::Managers::CurrencyDropText>();
                Engine::Ui::Text& text = Label(root, 84.0f);
                text.color = Engine::Rgb(0xFFE066);
                // The label sits on the root beside the drop component, so both live and die with
                // the one pooled object.
                drop.TargetText.Reset(&text);
            }};
}

Engine::ObjectTemplate CurrencyUITemplate() {
    return {"CurrencyUI", [](Engine::Object& root) {
                Place(root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(300.0f, 104.0f));
                auto& display = root.AddComponent<Vond::Managers::Menu::CurrencyUI>();

                // Everything that punches; the fly target stays still so icons aim at a fixed point.
                Engine::Object& punch = root.CreateChild("Punch");
                // Anchors at opposite corners with no extra size make this rect match the root's
                // 300 by 104, so the offsets below count from the root's left edge.
                RectTransform& punchRect = RectTransform::Of(punch);
                punchRect.anchorMin = glm::vec2(0.0f);
                punchRect.anchorMax = glm::vec2(1.0f);
                punchRect.sizeDelta = glm::vec2(0.0f);

                Engine::Object& icon = punch.CreateChild("Icon");
                Place(icon, glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f), glm::vec2(4.0f, 0.0f),
                      glm::vec2(96.0f));
                auto& image = icon.AddComponent<Engine::Ui::Image>();
                image.preserveAspect = true;
                image.raycastTarget = false;

                Engine::Object& amount = punch.CreateChild("Amount");
                // The icon spans 4 to 100, so text starting at 112 leaves a gap of 12 and ends at
                // 296, inside the root's 300.
                Place(amount, glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f), glm::vec2(112.0f, 0.0f),
                      glm::vec2(184.0f, 96.0f));
                Engine::Ui::Text& text = Label(amount, 64.0f);
                text.alignment = Engine::Ui::Alignment::MiddleLeft;

                Engine::Object& target = root.CreateChild("FlyTarget");
                // The centred pivot puts this point on the icon's middle: 4 + 96 / 2 = 52. Change
                // it together with the icon's offset or width.
                Place(target, glm::vec2(0.0f, 0.5f), glm::vec2(0.5f), glm::vec2(52.0f, 0.0f),
                      glm::vec2(0.0f));

                display.CurrencyAmountText.Reset(&text);
                display.CurrencyImage.Reset(&image);
                display.FlyCurrencyTargetTransform.Reset(&target);
                display.PunchAnimationParent.Reset(&punch);
            }};
}

void FillPoolTable(Vond::Managers::Pool::ScriptablePooling& table,
                   Engine::ObjectTemplate ballContactFxTemplate) {
    if (!ballContactFxTemplate) {
        ballContactFxTemplate = {"BallContactFx", [](Engine::Object&) {}};
    }
    // Assigning the whole list means a second call replaces the entries instead of appending
    // duplicates.
    table.PoolObjects = {
        Entry(PoolID::Currency, CurrencyIconTemplate(), kCurrencyIconCount),
        Entry(PoolID::CurrencyDropElement, CurrencyDropElementTemplate(), kCurrencyDropElementCount),
        Entry(PoolID::CurrencyText, CurrencyTextTemplate(), kCurrencyTextCount),
        Entry(PoolID::BallContactFx, std::move(ballContactFxTemplate), kBallContactFxCount),
    };
}

} // namespace Vond::Content

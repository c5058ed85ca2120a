/*
 * Builds the menus' widgets in code by creating child objects under a given parent and attaching
 * rects, images, text and buttons to them. Placement rests on two helpers: Element pins a rect of
 * fixed size to one anchor point, and Stretch fills the parent. The larger builders stack plain
 * sprites on those, made back to front so that later shapes cover earlier ones. No state is kept
 * between calls; apart from Backdrop, each builder returns a reference to what it made, so the
 * caller can adjust it or add children.
 */
#include "content/menus/detail/UiKit.hpp"

#include "engine/core/VMath.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/VondButton.hpp"

#include <cmath>
#include <string>

using Vond::Managers::Menu::VondButton;

namespace Vond::Content::MenuKit {

using Engine::Object;
using Engine::Ui::RectTransform;

Object& Element(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Object& o = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(o);
    // With both anchors on one point, sizeDelta is the whole size, so a parent that changes size
    // moves the element but never stretches it.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

Object& Stretch(Object& parent, const char* name) {
    Object& o = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(o);
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    // The anchors already span the parent and sizeDelta only adds to that span, so zero means an
    // exact fit.
    rect.sizeDelta = glm::vec2(0.0f);
    return o;
}

Engine::Ui::Text& Label(Object& parent, const char* name, const std::string& text, float fontSize,
                        glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    Object& o = Element(parent, name, glm::vec2(0.5f), position, size);
    auto& label = o.AddComponent<Engine::Ui::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.outline = true;
    label.outlineColor = kOutline;
    // The limit is exclusive: a size of 80 still gets the thin outline, while a button's largest
    // caption, 96, gets the thick one.
    label.outlineWidth = fontSize > 80.0f ? 5.0f : 3.0f;
    return label;
}

Object& Card(Object& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    Object& card = Element(parent, name, glm::vec2(0.5f), position, size);
    auto& image = card.AddComponent<Engine::Ui::Image>();
    image.sprite = "panel";
    image.color = kCard;
    image.raycastTarget = false;
    return card;
}

Engine::Ui::Button& MakeButton(Object& parent, const char* name, const std::string& caption,
                               glm::vec2 position, glm::vec2 size, ButtonStyle style,
                               std::function<void()> onClick) {
    Object& o = Element(parent, name, glm::vec2(0.5f), position, size);
    auto& image = o.AddComponent<Engine::Ui::Image>();
    image.sprite = style == ButtonStyle::Round ? "circle" : "button";
    // Round changes only the sprite; its colour is the primary one, since Secondary alone is
    // treated differently.
    image.color = style == ButtonStyle::Secondary ? kSecondary : kPrimary;
    auto& button = o.AddComponent<Engine::Ui::Button>();
    o.AddComponent<VondButton>();
    // An empty caption creates no label, which leaves the face free for an icon such as Gear.
    if (!caption.empty()) {
        // The caption follows the button's height up to a cap: 200 high gives 90, while 240 would
        // give 108 and is held at 96.
        const float fontSize = std::min(size.y * 0.45f, 96.0f);
        Engine::Ui::Text& label = Label(o, "Caption", caption, fontSize, glm::vec2(0.0f), size);
        if (style == ButtonStyle::Secondary) {
            label.color = kWhite; // white with a dark outline on colour
        } else {
            label.color = kInk;
            label.outline = false;
        }
    }
    // An empty std::function throws when called, so it is never registered; a listener can still
    // be added through the returned button.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    return button;
}

Object& MakeCanvas(Object& parent, const char* name, int sortOrder) {
    Object& o = parent.CreateChild(name);
    RectTransform::Of(o);
    o.AddComponent<Engine::Ui::Canvas>().sortOrder = sortOrder;
    return o;
}

Object& PanelRoot(Object& canvas, const char* name) {
    Object& panel = Stretch(canvas, name);
    auto& group = panel.AddComponent<Engine::Ui::CanvasGroup>();
    // Whoever shows the panel has to undo all four settings: alpha, interactable, blocksRaycasts
    // and the inactive flag. Activating it alone leaves it invisible and deaf to taps.
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    panel.SetActive(false);
    return panel;
}

void Backdrop(Object& panel, float alpha) {
    Object& dim = Stretch(panel, "Backdrop");
    // Unlike the decorative shapes here, this image keeps its raycastTarget default, because it
    // has to catch touches. Add it before the panel's contents, or it will cover them.
    auto& image = dim.AddComponent<Engine::Ui::Image>();
    image.color = glm::vec4(0.02f, 0.05f, 0.12f, alpha);
}

Object& Coin(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, float size) {
    Object& coin = Element(parent, name, anchor, position, glm::vec2(size));
    auto& rim = coin.AddComponent<Engine::Ui::Image>();
    rim.sprite = "circle";
    rim.color = Engine::Rgb(0xE89A0C);
    rim.raycastTarget = false;
    // Every measure scales with `size`: at 100 the face is 78 across, leaving a rim 11 wide, and
    // the shine is 22 by 14.
    Object& face = Element(coin, "Face", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(size * 0.78f));
    auto& faceImage = face.AddComponent<Engine::Ui::Image>();
    faceImage.sprite = "circle";
    faceImage.color = kGold;
    faceImage.raycastTarget = false;
    Object& shine = Element(coin, "Shine", glm::vec2(0.5f), glm::vec2(-size * 0.14f, size * 0.16f),
                            glm::vec2(size * 0.22f, size * 0.14f));
    auto& shineImage = shine.AddComponent<Engine::Ui::Image>();
    shineImage.sprite = "circle";
    shineImage.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.7f);
    shineImage.raycastTarget = false;
    return coin;
}

Object& Gear(Object& parent, const char* name, float size, glm::vec4 colour, glm::vec4 holeColour) {
    Object& gear = Element(parent, name, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(size));
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kTeeth;
        const float radians = glm::radians(degrees);
        // Each tooth is centred at 0.36 of the size and is 0.3 long, so it runs from 0.21 to 0.51.
        // The inner end is hidden under the body, whose radius is 0.35.
        const float reach = size * 0.36f; // tooth centre from the gear's centre
        Object& tooth = Element(gear, "Tooth", glm::vec2(0.5f),
                                glm::vec2(-std::sin(radians) * reach, std::cos(radians) * reach),
                                glm::vec2(size * 0.22f, size * 0.3f));
        // The turn matches the position, which is the point (0, reach) rotated by the same angle.
        // For i = 2 that is 90 degrees and (-reach, 0), so the tooth points outwards.
        tooth.SetLocalRotation(Engine::Math::Euler(0.0f, 0.0f, degrees));
        auto& image = tooth.AddComponent<Engine::Ui::Image>();
        // The corner radius is part of the sprite's name and is cut to a whole number: a size of
        // 90 gives 4.5, hence "rounded:4".
        image.sprite = "rounded:" + std::to_string(static_cast<int>(size * 0.05f));
        image.color = colour;
        image.raycastTarget = false;
    }
    Object& body = Element(gear, "Body", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(size * 0.7f));
    auto& bodyImage = body.AddComponent<Engine::Ui::Image>();
    bodyImage.sprite = "circle";
    bodyImage.color = colour;
    bodyImage.raycastTarget = false;
    // Nothing is cut out: the hole is a disc painted over the body, so `holeColour` must match
    // whatever lies behind the gear.
    Object& hole = Element(gear, "Hole", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(size * 0.3f));
    auto& holeImage = hole.AddComponent<Engine::Ui::Image>();
    holeImage.sprite = "circle";
    holeImage.color = holeColour;
    holeImage.raycastTarget = false;
    return gear;
}

Object& Pill(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Object& pill = Element(parent, name, anchor, position, size);
    auto& image = pill.AddComponent<Engine::Ui::Image>();
    // A radius of half the height makes the ends semicircles; the fraction is dropped, so a height
    // of 71 gives 35.
    image.sprite = "rounded:" + std::to_string(static_cast<int>(size.y * 0.5f));
    image.color = Engine::Rgb(0x16204A, 0.8f);
    image.raycastTarget = false;
    return pill;
}

} // namespace Vond::Content::MenuKit

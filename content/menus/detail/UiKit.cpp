#include "content/menus/detail/UiKit.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/VondButton.hpp"

namespace Dunewave::Content::MenuKit {

using Engine::Object;
using Engine::Ui::RectTransform;

Object& Element(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Object& o = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(o);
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
    image.color = style == ButtonStyle::Secondary ? kSecondary : kPrimary;
    auto& button = o.AddComponent<Engine::Ui::Button>();
    o.AddComponent<VondButton>();
    if (!caption.empty()) {
        const float fontSize = std::min(size.y * 0.45f, 96.0f);
        Engine::Ui::Text& label = Label(o, "Caption", caption, fontSize, glm::vec2(0.0f), size);
        if (style == ButtonStyle::Secondary) {
            label.color = kWhite; // white with a dark outline on colour
        } else {
            label.color = kInk;
            label.outline = false;
        }
    }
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
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    panel.SetActive(false);
    return panel;
}

void Backdrop(Object& panel, float alpha) {
    Object& dim = Stretch(panel, "Backdrop");
    auto& image = dim.AddComponent<Engine::Ui::Image>();
    image.color = glm::vec4(0.02f, 0.05f, 0.12f, alpha);
}

Object& Coin(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, float size) {
    Object& coin = Element(parent, name, anchor, position, glm::vec2(size));
    auto& rim = coin.AddComponent<Engine::Ui::Image>();
    rim.sprite = "circle";
    rim.color = Engine::Rgb(0xE89A0C);
    rim.raycastTarget = false;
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

} // namespace Dunewave::Content::MenuKit

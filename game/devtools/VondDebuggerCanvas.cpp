/*
 * Draws debugging texts, toggles and progress bars as children of its own object, each known by
 * its object name. A Draw call looks the name up in the list for that kind, builds the control if
 * it is not there, and then updates its contents, so callers can repeat it with new values. Lists
 * hold references, not ownership, so a control destroyed elsewhere is passed over and built again
 * on the next draw. The position and size are applied only when a control is built.
 */
#include "game/devtools/VondDebuggerCanvas.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Vond::Utility::Debugger {

using Vond::DevTools::Anchor;
using Vond::DevTools::Anchors;
using Vond::DevTools::VondDebuggerProgress;

namespace {

// A reference whose control is gone gives null and is skipped. With duplicate names the first in
// the list wins.
template <typename T> T* FindNamed(std::vector<Engine::Ref<T>>& list, const std::string& name) {
    for (auto& ref : list) {
        if (T* control = ref.Get(); control && control->Owner().Name() == name) {
            return control;
        }
    }
    return nullptr;
}

// Removes the named control from `list` and destroys its object; false when there is none.
template <typename T> bool RemoveNamed(std::vector<Engine::Ref<T>>& list, const std::string& name) {
    // Controls destroyed some other way leave dead handles: drop those too.
    std::erase_if(list, [](const Engine::Ref<T>& ref) { return !ref.Get(); });
    // Get() is used without a check here because the dead handles have just been removed.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Engine::Ref<T>& ref) { return ref.Get()->Owner().Name() == name; });
    if (it == list.end()) {
        return false;
    }
    // The object is reached through the list entry, so it is destroyed before the entry is erased.
    // Erasing it at once also means a later draw under this name builds a new control.
    Engine::Object::Destroy(&(*it)->Owner());
    list.erase(it);
    return true;
}

} // namespace

// Numbers 0 to 8 are read as a 3 by 3 grid, row by row from the top left; any other value gives a
// default Anchor.
Anchor VondDebuggerCanvas::GetAnchor(Anchors anchor) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) {
        return {};
    }
    // The remainder is the column and the quotient the row, with y counted upwards. For 5 that is
    // column 2 and row 1, so (1, 0.5), the middle of the right edge. The same point serves as both
    // anchors and as the pivot.
    const glm::vec2 point(0.5f * static_cast<float>(a % 3), 1.0f - 0.5f * static_cast<float>(a / 3));
    return {point, point, point};
}

Engine::Object& VondDebuggerCanvas::Place(Engine::Object& control, const std::string& objectName,
                                          Engine::Ui::Rect rect, Anchors anchor) {
    control.SetName(objectName);
    const Anchor at = GetAnchor(anchor);
    Engine::Ui::RectTransform& place = Engine::Ui::RectTransform::Of(control);
    place.anchorMin = at.Min;
    place.anchorMax = at.Max;
    place.pivot = at.Pivot;
    // rect.min is an offset from the anchor point, not from a screen corner. As both anchors
    // coincide, sizeDelta is the control's full size.
    place.anchoredPosition = rect.min;
    place.sizeDelta = rect.size;
    return control;
}

Engine::Ui::Text& VondDebuggerCanvas::DrawText(const std::string& objectName, Engine::Ui::Rect rect,
                                               Anchors anchor, const std::string& text, glm::vec4 clr,
                                               float fontSize, Engine::Ui::FontStyle style) {
    Engine::Ui::Text* label = FindNamed(texts, objectName);
    // Only a missing label is placed, so a new rect or anchor for an existing name has no effect;
    // the text, colour, size and style below are set on every call.
    if (!label) {
        Engine::Object& control = Place(Owner().CreateChild(objectName), objectName, rect, anchor);
        label = &control.AddComponent<Engine::Ui::Text>();
        texts.emplace_back(label);
    }
    label->text = text;
    label->color = clr;
    label->fontSize = fontSize;
    label->fontStyle = style;
    return *label;
}

void VondDebuggerCanvas::RemoveText(const std::string& objectName) {
    if (!RemoveNamed(texts, objectName)) {
        Engine::Log::Warning("'" + objectName + "' text not founded!");
    }
}

Engine::Ui::Toggle& VondDebuggerCanvas::DrawToggle(const std::string& objectName, Engine::Ui::Rect rect,
                                                   Anchors anchor, bool enabled, const std::string& label) {
    Engine::Ui::Toggle* toggle = FindNamed(toggles, objectName);
    // Builds the background, the checkmark and the caption, in proportion to the height of `rect`.
    // The sprites are read only here, so SetupResources has to come before the first draw of a
    // toggle.
    if (!toggle) {
        Engine::Object& control = Place(Owner().CreateChild(objectName), objectName, rect, anchor);
        auto& back = control.AddComponent<Engine::Ui::Image>();
        back.sprite = background;
        toggle = &control.AddComponent<Engine::Ui::Toggle>();
        toggle->targetGraphic.Reset(&back);
        Engine::Object& mark = control.CreateChild("Checkmark");
        auto& markPlace = Engine::Ui::RectTransform::Of(mark);
        markPlace.anchorMin = markPlace.anchorMax = markPlace.pivot = glm::vec2(0.0f, 0.5f);
        // For a height of 20 the mark is a square of 14, set in by 3 from the left and centred
        // vertically, which leaves 3 above and below.
        markPlace.anchoredPosition = glm::vec2(rect.size.y * 0.15f, 0.0f);
        markPlace.sizeDelta = glm::vec2(rect.size.y * 0.7f);
        auto& markImage = mark.AddComponent<Engine::Ui::Image>();
        markImage.sprite = checkmark;
        // Lets touches pass through the mark to the background image behind it.
        markImage.raycastTarget = false;
        toggle->graphic.Reset(&markImage);
        Engine::Object& caption = control.CreateChild("Label");
        auto& captionPlace = Engine::Ui::RectTransform::Of(caption);
        captionPlace.anchorMin = glm::vec2(0.0f);
        captionPlace.anchorMax = glm::vec2(1.0f);
        // The caption stretches over the control less a square at the left for the mark. With a
        // centred pivot and a height of 20, it is 20 narrower and shifted right by 10, so it
        // starts at 20 and ends at the right edge.
        captionPlace.sizeDelta = glm::vec2(-rect.size.y, 0.0f);
        captionPlace.anchoredPosition = glm::vec2(rect.size.y * 0.5f, 0.0f);
        auto& text = caption.AddComponent<Engine::Ui::Text>();
        text.fontSize = rect.size.y * 0.6f;
        text.alignment = Engine::Ui::Alignment::MiddleLeft;
        toggles.emplace_back(toggle);
    }
    // Redrawing with a new state must not look like a tap, so listeners are not told.
    toggle->SetIsOnWithoutNotify(enabled);
    if (Engine::Ui::Text* text = toggle->Owner().GetComponentInChildren<Engine::Ui::Text>(true)) {
        text->text = label;
    }
    return *toggle;
}

// Returns null, after logging an error, when there is no template or it lacks the progress
// component, so callers must check the result.
VondDebuggerProgress* VondDebuggerCanvas::DrawProgress(const std::string& objectName, Engine::Ui::Rect rect,
                                                       Anchors anchor, float value, float maxValue,
                                                       bool showTitle) {
    VondDebuggerProgress* bar = FindNamed(progressBars, objectName);
    if (!bar) {
        if (!progressTemplate) {
            Engine::Log::Error("The debug canvas has no progress template to draw '" + objectName + "' with");
            return nullptr;
        }
        Engine::Object& control =
            Place(GetRuntime().Instantiate(progressTemplate, &Owner()), objectName, rect, anchor);
        bar = control.GetComponent<VondDebuggerProgress>();
        if (!bar) {
            Engine::Log::Error("The debug canvas's progress template has no VondDebuggerProgress");
            // The instance is already a child of the canvas but in no list, so without this each
            // failed call would leave another one behind.
            Engine::Object::Destroy(&control);
            return nullptr;
        }
        progressBars.emplace_back(bar);
    }
    // Runs for new and existing bars alike. Setup takes the maximum before the value, the reverse
    // of this method's own order.
    bar->Setup(objectName, maxValue, value, showTitle);
    return bar;
}

void VondDebuggerCanvas::RemoveProgress(const std::string& objectName) {
    if (!RemoveNamed(progressBars, objectName)) {
        Engine::Log::Warning("'" + objectName + "' progress not founded!");
    }
}

void VondDebuggerCanvas::SetupResources(std::string backgroundSprite, std::string standardSprite,
                                        std::string checkmarkSprite, std::string knobSprite) {
    background = std::move(backgroundSprite);
    standard = std::move(standardSprite);
    checkmark = std::move(checkmarkSprite);
    knob = std::move(knobSprite);
}

} // namespace Vond::Utility::Debugger

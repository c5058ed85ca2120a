#include "game/menus/TabMenu.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/menus/Tab.hpp"
#include "game/menus/TabMenuButton.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Managers::Menu {

namespace {

// Rounds halves to even (std::nearbyint in the default rounding mode), so five
// tabs open on the third, three on the third and one on the first.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int TabMenu::MiddleTab(int count) {
    return std::clamp(RoundHalfToEven(static_cast<float>(count) * 0.5f), 0, std::max(count - 1, 0));
}

void TabMenu::Initialize() {
    Engine::Ui::RectTransform* box = container.Get();
    if (!box || tabs.empty()) {
        return;
    }
    canvasSize = box->Size();
    PlacePages();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (TabMenuButton* button = tabs[i].button.Get()) {
            Tab* tab = tabs[i].tab.Get();
            button->Initialize(tab ? tab->tabName : std::string(), static_cast<int>(i), *this);
        }
    }
    anchoredPosition = box->anchoredPosition;
    currentTab = MiddleTab(static_cast<int>(tabs.size()));
    containerTween.Kill();
    highlightTween.Kill();
    SetContainerX(-TabPosition(currentTab).x);
    targetAnchoredPosition = anchoredPosition;
    if (Engine::Ui::Image* back = tabBackground.Get()) {
        back->color.a = tabs[static_cast<std::size_t>(currentTab)].backgroundOpacity;
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (TabMenuButton* button = tabs[i].button.Get()) {
            if (static_cast<int>(i) == currentTab) {
                button->SetSelected();
            } else {
                button->SetUnselected();
            }
        }
    }
    UpdateLayout();
    // The highlight starts under the selected button; it only slides from there on.
    TabMenuButton* chosen = tabs[static_cast<std::size_t>(currentTab)].button.Get();
    if (Engine::Ui::RectTransform* mark = selectedTab.Get(); mark && chosen) {
        const float target = Engine::Ui::RectTransform::Of(chosen->Owner()).CanvasRect().Center().x;
        mark->anchoredPosition.x += target - mark->CanvasRect().Center().x;
    }
}

void TabMenu::PlacePages() {
    border =
        glm::vec2(canvasSize.x * static_cast<float>(tabs.front().tab ? tabs.front().tab->containerOrder : 0),
                  canvasSize.x * static_cast<float>(tabs.back().tab ? tabs.back().tab->containerOrder : 0));
    stopBorder = glm::vec2(border.x - canvasSize.x * 0.5f, border.y + canvasSize.x * 0.5f);
    for (TabData& data : tabs) {
        if (Tab* tab = data.tab.Get()) {
            tab->Initialize(canvasSize);
        }
    }
}

glm::vec2 TabMenu::TabPosition(int index) const {
    const Tab* tab = tabs[static_cast<std::size_t>(index)].tab.Get();
    return tab ? tab->containerPosition : glm::vec2(0.0f);
}

void TabMenu::SetContainerX(float x) {
    if (Engine::Ui::RectTransform* box = container.Get()) {
        box->anchoredPosition.x = x;
        anchoredPosition = box->anchoredPosition;
    }
}

void TabMenu::MoveContainer(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !container) {
        return;
    }
    sliding = false;
    if (TabMenuButton* old = tabs[static_cast<std::size_t>(currentTab)].button.Get()) {
        old->SetUnselected();
    }
    TabMenuButton* chosen = tabs[static_cast<std::size_t>(index)].button.Get();
    if (chosen) {
        chosen->SetSelected();
    }

    const float desired = -TabPosition(index).x;
    targetAnchoredPosition = glm::vec2(desired, anchoredPosition.y);
    containerTween.Kill();
    Engine::Runtime& runtime = GetRuntime();
    Engine::Ref<TabMenu> self(this);
    const float fromX = anchoredPosition.x;
    Engine::Ui::Image* back = tabBackground.Get();
    const float fromAlpha = back ? back->color.a : 0.0f;
    const float toAlpha = tabs[static_cast<std::size_t>(index)].backgroundOpacity;
    Engine::Ref<Engine::Ui::Image> backRef(back);
    // One clock drives both the row and the background, so they arrive together.
    containerTween = Engine::Tweens::Float(runtime, 0.0f, 1.0f, tabTransitionDuration,
                                           [self, backRef, fromX, desired, fromAlpha, toAlpha](float t) {
                                               TabMenu* menu = self.Get();
                                               if (!menu) {
                                                   return;
                                               }
                                               menu->SetContainerX(fromX + (desired - fromX) * t);
                                               menu->targetAnchoredPosition = menu->anchoredPosition;
                                               if (Engine::Ui::Image* image = backRef.Get()) {
                                                   image->color.a = fromAlpha + (toAlpha - fromAlpha) * t;
                                               }
                                           })
                         .SetEase(tabTransitionEase)
                         .SetUpdate(Engine::TweenUpdate::Unscaled)
                         .LinkTo(Owner())
                         .OnComplete([self, desired] {
                             if (TabMenu* menu = self.Get()) {
                                 menu->SetContainerX(desired);
                                 menu->targetAnchoredPosition = menu->anchoredPosition;
                             }
                         });

    highlightTween.Kill();
    Engine::Ui::RectTransform* mark = selectedTab.Get();
    if (mark && chosen) {
        const float startAnchored = mark->anchoredPosition.x;
        const float startCanvas = mark->CanvasRect().Center().x;
        Engine::Ref<Engine::Ui::RectTransform> markRef(mark);
        Engine::Ref<TabMenuButton> chosenRef(chosen);
        highlightTween =
            Engine::Tweens::Float(runtime, 0.0f, 1.0f, tabTransitionDuration,
                                  [markRef, chosenRef, startAnchored, startCanvas](float t) {
                                      Engine::Ui::RectTransform* m = markRef.Get();
                                      TabMenuButton* b = chosenRef.Get();
                                      if (!m || !b) {
                                          return;
                                      }
                                      // The button moves as the bar re-lays itself, so it is read every step.
                                      const float target =
                                          Engine::Ui::RectTransform::Of(b->Owner()).CanvasRect().Center().x;
                                      m->anchoredPosition.x =
                                          startAnchored + std::clamp(t, 0.0f, 1.0f) * (target - startCanvas);
                                  })
                .SetEase(tabTransitionEase)
                .SetUpdate(Engine::TweenUpdate::Unscaled)
                .LinkTo(Owner());
    }
    currentTab = index;
}

const TabMenu::TabData* TabMenu::GetTabData(int value) const {
    if (value < 0 || value >= static_cast<int>(tabs.size())) {
        return nullptr;
    }
    return &tabs[static_cast<std::size_t>(value)];
}

void TabMenu::UpdateLayout() {
    if (Engine::Ui::HorizontalLayoutGroup* group = tabGroup.Get()) {
        group->Rebuild();
    }
}

void TabMenu::Slide(float deltaX) {
    if (!container || tabs.empty()) {
        return;
    }
    if (!sliding) {
        // The finger takes the row where it is, mid-slide or not.
        containerTween.Kill();
        sliding = true;
    }
    SetContainerX(std::clamp(anchoredPosition.x + deltaX, -stopBorder.y, -stopBorder.x));
}

void TabMenu::EndSlide() {
    if (!sliding) {
        return;
    }
    sliding = false;
    const float width = std::max(canvasSize.x, 1.0f);
    const float pulled = anchoredPosition.x + TabPosition(currentTab).x; // < 0: pulled toward the next tab
    int target = RoundHalfToEven(-anchoredPosition.x / width);
    if (target == currentTab && std::abs(pulled) > swipeThreshold * width) {
        target += pulled < 0.0f ? 1 : -1;
    }
    target = std::clamp(target, 0, static_cast<int>(tabs.size()) - 1);
    MoveContainer(target);
}

float TabMenu::CanvasUnitsPerPixel() const {
    const Engine::Ui::RectTransform* box = container.Get();
    if (!box) {
        return 1.0f;
    }
    const float pixels = box->ScreenRect().size.x;
    return pixels > 0.0f ? box->Size().x / pixels : 1.0f;
}

void TabMenu::OnDrag(const Engine::Ui::PointerEventData& event) {
    Slide(event.delta.x * CanvasUnitsPerPixel());
}

void TabMenu::Update() {
    if (sliding && !GetRuntime().GetInput().PointerHeld()) {
        EndSlide();
    }
    // A window that changes shape (full screen on and off) changes the page width:
    // the pages move to their new slots and the row jumps to the current one.
    const Engine::Ui::RectTransform* box = container.Get();
    if (box && !tabs.empty() && box->Size().x != canvasSize.x) {
        canvasSize = box->Size();
        PlacePages();
        containerTween.Kill();
        sliding = false;
        SetContainerX(-TabPosition(currentTab).x);
        targetAnchoredPosition = anchoredPosition;
    }
}

} // namespace Vond::Managers::Menu

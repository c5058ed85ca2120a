/*
 * Slides a row of pages by moving their shared container to minus the x of the page to show.
 * Initialize measures the container, places the pages, sets up the buttons and jumps to the middle
 * tab. From then on a button click or a released drag ends in MoveContainer, which starts the
 * tweens for the row, the background and the highlight. Drags go through OnDrag and Slide, and
 * Update notices the release. CurrentTab and AnchoredPosition are shared by these paths, and
 * MoveContainer, the drag and a width change each kill the row's tween before moving it.
 */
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
    // Two tabs open on index 1. With no tabs the inner max keeps the upper bound at 0, so the
    // clamp's range stays valid and the result is 0.
    return std::clamp(RoundHalfToEven(static_cast<float>(count) * 0.5f), 0, std::max(count - 1, 0));
}

void TabMenu::Initialize() {
    Engine::Ui::RectTransform* box = Container.Get();
    if (!box || Tabs.empty()) {
        return;
    }
    CanvasSize = box->Size();
    // Must run before any TabPosition call, because a page's ContainerPosition is only filled in
    // by its own Initialize.
    PlacePages();
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (TabMenuButton* button = Tabs[i].Button.Get()) {
            Tab* tab = Tabs[i].tab.Get();
            // Gives the button its link to this menu before SetSelected below, whose growth tween
            // uses that link to lay the bar out again.
            button->Initialize(tab ? tab->TabName : std::string(), static_cast<int>(i), *this);
        }
    }
    AnchoredPosition = box->anchoredPosition;
    CurrentTab = MiddleTab(static_cast<int>(Tabs.size()));
    containerTween.Kill();
    highlightTween.Kill();
    SetContainerX(-TabPosition(CurrentTab).x);
    TargetAnchoredPosition = AnchoredPosition;
    if (Engine::Ui::Image* back = TabBackground.Get()) {
        back->color.a = Tabs[static_cast<std::size_t>(CurrentTab)].BackgroundOpacity;
    }
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (TabMenuButton* button = Tabs[i].Button.Get()) {
            if (static_cast<int>(i) == CurrentTab) {
                button->SetSelected();
            } else {
                button->SetUnselected();
            }
        }
    }
    UpdateLayout();
    // The highlight starts under the selected button; it only slides from there on.
    TabMenuButton* chosen = Tabs[static_cast<std::size_t>(CurrentTab)].Button.Get();
    if (Engine::Ui::RectTransform* mark = SelectedTab.Get(); mark && chosen) {
        const float target = Engine::Ui::RectTransform::Of(chosen->Owner()).CanvasRect().Center().x;
        // Shifts the highlight by the distance between the two centres in canvas space, as the two
        // anchored positions need not share an origin. A highlight centred at 300 under a button
        // at 420 moves by 120.
        mark->anchoredPosition.x += target - mark->CanvasRect().Center().x;
    }
}

// Needs at least one entry in Tabs, since it reads the first and the last. With orders 0 to 2 and
// a width of 1000, Border is (0, 2000) and StopBorder is (-500, 2500). An entry without a page
// counts as slot 0.
void TabMenu::PlacePages() {
    Border =
        glm::vec2(CanvasSize.x * static_cast<float>(Tabs.front().tab ? Tabs.front().tab->ContainerOrder : 0),
                  CanvasSize.x * static_cast<float>(Tabs.back().tab ? Tabs.back().tab->ContainerOrder : 0));
    StopBorder = glm::vec2(Border.x - CanvasSize.x * 0.5f, Border.y + CanvasSize.x * 0.5f);
    for (TabData& data : Tabs) {
        if (Tab* tab = data.tab.Get()) {
            tab->Initialize(CanvasSize);
        }
    }
}

glm::vec2 TabMenu::TabPosition(int index) const {
    const Tab* tab = Tabs[static_cast<std::size_t>(index)].tab.Get();
    return tab ? tab->ContainerPosition : glm::vec2(0.0f);
}

// Changes x only and copies the result back, so AnchoredPosition matches the container after each
// move and y keeps its value.
void TabMenu::SetContainerX(float x) {
    if (Engine::Ui::RectTransform* box = Container.Get()) {
        box->anchoredPosition.x = x;
        AnchoredPosition = box->anchoredPosition;
    }
}

void TabMenu::MoveContainer(int index) {
    if (index < 0 || index >= static_cast<int>(Tabs.size()) || !Container) {
        return;
    }
    // A move ends any drag, so Update won't settle the row a second time.
    sliding = false;
    // The old button is deselected before the new one is selected, so that moving to the tab
    // already shown leaves its button selected.
    if (TabMenuButton* old = Tabs[static_cast<std::size_t>(CurrentTab)].Button.Get()) {
        old->SetUnselected();
    }
    TabMenuButton* chosen = Tabs[static_cast<std::size_t>(index)].Button.Get();
    if (chosen) {
        chosen->SetSelected();
    }

    // The container moves opposite to the page: a page at 2000 is shown with the container at
    // -2000.
    const float desired = -TabPosition(index).x;
    TargetAnchoredPosition = glm::vec2(desired, AnchoredPosition.y);
    containerTween.Kill();
    Engine::Runtime& runtime = GetRuntime();
    Engine::Ref<TabMenu> self(this);
    const float fromX = AnchoredPosition.x;
    Engine::Ui::Image* back = TabBackground.Get();
    const float fromAlpha = back ? back->color.a : 0.0f;
    const float toAlpha = Tabs[static_cast<std::size_t>(index)].BackgroundOpacity;
    Engine::Ref<Engine::Ui::Image> backRef(back);
    // One clock drives both the row and the background, so they arrive together.
    containerTween = Engine::Tweens::Float(runtime, 0.0f, 1.0f, TabTransitionDuration,
                                           [self, backRef, fromX, desired, fromAlpha, toAlpha](float t) {
                                               TabMenu* menu = self.Get();
                                               if (!menu) {
                                                   return;
                                               }
                                               menu->SetContainerX(fromX + (desired - fromX) * t);
                                               menu->TargetAnchoredPosition = menu->AnchoredPosition;
                                               if (Engine::Ui::Image* image = backRef.Get()) {
                                                   image->color.a = fromAlpha + (toAlpha - fromAlpha) * t;
                                               }
                                           })
                         .SetEase(TabTransitionEase)
                         .SetUpdate(Engine::TweenUpdate::Unscaled)
                         .LinkTo(Owner())
                         .OnComplete([self, desired] {
                             if (TabMenu* menu = self.Get()) {
                                 // Writes the exact goal, as the interpolated sum of the last step
                                 // can differ from it by float rounding.
                                 menu->SetContainerX(desired);
                                 menu->TargetAnchoredPosition = menu->AnchoredPosition;
                             }
                         });

    highlightTween.Kill();
    Engine::Ui::RectTransform* mark = SelectedTab.Get();
    if (mark && chosen) {
        const float startAnchored = mark->anchoredPosition.x;
        const float startCanvas = mark->CanvasRect().Center().x;
        Engine::Ref<Engine::Ui::RectTransform> markRef(mark);
        Engine::Ref<TabMenuButton> chosenRef(chosen);
        highlightTween =
            Engine::Tweens::Float(runtime, 0.0f, 1.0f, TabTransitionDuration,
                                  [markRef, chosenRef, startAnchored, startCanvas](float t) {
                                      Engine::Ui::RectTransform* m = markRef.Get();
                                      TabMenuButton* b = chosenRef.Get();
                                      if (!m || !b) {
                                          return;
                                      }
                                      // The button moves as the bar re-lays itself, so it is read every step.
                                      const float target =
                                          Engine::Ui::RectTransform::Of(b->Owner()).CanvasRect().Center().x;
                                      // The start is fixed and the target is live: from anchored 0
                                      // and canvas 300 toward a button at 500, t = 0.5 gives 100.
                                      // The clamp keeps an overshooting ease from carrying the
                                      // highlight past the button; the row has no such clamp.
                                      m->anchoredPosition.x =
                                          startAnchored + std::clamp(t, 0.0f, 1.0f) * (target - startCanvas);
                                  })
                .SetEase(TabTransitionEase)
                .SetUpdate(Engine::TweenUpdate::Unscaled)
                .LinkTo(Owner());
    }
    // Set last, because the deselection above still needs the old index.
    CurrentTab = index;
}

// Gives null for an index out of range. The pointer refers into Tabs, so it must not be kept
// across a change to that vector.
const TabMenu::TabData* TabMenu::GetTabData(int value) const {
    if (value < 0 || value >= static_cast<int>(Tabs.size())) {
        return nullptr;
    }
    return &Tabs[static_cast<std::size_t>(value)];
}

void TabMenu::UpdateLayout() {
    if (Engine::Ui::HorizontalLayoutGroup* group = TabGroup.Get()) {
        group->Rebuild();
    }
}

void TabMenu::Slide(float deltaX) {
    if (!Container || Tabs.empty()) {
        return;
    }
    if (!sliding) {
        // The finger takes the row where it is, mid-slide or not.
        containerTween.Kill();
        sliding = true;
    }
    // The bounds swap and change sign because the container runs against the pages. With
    // StopBorder (-500, 2500), x stays between -2500 and 500.
    SetContainerX(std::clamp(AnchoredPosition.x + deltaX, -StopBorder.y, -StopBorder.x));
}

// Picks the nearest page first, then lets a shorter pull count as a swipe. With a width of 1000,
// tab 1 current and a threshold of 0.2, a release at x -1250 rounds to tab 1, but the pull of -250
// exceeds 200, so tab 2 is chosen. At -1150 the row returns to tab 1.
void TabMenu::EndSlide() {
    if (!sliding) {
        return;
    }
    sliding = false;
    const float width = std::max(CanvasSize.x, 1.0f);
    const float pulled = AnchoredPosition.x + TabPosition(CurrentTab).x; // < 0: pulled toward the next tab
    // This yields a slot, which is used as an index into Tabs, so each page's ContainerOrder has
    // to equal its place in that list.
    int target = RoundHalfToEven(-AnchoredPosition.x / width);
    if (target == CurrentTab && std::abs(pulled) > SwipeThreshold * width) {
        target += pulled < 0.0f ? 1 : -1;
    }
    // A pull beyond the first or last page asks for a tab that doesn't exist; the clamp sends the
    // row back to the end page.
    target = std::clamp(target, 0, static_cast<int>(Tabs.size()) - 1);
    MoveContainer(target);
}

// Pointer movement comes in pixels and the row moves in canvas units. A container 1080 units wide
// that covers 540 pixels gives 2, so a drag of 10 pixels moves the row 20 units.
float TabMenu::CanvasUnitsPerPixel() const {
    const Engine::Ui::RectTransform* box = Container.Get();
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
    const Engine::Ui::RectTransform* box = Container.Get();
    // Only the width is compared, since page slots depend on nothing else. A settle begun just
    // above is killed too, but MoveContainer has already updated CurrentTab, so the row jumps to
    // the tab it was heading for.
    if (box && !Tabs.empty() && box->Size().x != CanvasSize.x) {
        CanvasSize = box->Size();
        PlacePages();
        containerTween.Kill();
        sliding = false;
        SetContainerX(-TabPosition(CurrentTab).x);
        TargetAnchoredPosition = AnchoredPosition;
    }
}

} // namespace Vond::Managers::Menu

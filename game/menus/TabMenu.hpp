#pragma once
// The main menu's row of full-screen tabs: the pages sit side by side in one
// container, which slides to show one of them, with a bar of tab buttons and a
// highlight that follows the selected button. A tap on a button slides to its
// tab; a horizontal swipe drags the row under the finger and, on release,
// settles on the neighbour once it was pulled past swipeThreshold of a page.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"

#include <glm/vec2.hpp>
#include <vector>

namespace Vond::Managers::Menu {

class Tab;
class TabMenuButton;

class TabMenu : public Engine::Behaviour, public Engine::Ui::IDragHandler {
public:
    struct TabData {
        Engine::Ref<Tab> tab;
        Engine::Ref<TabMenuButton> Button;
        float BackgroundOpacity = 0.0f; // tabBackground's alpha while this tab is shown
    };

    Engine::Ref<Engine::Ui::RectTransform> Container;   // holds every page side by side
    Engine::Ref<Engine::Ui::RectTransform> SelectedTab; // the highlight under the selected button
    Engine::Ref<Engine::Ui::HorizontalLayoutGroup> TabGroup;
    std::vector<TabData> Tabs; // in tab order
    Engine::Ref<Engine::Ui::Image> TabBackground;
    float TabTransitionDuration = 0.35f; // real seconds
    Engine::Ease TabTransitionEase = Engine::Ease::OutCubic;
    float SwipeThreshold = 0.2f; // fraction of a page width a swipe must pull to change tab

    // Run-time state, canvas units.
    glm::vec2 AnchoredPosition{0.0f};
    glm::vec2 TargetAnchoredPosition{0.0f};
    glm::vec2 CanvasSize{0.0f};
    glm::vec2 Border{0.0f};
    glm::vec2 StopBorder{0.0f};
    int CurrentTab = 0;

    // The tab the menu opens on: half the count, halves to even (5 -> 2, 3 -> 2, 1 -> 0).
    static int MiddleTab(int count);
    // Lays out the pages and buttons and shows the middle tab at once.
    void Initialize();
    // Slides to tab `index` over tabTransitionDuration; a slide under way is dropped
    // and the new one starts from where the row is.
    void MoveContainer(int index);
    const TabData* GetTabData(int value) const;
    void UpdateLayout();
    // Drags the row by `deltaX` canvas units, no further than half a page past either end.
    void Slide(float deltaX);
    // Settles a dragged row on a tab.
    void EndSlide();
    bool Sliding() const { return sliding; }

    void OnDrag(const Engine::Ui::PointerEventData& event) override;
    // Ends a swipe once the finger is lifted (the release goes to the button the
    // swipe started on, if any, so it is not seen as a pointer-up here), and
    // follows a change of the page width.
    void Update() override;

private:
    void PlacePages();
    glm::vec2 TabPosition(int index) const;
    void SetContainerX(float x);
    float CanvasUnitsPerPixel() const;

    Engine::Tween containerTween;
    Engine::Tween highlightTween;
    bool sliding = false;
};

} // namespace Vond::Managers::Menu

/*
 * Moves keyboard focus between on-screen controls and clicks the focused one. Each Update first
 * lets a pointer press or a match in play drop the focus, then reads the keys, gathers the
 * reachable controls afresh and checks that the focused one is still among them. With no valid
 * focus the largest control is taken; otherwise a key presses it, steps in reading order or moves
 * by direction. The focused reference and the showing flag are the shared state, and PlaceFrame
 * turns them into the frame's position or hides it.
 */
#include "game/menus/MenuNavigator.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/SettingsPanel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vond::Managers::Menu {

using Engine::Key;
using Engine::Ui::Selectable;

namespace {

Engine::Ui::Rect ScreenRectOf(const Selectable& control) {
    return Engine::Ui::RectTransform::Of(const_cast<Engine::Object&>(control.Owner())).ScreenRect();
}

glm::vec2 CentreOf(const Selectable& control) {
    return ScreenRectOf(control).Center();
}

// Reading order on screen: top to bottom, then left to right within a row.
bool ReadsBefore(const Selectable* a, const Selectable* b) {
    const glm::vec2 ca = CentreOf(*a);
    const glm::vec2 cb = CentreOf(*b);
    // The tolerance is a quarter of the smaller height, so slightly uneven controls still share a
    // row: with heights 80 and 120 it is 20, and centres 15 apart are ordered by x alone.
    const float rowTolerance = 0.25f * std::min(ScreenRectOf(*a).size.y, ScreenRectOf(*b).size.y);
    if (std::fabs(ca.y - cb.y) > rowTolerance) {
        return ca.y > cb.y; // y grows upward
    }
    return ca.x < cb.x;
}

} // namespace

std::vector<Selectable*> MenuNavigator::Candidates() const {
    Engine::Runtime& runtime = GetRuntime();
    const Engine::Screen& screen = runtime.GetScreen();
    auto& ui = runtime.Get<Engine::Ui::UiSystem>();
    std::vector<Selectable*> out;
    for (Selectable* control : runtime.FindAll<Selectable>(false)) {
        // Disabled and non-interactable controls are dropped first, so focus can't rest on
        // something that would ignore the press.
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) {
            continue;
        }
        const glm::vec2 centre = CentreOf(*control);
        const bool onScreen =
            centre.x >= 0.0f && centre.y >= 0.0f && centre.x <= screen.width && centre.y <= screen.height;
        if (onScreen && ui.IsFrontmostAt(control->Owner(), centre)) {
            out.push_back(control);
        }
    }
    return out;
}

Selectable* MenuNavigator::Nearest(const std::vector<Selectable*>& candidates, const Selectable& from,
                                   glm::vec2 step) {
    const glm::vec2 origin = CentreOf(from);
    // The step turned by a quarter: projecting an offset on it gives the sideways distance. It
    // relies on step being a unit vector along one axis, as Update passes it.
    const glm::vec2 across(-step.y, step.x);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : candidates) {
        if (control == &from) {
            continue;
        }
        const glm::vec2 offset = CentreOf(*control) - origin;
        const float along = offset.x * step.x + offset.y * step.y;
        const float aside = std::fabs(offset.x * across.x + offset.y * across.y);
        // Controls level with the origin or behind it are out; the one-pixel margin also drops
        // those whose centres practically coincide with it.
        if (along <= 1.0f) {
            continue; // not that way
        }
        // Straight ahead beats near but off to the side, as a person reads "the one below".
        const float score = along + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    return best;
}

// True only with the main menu down, the game panel shown and the settings panel not shown.
// Without a menu manager it is false, so the keys go on moving the focus.
bool MenuNavigator::MatchInPlay() const {
    const MenuManager* manager = menus.Get();
    if (!manager || manager->MainMenuUp()) {
        return false;
    }
    const GamePanel* game = manager->GetGamePanel();
    const SettingsPanel* settings = manager->GetSettingsPanel();
    return game && game->IsShown() && !(settings && settings->IsShown());
}

void MenuNavigator::Update() {
    const Engine::Input& input = GetRuntime().GetInput();
    if (input.PointerDownThisFrame()) {
        Hide(); // a touch or a click: the frame goes until a key brings it back
        return;
    }
    if (MatchInPlay()) {
        // Only the focus is dropped here, while showing keeps its value. If the keyboard was in
        // use before the match, the next panel gets a focused control without another key press.
        if (focused) {
            focused.Reset(nullptr);
            PlaceFrame();
        }
        return; // the keys are the athlete's now
    }
    const bool tab = input.GetKeyDown(Key::Tab);
    const bool press = input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space);
    glm::vec2 step(0.0f);
    // One direction a frame: when several arrows go down together, the first in this chain wins,
    // so no diagonal step reaches Nearest.
    if (input.GetKeyDown(Key::Left)) {
        step = {-1.0f, 0.0f};
    } else if (input.GetKeyDown(Key::Right)) {
        step = {1.0f, 0.0f};
    } else if (input.GetKeyDown(Key::Up)) {
        step = {0.0f, 1.0f};
    } else if (input.GetKeyDown(Key::Down)) {
        step = {0.0f, -1.0f};
    }
    const bool moved = tab || step != glm::vec2(0.0f);
    // While the frame shows, the rest runs even without a key, so the frame follows a moving
    // control and a lost focus is replaced.
    if (!moved && !press && !showing) {
        return; // nothing to do until the keyboard is used
    }

    std::vector<Selectable*> candidates = Candidates();
    Selectable* current = focused.Get();
    if (current && std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        current = nullptr; // its panel went, or something now lies over it
    }
    if (!current) {
        // The largest control is the screen's main action (PLAY, NEXT, RETRY, CONTINUE).
        Selectable* main = nullptr;
        // Starts below zero so that even a control with no area can be chosen; on equal areas the
        // earlier candidate stays.
        float mainArea = -1.0f;
        for (Selectable* control : candidates) {
            const glm::vec2 size = ScreenRectOf(*control).size;
            if (size.x * size.y > mainArea) {
                mainArea = size.x * size.y;
                main = control;
            }
        }
        showing = showing || moved || press;
        // With no candidates main is null, which clears the focus and hides the frame until a
        // later frame finds a control.
        Focus(main);
        return; // the first key shows where the focus is; the next one acts
    }
    showing = true;
    // Press comes before Tab, and Tab before the arrows, when they arrive in the same frame.
    if (press) {
        Press(*current);
    } else if (tab) {
        std::sort(candidates.begin(), candidates.end(), ReadsBefore);
        auto it = std::find(candidates.begin(), candidates.end(), current);
        // The find can't miss, since a current control outside the candidates was cleared above.
        // After the last control the focus wraps round to the first.
        Focus(++it == candidates.end() ? candidates.front() : *it);
    } else if (step != glm::vec2(0.0f)) {
        if (Selectable* next = Nearest(candidates, *current, step)) {
            Focus(next);
        }
    }
    // Placed again even when the focus stayed put, because the control may have moved or a press
    // may have changed the screen. PlaceFrame reads the focused reference anew rather than using
    // current.
    PlaceFrame();
}

void MenuNavigator::Focus(Selectable* control) {
    focused.Reset(control);
    PlaceFrame();
}

void MenuNavigator::Hide() {
    showing = false;
    focused.Reset(nullptr);
    PlaceFrame();
}

void MenuNavigator::Press(Selectable& control) {
    // The same click a tap on its centre gives, to every click handler on it
    // (the button's action, its punch and its sound), and nothing else.
    Engine::Ui::PointerEventData event;
    event.position = CentreOf(control);
    event.pressPosition = event.position;
    event.hitObject = &control.Owner();
    event.canvas = Engine::Ui::RectTransform::Of(control.Owner()).RootCanvas();
    // Held as a reference because a handler may destroy the object; the loop tests it before every
    // call.
    Engine::Ref<Engine::Object> owner(&control.Owner());
    for (auto* handler : control.Owner().GetComponents<Engine::Ui::IPointerClickHandler>()) {
        if (!owner) {
            break; // a handler tore the control down
        }
        handler->OnPointerClick(event);
    }
}

void MenuNavigator::PlaceFrame() {
    Engine::Ui::RectTransform* ring = frame.Get();
    if (!ring) {
        return;
    }
    Selectable* control = focused.Get();
    if (!control || !showing) {
        ring->Owner().SetActive(false);
        return;
    }
    auto* parent = ring->Owner().Parent() ? &Engine::Ui::RectTransform::Of(*ring->Owner().Parent()) : nullptr;
    const Engine::Ui::Rect rect = ScreenRectOf(*control);
    // The control and the frame may be on different canvases, so both corners go through screen
    // space into the frame's parent. If either can't be converted, the frame is hidden.
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    if (!parent || !parent->ScreenPointToLocalPoint(rect.min, low) ||
        !parent->ScreenPointToLocalPoint(rect.Max(), high)) {
        ring->Owner().SetActive(false);
        return;
    }
    ring->Owner().SetActive(true);
    ring->anchorMin = ring->anchorMax = glm::vec2(0.5f);
    ring->anchoredPosition = (low + high) * 0.5f;
    // The margin counts on both sides: corners (-100, -30) and (100, 30) give a centre of (0, 0)
    // and a size of 228 by 88.
    ring->sizeDelta = (high - low) + glm::vec2(2.0f * kFrameMargin);
}

} // namespace Vond::Managers::Menu

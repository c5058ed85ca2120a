/*
 * Builds and runs the outfit panel: item buttons, colour swatches and the pages that hold them.
 * CustomizationPanel::Initialize prepares the category lists, makes a child object per entry and
 * hands it a pointer into the list, then TopButton shows one page. A press writes the choice
 * through the entry's data and leaves the widgets alone; they redraw, and the athlete is dressed
 * again, when the SelectedItem event arrives. The lists must therefore outlive the widgets and not
 * grow while these exist.
 */
#include "game/customisation/shop/CustomizationColor.hpp"
#include "game/customisation/shop/CustomizationItem.hpp"
#include "game/customisation/shop/CustomizationPanel.hpp"

#include "engine/tween/Tweens.hpp"
#include "game/customisation/catalogue/ColorDataList.hpp"
#include "game/customisation/catalogue/ItemDataList.hpp"
#include "game/customisation/skins/UpdateSkin.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Customisation {

using Vond::EventTypes;
using Vond::Managers::Events::EventArgs;
using Vond::Managers::Events::Listener;

namespace {

// Has no null check, so the main manager and its event manager must exist before an Initialize
// here runs.
Vond::Managers::Events::EventManager& Bus() {
    return *Vond::Managers::MainManager::Instance()->GetEventManager();
}

// Switches the whole owning object, not just the image, and accepts an empty reference, so a
// template may leave a part out.
void Show(const Engine::Ref<Engine::Ui::Image>& image, bool shown) {
    if (image) {
        image->Owner().SetActive(shown);
    }
}

void Show(const Engine::Ref<Engine::Ui::Button>& button, bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

} // namespace

// ---- item button ----

void CustomizationItem::Initialize(const ItemData& data) {
    item = &data;
    boughtListener = Bus().Listen(EventTypes::BoughtItem, Listener::Of<&CustomizationItem::SetBought>(this));
    selectedListener =
        Bus().Listen(EventTypes::SelectedItem, Listener::Of<&CustomizationItem::UpdateItem>(this));
    UpdateItem();
}

// A locked item returns early and keeps the look its template gave it. For an owned one SetBought
// comes first to lift the lock, then the saved choice picks between the worn mark and the select
// button.
void CustomizationItem::UpdateItem(const EventArgs*) {
    if (!item || !item->CheckIfBought()) {
        return; // locked
    }
    SetBought();
    if (item->CheckIfSelected()) {
        Select();
    } else {
        Deselect();
    }
}

void CustomizationItem::SetBought(const EventArgs*) {
    if (item && Icon) {
        Icon->sprite = item->Icon;
    }
    if (SelectButton) {
        SelectButton->interactable = true;
    }
    Show(Locked, false);
}

// The mark and the select button swap places, so a worn item offers no button to put it on again.
void CustomizationItem::Select() {
    Show(Selected, true);
    Show(SelectButton, false);
}

void CustomizationItem::Deselect() {
    Show(Selected, false);
    Show(SelectButton, true);
}

void CustomizationItem::SelectButtonPress() {
    if (item) {
        item->TryToSelect();
    }
}

void CustomizationItem::DeselectButtonPress() {
    if (item) {
        item->Deselect();
    }
}

// ---- swatch ----

void CustomizationColor::Initialize(const ColorData& data) {
    selectedListener =
        Bus().Listen(EventTypes::SelectedItem, Listener::Of<&CustomizationColor::UpdateItem>(this));
    colour = &data;
    if (Icon) {
        Icon->color = data.Icon;
    }
    UpdateItem();
}

// Colours have no owned state, so the saved choice alone decides, and a swatch without data counts
// as not chosen.
void CustomizationColor::UpdateItem(const EventArgs*) {
    if (colour && colour->CheckIfSelected()) {
        Select();
    } else {
        Deselect();
    }
}

void CustomizationColor::Select() {
    Show(Selected, true);
}

void CustomizationColor::Deselect() {
    Show(Selected, false);
}

void CustomizationColor::SelectedButtonPress() {
    if (colour) {
        colour->SetSelected();
    }
}

// ---- panel ----

Engine::Ui::CanvasGroup& CustomizationPanel::GroupOf(Engine::Object& o) {
    auto* group = o.GetComponent<Engine::Ui::CanvasGroup>();
    return group ? *group : o.AddComponent<Engine::Ui::CanvasGroup>();
}

void CustomizationPanel::Initialize() {
    // A skin assigned beforehand is kept; the search by name runs for an empty reference. Without
    // a skin the panel still works, and UpdateSelection does nothing.
    if (!playerSkin) {
        // The menu stage's athlete, built beside the menu in the same scene.
        if (Engine::Object* player = GetRuntime().FindObject("PlayerCharacter")) {
            playerSkin.Reset(player->GetComponent<UpdateSkin>());
        }
    }
    selectedListener =
        Bus().Listen(EventTypes::SelectedItem, Listener::Of<&CustomizationPanel::UpdateSelection>(this));
    for (CustomizationItemContainer& record : custDatas) {
        if (!record.data || !record.container) {
            continue;
        }
        // Must come before the buttons are made: it gives the items the ids and save keys that
        // CheckIfBought and CheckIfSelected need as soon as a button is initialised.
        record.data->Initialize();
        const auto& items = record.data->GetItemDatas();
        for (std::size_t i = 0; i < items.size(); ++i) {
            Engine::Object& o = record.container->CreateChild(customizationItem.name + std::to_string(i));
            customizationItem.build(o);
            auto* button = o.GetComponent<CustomizationItem>();
            if (!button) {
                continue;
            }
            if (!record.deselectable) {
                Show(button->DeselectButton, false);
            }
            record.list.emplace_back(button);
            button->Initialize(items[i]);
        }
        ColorDataList* colours = record.color.colorData;
        if (colours && record.color.colorContainer) {
            colours->Initialize();
            const auto& list = colours->GetColors();
            for (std::size_t i = 0; i < list.size(); ++i) {
                Engine::Object& o =
                    record.color.colorContainer->CreateChild(colorItem.name + std::to_string(i));
                colorItem.build(o);
                if (auto* swatch = o.GetComponent<CustomizationColor>()) {
                    record.color.colorList.emplace_back(swatch);
                    swatch->Initialize(list[i]);
                }
            }
        }
    }
    // Every page starts hidden; TopButton shows the first.
    for (CustomizationItemContainer& record : custDatas) {
        if (record.container) {
            record.container->SetActive(false);
        }
        if (record.color.colorContainer) {
            record.color.colorContainer->SetActive(false);
        }
    }
    // A step of 0 hides and shows the page at index, which also fills the header and starts the
    // first fade.
    TopButton(0);
    // The first child is what Open and Close switch on and off; without one they still fade the
    // group.
    if (Owner().ChildCount() > 0) {
        child.Reset(&Owner().Child(0));
    }
}

void CustomizationPanel::Open() {
    if (Engine::Object* c = child.Get()) {
        c->SetActive(true);
    }
    // Two fades must not write the same alpha. The new one starts from 0 even if a closing fade
    // was halfway.
    panelFade.Kill();
    Engine::Ui::CanvasGroup& group = GroupOf(Owner());
    // The fade outlives this call, so it holds a reference it checks at each step, not the bare
    // group.
    Engine::Ref<Engine::Ui::CanvasGroup> ref(&group);
    panelFade = Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, kOpenSeconds,
                                      [ref](float a) {
                                          if (ref) {
                                              ref->alpha = a;
                                          }
                                      })
                    .SetEase(Engine::Ease::Linear)
                    .SetUpdate(Engine::TweenUpdate::Unscaled);
}

void CustomizationPanel::Close() {
    panelFade.Kill();
    Engine::Ui::CanvasGroup& group = GroupOf(Owner());
    Engine::Ref<Engine::Ui::CanvasGroup> ref(&group);
    // Copied so the completion callback needs nothing from this panel. Hiding waits for the end of
    // the fade, or there would be nothing left to see fading.
    Engine::Ref<Engine::Object> content = child;
    panelFade = Engine::Tweens::Float(GetRuntime(), 1.0f, 0.0f, kOpenSeconds,
                                      [ref](float a) {
                                          if (ref) {
                                              ref->alpha = a;
                                          }
                                      })
                    .SetEase(Engine::Ease::Linear)
                    .SetUpdate(Engine::TweenUpdate::Unscaled)
                    .OnComplete([content] {
                        if (content) {
                            content->SetActive(false);
                        }
                    });
}

void CustomizationPanel::TopButton(int value) {
    if (custDatas.empty()) {
        return;
    }
    const int count = static_cast<int>(custDatas.size());
    // index is used before it is wrapped, so it must already be a valid page. The old page is
    // hidden first, which keeps a step of 0 from hiding the page it has just shown.
    CustomizationItemContainer& from = custDatas[static_cast<std::size_t>(index)];
    if (from.container) {
        from.container->SetActive(false);
    }
    if (from.color.colorContainer) {
        from.color.colorContainer->SetActive(false);
    }
    // Made for steps of one: with 6 pages, 5 + 1 gives 0 and 0 - 1 gives 5. A longer step stops at
    // the end it wraps to, so 4 + 3 gives 0, not 1.
    index += value;
    if (index < 0) {
        index = count - 1;
    } else if (index >= count) {
        index = 0;
    }
    CustomizationItemContainer& to = custDatas[static_cast<std::size_t>(index)];
    if (to.container) {
        to.container->SetActive(true);
    }
    if (containerIcon) {
        containerIcon->sprite = to.containerIcon;
    }
    if (containerName && to.data) {
        containerName->text = to.data->name;
    }
    const bool hasColours = to.color.colorData != nullptr;
    if (hasColours && to.color.colorContainer) {
        to.color.colorContainer->SetActive(true);
    }
    if (colorPanel) {
        colorPanel->SetActive(hasColours);
    }
    // Fade the new page in.
    pageFade.Kill();
    Engine::Ref<Engine::Ui::CanvasGroup> pageGroup;
    if (to.container && to.container->Parent()) {
        pageGroup.Reset(&GroupOf(*to.container->Parent()));
    }
    Engine::Ref<Engine::Ui::CanvasGroup> colourGroup;
    if (colorPanel) {
        colourGroup.Reset(&GroupOf(*colorPanel));
    }
    Engine::Ref<Engine::Ui::Image> icon = containerIcon;
    auto write = [pageGroup, colourGroup, icon](float a) {
        if (pageGroup) {
            pageGroup->alpha = a;
        }
        if (colourGroup) {
            colourGroup->alpha = a;
        }
        if (icon) {
            icon->color.a = a;
        }
    };
    // Applied at once so the new page doesn't show at full strength before the fade's first step.
    write(0.0f);
    pageFade = Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, kPageFadeSeconds, write)
                   .SetEase(Engine::Ease::Linear)
                   .SetUpdate(Engine::TweenUpdate::Unscaled);
}

void CustomizationPanel::UpdateSelection(const EventArgs*) {
    if (UpdateSkin* skin = playerSkin.Get()) {
        skin->UpdateCharacter();
    }
}

} // namespace Vond::Customisation

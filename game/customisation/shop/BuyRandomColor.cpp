/*
 * Keeps the locks of the clothes colours and runs the paid draw that opens one of them.
 * FromCatalogue builds the lock list from the catalogue and the save; OpenLocks then ties locks to
 * covers on the board and hides the covers of colours already open. SpinButton charges the price
 * and starts Spin, which gathers the covers still showing, moves the highlight and unlocks the
 * winner through BuyColorList. buyColor must be set before Start, or no cover is tied to a lock.
 */
#include "game/customisation/shop/BuyRandomColor.hpp"

#include "game/customisation/shop/BuyColorList.hpp"
#include "game/customisation/shop/MenuPayment.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Customisation {

using Vond::Managers::SavedSettings::Store;
namespace SavedKeys = Vond::Managers::SavedKeys;

BuyColorList BuyColorList::FromCatalogue(const Catalogue& catalogue) {
    BuyColorList list;
    for (std::size_t i = 0; i < catalogue.LockedColours.size(); ++i) {
        Item item;
        // Locked needs both a starting lock and no saved win: a colour that starts open stays open
        // whatever the save holds.
        item.isLocked = catalogue.LockedColours[i] &&
                        Store().GetInt(SavedKeys::UnlockedColourKey(static_cast<int>(i)), 0) != 1;
        list.items.push_back(item);
    }
    return list;
}

void BuyColorList::Unlock(std::size_t index) {
    if (index >= items.size()) {
        return;
    }
    items[index].isLocked = false;
    Store().SetInt(SavedKeys::UnlockedColourKey(static_cast<int>(index)), 1);
}

int BuyColorList::LockedCount() const {
    int locked = 0;
    for (const Item& item : items) {
        locked += item.isLocked ? 1 : 0;
    }
    return locked;
}

namespace {

void Grow(const Engine::Ref<Engine::Object>& cover, float by) {
    if (Engine::Object* o = cover.Get()) {
        o->SetLocalScale(o->LocalScale() + glm::vec3(by));
    }
}

} // namespace

void BuyRandomColor::OpenLocks() {
    GetColorsInList();
    GetLocksInScriptable();
    if (!buyColor) {
        return;
    }
    for (const BuyColorList::Item& item : buyColor->items) {
        if (!item.isLocked && item.lockCover) {
            item.lockCover->SetActive(false);
        }
    }
}

void BuyRandomColor::GetColorsInList() {
    if (Engine::Object* parent = locks.Get()) {
        for (const auto& c : parent->Children()) {
            allColors.emplace_back(c.get());
        }
    }
}

void BuyRandomColor::GetLocksInScriptable() {
    if (!buyColor) {
        return;
    }
    // Pairs by position: child k of locks covers colour k, so the children must keep the
    // catalogue's order. The surplus of the longer list is left alone.
    for (std::size_t k = 0; k < buyColor->items.size() && k < allColors.size(); ++k) {
        buyColor->items[k].lockCover = allColors[k];
    }
}

void BuyRandomColor::GetSpinColors() {
    if (Engine::Object* parent = locks.Get()) {
        for (const auto& c : parent->Children()) {
            if (c->ActiveSelf()) {
                spinColorsList.emplace_back(c.get());
            }
        }
    }
}

bool BuyRandomColor::SpinButton() {
    // A second draw over the same covers, or a draw with nothing to win, would take the coins for nothing.
    if (IsSpinning() || !buyColor || buyColor->LockedCount() == 0) {
        return false;
    }
    if (!MenuPayment()(price)) {
        return false;
    }
    spin = GetRuntime().Get<Engine::Routines>().Start(*this, Spin(spinAmount, spinColorsList));
    return true;
}

Engine::Routine BuyRandomColor::Spin(int laps, std::vector<Engine::Ref<Engine::Object>>& colors) {
    GetSpinColors();
    if (colors.empty()) {
        co_return;
    }
    // With 5 covers, 2 laps and 0.1 s each, this part lasts about 1 second.
    while (laps > 0) {
        --laps;
        for (const auto& cover : colors) {
            Grow(cover, kGrow);
            co_await Engine::WaitRealSeconds(spinTime);
            Grow(cover, -kGrow);
        }
    }
    const int winner = GetRuntime().GetRandom().Range(0, static_cast<int>(colors.size()));
    // winner is both the index of the prize and the number of covers passed first. With winner 3
    // the waits are 0.1, 0.25 and 0.4 s; with 0 the loop is skipped.
    for (int j = 0; j < winner; ++j) {
        const auto& cover = colors[static_cast<std::size_t>(j)];
        Grow(cover, kGrow);
        co_await Engine::WaitRealSeconds(spinTime + lastSpinTimeDelay);
        Grow(cover, -kGrow);
        lastSpinTimeDelay += kSlowDownStep;
    }
    const Engine::Ref<Engine::Object> won = colors[static_cast<std::size_t>(winner)];
    Grow(won, kWinnerGrow);
    co_await Engine::WaitRealSeconds(spinTime + 0.5f);
    if (buyColor && won) {
        // An index into colors is not a colour's index, as open colours are left out, so the
        // cover's name finds the lock. Names must therefore differ between covers.
        for (std::size_t k = 0; k < buyColor->items.size(); ++k) {
            const auto& cover = buyColor->items[k].lockCover;
            if (cover && cover->Name() == won->Name()) {
                buyColor->Unlock(k);
                break;
            }
        }
        won->SetLocalScale(won->LocalScale() - glm::vec3(kWinnerGrow));
        won->SetActive(false);
    }
    lastSpinTimeDelay = 0.0f;
    // GetSpinColors appends, so without this the next draw would list the old covers again, the
    // won one included.
    colors.clear();
}

} // namespace Vond::Customisation

#pragma once
// The house adverts' screens in the game's look, under `parent`, with their
// buttons wired to `service`.

#include "engine/core/Object.hpp"
#include "game/ads/HouseAdScreens.hpp"

namespace Vond::Ads {
class HouseAdSdk;
}
namespace Vond::Managers::Menu {
class WinPanel;
}

namespace Vond::Content::detail {

Vond::Ads::HouseAdScreens BuildAdScreens(Engine::Object& parent, Vond::Ads::HouseAdSdk& service);
// The win panel's offer to double the match's coins by watching a rewarded
// advert, under its card; it exists only in runs with adverts.
void AddDoubleRewardButton(Vond::Managers::Menu::WinPanel& panel);

} // namespace Vond::Content::detail

#pragma once
// Puts the advert layer into the manager scene when this run shows adverts
// (Vond::Ads::AdsSetup): the AdsManager with its three formats, the game's own
// advert service and what it draws (consent dialog, full-screen advert, banner
// strip), wired to the hub's interstitial schedule. Without adverts it adds
// nothing.

namespace Engine {
class Object;
}

namespace Vond::Content {

// Sort orders: the banner over the match but under the main menu, whose tab bar
// has the same place and size and so covers it there; the consent dialog and
// full-screen adverts over everything.
inline constexpr int kBannerSortOrder = 9;
inline constexpr int kFullScreenAdSortOrder = 60;

void InstallAds(Engine::Object& hubObject);

} // namespace Vond::Content

/*
 * Holds at most one banner slot, made by the SDK for the identifier SetID picked, so SetSdk and
 * SetID come before the first LoadAd.
 */
#include "game/ads/BannerAD.hpp"

#include "engine/core/Log.hpp"
#include "game/ads/AdvertSdk.hpp"

namespace Vond::Ads {

// Defined here, where BannerView is a complete type, because the unique_ptr member must be able to
// delete it.
BannerAD::BannerAD() = default;
BannerAD::~BannerAD() = default;

void BannerAD::SetID(bool test) {
    adUnitId = test ? TestIDAndroid : AdsIDAndroid;
}

void BannerAD::CreateBannerView() {
    Engine::Log::Info("Creating banner view");
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    if (!sdk) {
        Engine::Log::Error("The banner format has no advertising SDK to make a banner with");
        return;
    }
    // A later SetID does not reach this slot; it counts from the next one made.
    bannerView = sdk->CreateBannerView(adUnitId);
}

void BannerAD::LoadAd() {
    if (!bannerView) {
        CreateBannerView();
    }
    if (!bannerView) {
        return; // the line above said why
    }
    Engine::Log::Info("Loading banner ad.");
    bannerView->LoadAd();
}

void BannerAD::DestroyBannerView() {
    if (!bannerView) {
        return;
    }
    Engine::Log::Info("Destroying banner view.");
    bannerView->Destroy();
    bannerView.reset();
}

} // namespace Vond::Ads

#pragma once
// A banner slot of the standard banner size at the bottom of the screen, as
// the advertising SDK makes it for one ad-unit identifier.

namespace Vond::Ads {

class BannerView {
public:
    virtual ~BannerView() = default;
    // Asks for an advert to fill the slot; the slot shows it once one arrives.
    virtual void LoadAd() = 0;
    // Takes the slot off the screen for good.
    virtual void Destroy() = 0;
};

} // namespace Vond::Ads

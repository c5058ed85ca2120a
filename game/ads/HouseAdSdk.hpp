#pragma once
// The game's own advertising service: no network, adverts for the game's own
// shop, made and shown on this device. It asks for consent once (the answer is
// kept in the saved settings under "AdsConsent"), fills load requests at the
// rates of its settings after a load time of real seconds, runs a countdown
// before a full-screen advert can be closed (a rewarded one pays when its
// countdown ends) and fails the steps its settings say should fail. Every
// answer is delivered from its Update, on the main thread.
//
// The consent form is a card, not a wall: it waits for its screen (the main
// menu, never a level's start screen) and a touch beside it goes on to what it
// touched and puts the question off until that screen comes again.

#include "engine/core/Behaviour.hpp"
#include "game/ads/AdvertSdk.hpp"
#include "game/ads/HouseAdScreens.hpp"
#include "game/ads/HouseAdSettings.hpp"
#include "game/ads/MainThreadQueue.hpp"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vond::Ads {

namespace detail {
class HouseAdvert;
class HouseBanner;
} // namespace detail

class HouseAdSdk : public Engine::Behaviour, public AdvertSdk {
public:
    static constexpr const char* kConsentKey =
        "AdsConsent"; // int: 1 adverts allowed, 0 refused; absent: not asked

    HouseAdSettings Settings;
    HouseAdScreens Screens;
    // The scene the consent form shows over: while it is loaded and no scene
    // change is pending. Empty: over whatever is up when the form is asked for.
    std::string ConsentScene;

    void Update() override;

    void RequestConsentInfoUpdate(ErrorCallback done) override;
    void LoadAndShowConsentFormIfRequired(ErrorCallback done) override;
    bool CanRequestAds() const override;
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId) override;

    // The consent dialog's two buttons.
    void AnswerConsent(bool allowAdverts);
    // The full-screen advert's close button; does nothing while the countdown runs.
    void CloseAdvert();

    // Asked for and not answered yet; the dialog may be waiting for its screen.
    bool ConsentPending() const { return consentDone != nullptr; }
    bool ConsentDialogShown() const;
    bool AdvertShowing() const { return showing != nullptr; }
    // Real seconds until the showing advert can be closed (0 when it can, or none shows).
    double CountdownLeft() const { return showing ? std::max(0.0, countdownLeft) : 0.0; }
    bool BannerShown() const;

    // For the advert and banner objects this service hands out.
    void Present(std::shared_ptr<detail::HouseAdvert> advert, std::function<void()> onRewardEarned);
    void LoadBanner(std::shared_ptr<detail::HouseBanner> banner);
    void ShowBanner(bool shown);

private:
    struct Timed {
        double at;
        std::function<void()> run;
    };
    void After(double seconds, std::function<void()> run);
    bool Filled(AdFormat format);
    void ShowCountdown();
    void UpdateConsentForm();
    bool TouchedBesideConsentCard() const;

    MainThreadQueue queue;
    std::vector<Timed> timed;
    std::vector<Timed> due;
    double now = 0.0; // real seconds since this service woke
    std::mt19937 fill;
    bool fillSeeded = false;
    ErrorCallback consentDone;
    bool consentPutOff = false; // a touch went beside the card; back when its screen comes again
    std::shared_ptr<detail::HouseAdvert> showing;
    std::function<void()> showingReward;
    double countdownLeft = 0.0;
    int shownInterstitials = 0;
    int shownRewarded = 0;
    int loads = 0;
};

} // namespace Vond::Ads

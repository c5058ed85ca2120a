/*
 * Plays the part of an advertising network on the device itself, with Update as its clock.
 * Requests do not answer at once: those that take load time go through After into a timed list,
 * the others into a queue, and Update runs both before it moves the consent form and the countdown
 * on. Present, ShowCountdown and CloseAdvert carry one full-screen advert at a time from show to
 * close, sharing showing and countdownLeft. Callbacks can therefore start new loads or shows
 * without re-entering the call that asked.
 */
#include "game/ads/HouseAdSdk.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/ads/detail/HouseAdvert.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <cmath>

namespace Vond::Ads {

namespace detail {

HouseAdvert::HouseAdvert(HouseAdSdk& owner, AdFormat format, std::string responseInfo)
    : sdk(&owner), format(format), responseInfo(std::move(responseInfo)) {}

void HouseAdvert::Show(std::function<void()> onRewardEarned) {
    HouseAdSdk* owner = sdk.Get();
    if (!owner || !CanShowAd()) {
        return;
    }
    // The flag goes up before Present, which may still refuse, so a failed show uses the advert up
    // as well. Sharing ownership of itself needs an advert held by a shared_ptr, as Load makes it.
    shown = true;
    owner->Present(shared_from_this(), std::move(onRewardEarned));
}

// The banner does not hold itself alive: the format owns it through a
// unique_ptr, so a pending load keeps only a weak handle.
HouseBanner::HouseBanner(HouseAdSdk& owner, std::string adUnitId)
    : sdk(&owner), adUnitId(std::move(adUnitId)) {}

void HouseBanner::LoadAd() {
    if (HouseAdSdk* owner = sdk.Get(); owner && !destroyed) {
        owner->LoadBanner(std::shared_ptr<HouseBanner>(shared_from_this()));
    }
}

void HouseBanner::Destroy() {
    destroyed = true;
    // All slots share one strip, so a slot that was never filled must not hide a banner another
    // slot put there.
    if (HouseAdSdk* owner = sdk.Get(); owner && filled) {
        owner->ShowBanner(false);
    }
}

} // namespace detail

namespace {
void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}
} // namespace

void HouseAdSdk::Update() {
    now += GetRuntime().GetTime().UnscaledDeltaTime();
    // Answers due by now, in the order they were asked for; one they start waits its own time.
    due.clear();
    // Due entries leave the list before any of them runs, because an answer may call After and
    // grow timed while it is being walked. The 1e-9 lets an entry run on time when summed frame
    // times fall a hair short.
    for (std::size_t i = 0; i < timed.size();) {
        if (timed[i].at <= now + 1e-9) {
            due.push_back(std::move(timed[i]));
            timed.erase(timed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    std::vector<Timed> running;
    running.swap(due);
    for (Timed& t : running) {
        t.run();
    }
    queue.Drain();
    UpdateConsentForm();
    if (showing) {
        const bool wasRunning = countdownLeft > 0.0;
        countdownLeft -= GetRuntime().GetTime().UnscaledDeltaTime();
        // wasRunning limits the reward to the frame that crosses zero: with 0.01 s left and a
        // 0.016 s frame, countdownLeft goes to -0.006, and the next frame starts below zero.
        if (wasRunning && countdownLeft <= 0.0 && showing->Format() == AdFormat::Rewarded && showingReward) {
            queue.Post(std::move(showingReward)); // watched through: the reward comes next frame
            // A moved-from std::function is in an unspecified state, so it is emptied by hand.
            showingReward = nullptr;
        }
        ShowCountdown();
    }
}

void HouseAdSdk::After(double seconds, std::function<void()> run) {
    timed.push_back({now + seconds, std::move(run)});
}

bool HouseAdSdk::Filled(AdFormat format) {
    // Seeding waits for the first draw so that Settings filled in after construction count; a
    // FillSeed changed later has no effect.
    if (!fillSeeded) {
        fill.seed(Settings.FillSeed);
        fillSeeded = true;
    }
    const int percent = format == AdFormat::Interstitial ? Settings.InterstitialFillPercent
                        : format == AdFormat::Rewarded   ? Settings.RewardedFillPercent
                                                         : Settings.BannerFillPercent;
    // The draw is 0 to 99, so 0 percent never fills, 100 always does, and 30 fills on draws 0 to
    // 29. All formats take their draws from one sequence.
    return percent > static_cast<int>(std::uniform_int_distribution<int>(0, 99)(fill));
}

void HouseAdSdk::RequestConsentInfoUpdate(ErrorCallback done) {
    std::optional<std::string> error;
    if (!Settings.ConsentUpdateError.empty()) {
        error = Settings.ConsentUpdateError;
    }
    queue.Post([done = std::move(done), error] { done(error); });
}

void HouseAdSdk::LoadAndShowConsentFormIfRequired(ErrorCallback done) {
    if (Vond::Managers::SavedSettings::Store().HasKey(kConsentKey)) {
        queue.Post([done = std::move(done)] { done(std::nullopt); }); // asked once, never again
        return;
    }
    if (!Settings.ConsentFormError.empty()) {
        queue.Post([done = std::move(done), error = Settings.ConsentFormError] { done(error); });
        return;
    }
    consentDone = std::move(done);
    consentPutOff = false;
    UpdateConsentForm();
}

void HouseAdSdk::UpdateConsentForm() {
    if (!consentDone) {
        return;
    }
    const Engine::SceneManager& scenes = GetRuntime().Scenes();
    const bool onItsScreen =
        ConsentScene.empty() || (!scenes.HasPending() && scenes.GetSceneByName(ConsentScene) != nullptr);
    // Leaving the screen forgets a put-off, so the form returns on the next visit. With
    // ConsentScene empty there is no leaving, and a put-off lasts until the form is asked for
    // again.
    if (!onItsScreen) {
        consentPutOff = false;
    } else if (ConsentDialogShown() && TouchedBesideConsentCard()) {
        consentPutOff = true;
    }
    SetActive(Screens.Consent, onItsScreen && !consentPutOff);
}

bool HouseAdSdk::TouchedBesideConsentCard() const {
    const Engine::Object* card = Screens.ConsentCard.Get();
    // Without a card nothing can count as beside it, so no touch puts the form off.
    if (!card) {
        return false;
    }
    const auto& ui = GetRuntime().Get<Engine::Ui::UiSystem>();
    const Engine::Input& input = GetRuntime().GetInput();
    // A click's press and release may land in one frame, where its touch reads as ended, not begun.
    if (input.PointerDownThisFrame() && !ui.IsFrontmostAt(*card, input.PointerPosition())) {
        return true;
    }
    for (const Engine::Touch& touch : input.Touches()) {
        if (touch.phase == Engine::TouchPhase::Began && !ui.IsFrontmostAt(*card, touch.position)) {
            return true;
        }
    }
    return false;
}

bool HouseAdSdk::ConsentDialogShown() const {
    const Engine::Object* dialog = Screens.Consent.Get();
    return consentDone && dialog && dialog->ActiveSelf();
}

void HouseAdSdk::AnswerConsent(bool allowAdverts) {
    if (!consentDone) {
        return;
    }
    // Saved before the answer is queued, so CanRequestAds already reflects the choice when the
    // callback runs.
    Vond::Managers::SavedSettings::Store().SetInt(kConsentKey, allowAdverts ? 1 : 0);
    SetActive(Screens.Consent, false);
    queue.Post([done = std::move(consentDone)] { done(std::nullopt); });
    consentDone = nullptr;
}

bool HouseAdSdk::CanRequestAds() const {
    // A missing key reads as 0, so not asked yet and refused both hold adverts back.
    return Vond::Managers::SavedSettings::Store().GetInt(kConsentKey, 0) == 1;
}

void HouseAdSdk::Initialize(std::function<void()> done) {
    queue.Post(std::move(done));
}

void HouseAdSdk::Load(AdFormat format, const std::string& adUnitId, LoadCallback done) {
    if (format == AdFormat::Banner) {
        queue.Post([done = std::move(done)] { done(nullptr, "a banner is not a full-screen advert"); });
        return;
    }
    // The number is taken at the request, not the answer, so unfilled loads leave gaps: if #2 gets
    // no fill, the next advert is #3.
    const int number = ++loads;
    Engine::Ref<HouseAdSdk> self(this);
    After(Settings.LoadSeconds, [self, format, adUnitId, number, done = std::move(done)] {
        HouseAdSdk* sdk = self.Get();
        if (!sdk) {
            return;
        }
        if (adUnitId.empty()) {
            done(nullptr, "no ad unit identifier");
        } else if (!sdk->Filled(format)) {
            done(nullptr, "No fill.");
        } else {
            done(std::make_shared<detail::HouseAdvert>(*sdk, format,
                                                       std::string("house ") + AdFormatName(format) + " " +
                                                           adUnitId + " #" + std::to_string(number)),
                 std::nullopt);
        }
    });
}

// Wraps a shared HouseBanner in an object the caller owns alone, so a pending load can hold a weak
// handle. Dropping the wrapper destroys the banner too, which takes a filled strip off the screen
// even without a Destroy call.
std::unique_ptr<BannerView> HouseAdSdk::CreateBannerView(const std::string& adUnitId) {
    // The format owns the slot; the service keeps only what a pending load needs.
    struct Owned : BannerView {
        std::shared_ptr<detail::HouseBanner> banner;
        void LoadAd() override { banner->LoadAd(); }
        void Destroy() override { banner->Destroy(); }
        ~Owned() override { banner->Destroy(); }
    };
    auto owned = std::make_unique<Owned>();
    owned->banner = std::make_shared<detail::HouseBanner>(*this, adUnitId);
    return owned;
}

void HouseAdSdk::LoadBanner(std::shared_ptr<detail::HouseBanner> banner) {
    std::weak_ptr<detail::HouseBanner> weak = banner;
    Engine::Ref<HouseAdSdk> self(this);
    After(Settings.LoadSeconds, [self, weak] {
        HouseAdSdk* sdk = self.Get();
        auto slot = weak.lock();
        if (!sdk || !slot || slot->Destroyed() || slot->AdUnitId().empty() ||
            !sdk->Filled(AdFormat::Banner)) {
            return; // an unfilled slot stays empty
        }
        slot->SetFilled();
        sdk->ShowBanner(true);
    });
}

void HouseAdSdk::ShowBanner(bool shown) {
    SetActive(Screens.Banner, shown);
}

bool HouseAdSdk::BannerShown() const {
    const Engine::Object* banner = Screens.Banner.Get();
    return banner && banner->ActiveSelf();
}

void HouseAdSdk::Present(std::shared_ptr<detail::HouseAdvert> advert, std::function<void()> onRewardEarned) {
    if (!Settings.ShowError.empty() || showing) {
        const std::string why = showing ? "another advert is on screen" : Settings.ShowError;
        // A refusal is queued, not called from inside Show, and leaves the running advert and the
        // creative turns alone. The handler is looked up when the queue runs, so one set after
        // Show still hears of it.
        queue.Post([advert, why] {
            if (advert->OnAdFullScreenContentFailed) {
                advert->OnAdFullScreenContentFailed(why);
            }
        });
        return;
    }
    const bool rewarded = advert->Format() == AdFormat::Rewarded;
    showing = std::move(advert);
    showingReward = rewarded ? std::move(onRewardEarned) : nullptr;
    countdownLeft = rewarded ? Settings.RewardedCountdownSeconds : Settings.InterstitialCountdownSeconds;
    const auto& creatives = rewarded ? Screens.RewardedCreatives : Screens.InterstitialCreatives;
    int& turn = rewarded ? shownRewarded : shownInterstitials;
    if (!creatives.empty()) {
        // Each format keeps its own turn, wrapped by the list length: with three creatives, turns
        // 0, 1, 2, 3 pick 0, 1, 2, 0.
        const HouseCreative& creative = creatives[static_cast<std::size_t>(turn) % creatives.size()];
        if (auto* text = Screens.Headline.Get()) {
            text->text = creative.Headline;
        }
        if (auto* text = Screens.Body.Get()) {
            text->text = creative.Body;
        }
    }
    ++turn;
    SetActive(Screens.FullScreen, true);
    ShowCountdown();
}

void HouseAdSdk::ShowCountdown() {
    const bool running = showing && countdownLeft > 0.0;
    // Rounded up, so 4.2 s reads 5 and the count reaches 0 only when time is out. Taking off 1e-9
    // first keeps a value a hair above 5 from reading 6.
    const int seconds = running ? static_cast<int>(std::ceil(countdownLeft - 1e-9)) : 0;
    SetActive(Screens.CountdownBadge, running);
    SetActive(Screens.CloseButton, showing && !running);
    if (auto* text = Screens.Countdown.Get()) {
        text->text = std::to_string(seconds);
    }
    if (auto* note = Screens.Note.Get()) {
        const bool rewarded = showing && showing->Format() == AdFormat::Rewarded;
        if (rewarded) {
            note->text = running ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned!";
        } else {
            note->text =
                running ? "You can close this in " + std::to_string(seconds) + " s" : "Back to the beach!";
        }
    }
}

void HouseAdSdk::CloseAdvert() {
    if (!showing || countdownLeft > 0.0) {
        return;
    }
    // Present refuses while showing is set, so it is cleared before the closed callback runs, and
    // a listener can show the next advert from there. The callback's copy keeps the closed advert
    // alive until then.
    std::shared_ptr<detail::HouseAdvert> closed = std::move(showing);
    showing = nullptr;
    showingReward = nullptr;
    SetActive(Screens.FullScreen, false);
    queue.Post([closed] {
        if (closed->OnAdFullScreenContentClosed) {
            closed->OnAdFullScreenContentClosed();
        }
    });
}

} // namespace Vond::Ads

// The consent step before adverts start: the dialog comes once, its answer is
// kept in the saved settings, and each failure ends where it should.

#include "AdsFixture.hpp"

#include "content/scenes/LevelScenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/menus/MenuNavigator.hpp"
#include "game/menus/TabMenuButton.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>
#include <optional>

namespace AdsTests {

using Engine::LogLevel;

TEST_F(AdsFixture, TheConsentDialogAsksOnceAndItsAllowStartsTheAdverts) {
    BootWithAds(-1);
    ASSERT_TRUE(Get("ConsentDialog").ActiveInHierarchy());
    EXPECT_FALSE(Ads().AdsInitialized());

    // A touch on the card stays on it.
    Click("Card");
    EXPECT_TRUE(Service().ConsentDialogShown());

    Click("AllowAdsButton");
    EXPECT_FALSE(Get("ConsentDialog").ActiveInHierarchy());
    EXPECT_EQ(Store().GetInt(HouseAdSdk::kConsentKey, -1), 1);
    EXPECT_TRUE(Ads().AdsInitialized());
    EXPECT_EQ(log.Count(LogLevel::Info, "InitAds-- Consent has been gathered"), 1);
    Seconds(1.0);
    EXPECT_TRUE(InterstitialReady());
    EXPECT_TRUE(RewardedReady());
    EXPECT_EQ(Ads().interstitial->AdUnitId(), settings.Interstitial.TestIDAndroid) << "TestAds is on";
}

TEST_F(AdsFixture, TheKeyboardReachesTheCardAndItsFocusFrameShowsOverIt) {
    BootWithAds(-1);
    auto* navigator = runtime.FindFirst<Vond::Managers::Menu::MenuNavigator>();
    ASSERT_NE(navigator, nullptr);
    for (int press = 0;
         press < 6 && !(navigator->Focused() && navigator->Focused()->Owner().Name() == "AllowAdsButton");
         ++press) {
        Key(Engine::Key::Up);
    }
    ASSERT_NE(navigator->Focused(), nullptr);
    ASSERT_EQ(navigator->Focused()->Owner().Name(), "AllowAdsButton");
    // The frame's canvas draws after (over) the card's.
    const auto canvasOf = [](Engine::Object& o) {
        Engine::Object* at = &o;
        while (at && !at->GetComponent<Engine::Ui::Canvas>()) {
            at = at->Parent();
        }
        return at ? at->GetComponent<Engine::Ui::Canvas>() : nullptr;
    };
    const std::vector<Engine::Ui::Canvas*> order = runtime.Get<Engine::Ui::UiSystem>().CanvasesInDrawOrder();
    const auto place = [&](Engine::Ui::Canvas* canvas) {
        return std::find(order.begin(), order.end(), canvas) - order.begin();
    };
    EXPECT_GT(place(canvasOf(navigator->frame->Owner())), place(canvasOf(Get("ConsentDialog"))));
    Key(Engine::Key::Return);
    EXPECT_EQ(Store().GetInt(HouseAdSdk::kConsentKey, -1), 1);
}

// The card never stands between a player and a match: it shows over the main
// menu only, and a touch beside it goes where it was aimed.
struct ConsentBesidePlay : AdsFixture {
    ConsentBesidePlay() { tinyMatch = false; } // the real start screen, which a tap must start
    void TapToStart() {
        const int before = CountPrefix("LevelStart");
        Tap(Centre());
        EXPECT_EQ(CountPrefix("LevelStart"), before + 1) << "the start screen did not take the tap";
    }
};

TEST_F(ConsentBesidePlay, ATouchBesideTheCardGoesOnAndTheMenuAsksAgainLater) {
    BootWithAds(-1);
    ASSERT_TRUE(Service().ConsentDialogShown());
    Click("TabButtonShop");
    EXPECT_TRUE(Get("TabButtonShop").GetComponent<Vond::Managers::Menu::TabMenuButton>()->Selected());
    EXPECT_FALSE(Service().ConsentDialogShown()) << "put off by the touch beside it";
    Click("TabButtonPlay");
    EXPECT_FALSE(Service().ConsentDialogShown()) << "off for the rest of this visit to the menu";

    Click("PlayButton");
    Seconds(1.5);
    ASSERT_TRUE(Loaded("DeveloperTavik"));
    EXPECT_FALSE(Service().ConsentDialogShown());
    TapToStart();
    Key(Engine::Key::Escape);
    Seconds(0.4);
    Click("HomeButton");
    Seconds(0.5);
    ASSERT_TRUE(Loaded("GameMainMenu"));
    EXPECT_TRUE(Service().ConsentDialogShown()) << "back with the menu";
    EXPECT_FALSE(Ads().AdsInitialized());
    Click("RefuseAdsButton");
    EXPECT_FALSE(Service().ConsentDialogShown());
    EXPECT_EQ(Store().GetInt(HouseAdSdk::kConsentKey, -1), 0);
}

TEST_F(ConsentBesidePlay, StraightIntoALevelTheQuestionWaitsForTheMenu) {
    auto& setup = runtime.Get<Vond::Ads::AdsSetup>();
    setup.Enabled = true;
    setup.Settings = settings;
    runtime.Scenes().LoadSceneNow("ManagerScene");
    Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        ASSERT_FALSE(Get("ConsentDialog").ActiveInHierarchy()) << "over the level at frame " << frame;
    }
    ASSERT_TRUE(Loaded("DeveloperTavik"));
    EXPECT_TRUE(Service().ConsentPending());
    TapToStart();
}

struct ConsentCase {
    const char* name;
    int stored;              // the saved answer before start-up; -1: never asked
    const char* updateError; // the consent update's failure, "" for none
    const char* formError;   // the consent form's failure, "" for none
    bool dialog;             // the dialog comes up (and is answered with "no")
    bool adverts;            // adverts are initialised
    int storedAfter;
};

class Consent : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, EndsAsItShould) {
    const ConsentCase& c = GetParam();
    settings.House.ConsentUpdateError = c.updateError;
    settings.House.ConsentFormError = c.formError;
    std::optional<TestSupport::ExpectLog> updateLine;
    std::optional<TestSupport::ExpectLog> formLine;
    if (*c.updateError) {
        updateLine.emplace(LogLevel::Error, c.updateError);
    }
    if (*c.formError) {
        formLine.emplace(LogLevel::Error, c.formError);
    }
    BootWithAds(c.stored);
    EXPECT_EQ(Get("ConsentDialog").ActiveInHierarchy(), c.dialog);
    if (c.dialog) {
        Click("RefuseAdsButton");
        EXPECT_FALSE(Get("ConsentDialog").ActiveInHierarchy());
    }
    Seconds(1.0);
    EXPECT_EQ(Ads().AdsInitialized(), c.adverts);
    EXPECT_EQ(InterstitialReady(), c.adverts);
    EXPECT_EQ(Store().GetInt(HouseAdSdk::kConsentKey, -1), c.storedAfter);
    EXPECT_EQ(log.Count(LogLevel::Info, "InitAds-- Error"), *c.formError ? 1 : 0);
    // Without adverts the rewarded offer cannot pay, and says so by returning false.
    bool paid = false;
    EXPECT_EQ(Schedule().ShowRewardedAd([&] { paid = true; }), c.adverts);
    EXPECT_FALSE(paid);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Consent,
    ::testing::Values(ConsentCase{"AllowedBefore", 1, "", "", false, true, 1},
                      ConsentCase{"RefusedBefore", 0, "", "", false, false, 0},
                      ConsentCase{"RefusedNow", -1, "", "", true, false, 0},
                      // An update that fails stops before any dialog: no adverts this run.
                      ConsentCase{"UpdateFails", -1, "Consent service unreachable", "", false, false, -1},
                      ConsentCase{"UpdateFailsAfterAllowing", 1, "Consent service unreachable", "", false,
                                  false, 1},
                      // A form that fails is logged, and adverts start anyway.
                      ConsentCase{"FormFails", -1, "", "Consent form could not load", false, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace AdsTests

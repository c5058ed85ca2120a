/*
 * Builds the advert screens from plain UI objects and returns handles to them in one
 * HouseAdScreens. BuildAdScreens makes two canvases and lets three builders fill them, each
 * storing in the same struct the parts that are needed again later. The three screens are left
 * inactive, so nothing shows until one is activated. Button presses go back to the service, or to
 * the win panel, through a Ref that is tested at the press.
 */
#include "content/ads/detail/AdScreens.hpp"

#include "content/ads/AdsInstaller.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "engine/core/VMath.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ads/HouseAdSdk.hpp"
#include "game/menus/WinPanel.hpp"

namespace Vond::Content::detail {

using namespace MenuKit;
using Engine::Object;
using Vond::Ads::HouseAdScreens;
using Vond::Ads::HouseAdSdk;

namespace {

// Adds one coloured sprite that lets touches through, so decoration does not block what lies
// beneath it; a caller that wants touches caught must set raycastTarget itself.
Engine::Ui::Image& Fill(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const char* sprite, glm::vec4 colour) {
    Object& o = Element(parent, name, anchor, position, size);
    auto& image = o.AddComponent<Engine::Ui::Image>();
    image.sprite = sprite;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// A beach under a high sun with a ball on the sand: the house adverts' picture.
void Beach(Object& advert) {
    // The parts are added from back to front: sky, sun, sea, sand, then ball. Later ones overlap
    // earlier ones, so keep that order when adding to the picture.
    Object& sky = Stretch(advert, "Sky");
    auto& skyImage = sky.AddComponent<Engine::Ui::Image>();
    skyImage.color = Engine::Rgb(0x6FD3F2);
    // Takes every touch: nothing under a full-screen advert reacts while it shows.
    skyImage.raycastTarget = true;
    Fill(advert, "SkyHigh", glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -260.0f), glm::vec2(1400.0f, 520.0f), "",
         Engine::Rgb(0x47B4EA));
    Fill(advert, "SunGlow", glm::vec2(0.22f, 0.8f), glm::vec2(0.0f), glm::vec2(430.0f), "circle",
         Engine::Rgb(0xFFF1B0, 0.45f));
    Fill(advert, "Sun", glm::vec2(0.22f, 0.8f), glm::vec2(0.0f), glm::vec2(270.0f), "circle",
         Engine::Rgb(0xFFE27A));
    Fill(advert, "DeepSea", glm::vec2(0.5f, 0.45f), glm::vec2(0.0f), glm::vec2(1400.0f, 120.0f), "",
         Engine::Rgb(0x1B6FA8));
    Fill(advert, "Sea", glm::vec2(0.5f, 0.45f), glm::vec2(0.0f, -150.0f), glm::vec2(1400.0f, 200.0f), "",
         Engine::Rgb(0x3CC6D8));
    // Measured from the shared 0.45 anchor, the sea is centred at -150 and 200 high, so it ends at
    // -250; the foam, 14 high at -252, runs from -245 to -259 and covers that edge.
    Fill(advert, "Foam", glm::vec2(0.5f, 0.45f), glm::vec2(0.0f, -252.0f), glm::vec2(1400.0f, 14.0f), "",
         Engine::Rgb(0xF4FBFF));
    Fill(advert, "SandEdge", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 300.0f), glm::vec2(1400.0f, 630.0f), "",
         Engine::Rgb(0xD9B26F));
    Fill(advert, "Sand", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 290.0f), glm::vec2(1100.0f, 560.0f),
         "rounded:120", Engine::Rgb(0xEBCB8B));
    Fill(advert, "BallShadow", glm::vec2(0.74f, 0.0f), glm::vec2(0.0f, 250.0f), glm::vec2(230.0f, 56.0f),
         "circle", glm::vec4(0.25f, 0.17f, 0.06f, 0.35f));
    // The ball's parts are children placed from its own centre, so they move with it; BallShadow
    // is a sibling and has to be moved separately.
    Object& ball =
        Element(advert, "Ball", glm::vec2(0.74f, 0.0f), glm::vec2(0.0f, 420.0f), glm::vec2(250.0f));
    Fill(ball, "Leather", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(250.0f), "circle",
         Engine::Rgb(0xFFF6D5));
    Fill(ball, "Panel", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(180.0f), "ring:18",
         Engine::Rgb(0x2D6CDF));
    Fill(ball, "Core", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(64.0f), "circle", Engine::Rgb(0x2D6CDF));
    Fill(ball, "Shine", glm::vec2(0.5f), glm::vec2(-55.0f, 60.0f), glm::vec2(60.0f, 38.0f), "circle",
         glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
}

// The text size is 0.6 of the pill's height, so the badge keeps its proportions: 84 high gives
// 50.4, the banner's 70 gives 42.
Engine::Ui::Text& Tag(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    Object& pill = Pill(parent, name, anchor, position, size);
    Engine::Ui::Text& label = Label(pill, "Label", "AD", size.y * 0.6f, glm::vec2(0.0f), size, kGold);
    return label;
}

void BuildAdvert(Object& canvas, HouseAdSdk& service, HouseAdScreens& screens) {
    Object& advert = Stretch(canvas, "HouseAdvert");
    Beach(advert);
    Tag(advert, "AdTag", glm::vec2(0.0f, 1.0f), glm::vec2(120.0f, -120.0f), glm::vec2(160.0f, 84.0f));

    Object& card = Card(advert, "AdCard", glm::vec2(0.0f, 330.0f), glm::vec2(920.0f, 600.0f));
    // Headline, body and note start empty; the Refs kept in screens give access to fill them
    // later.
    screens.Headline.Reset(
        &Label(card, "Headline", "", 104.0f, glm::vec2(0.0f, 170.0f), glm::vec2(860.0f, 140.0f), kGold));
    Engine::Ui::Text& body =
        Label(card, "Body", "", 56.0f, glm::vec2(0.0f, -70.0f), glm::vec2(820.0f, 300.0f));
    screens.Body.Reset(&body);

    Object& notePill =
        Pill(advert, "NotePill", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 700.0f), glm::vec2(860.0f, 120.0f));
    screens.Note.Reset(&Label(notePill, "Note", "", 58.0f, glm::vec2(0.0f), glm::vec2(820.0f, 110.0f)));

    // The countdown and, once it has run out, the close button share the top-right corner.
    Object& corner =
        Element(advert, "Corner", glm::vec2(1.0f, 1.0f), glm::vec2(-120.0f, -120.0f), glm::vec2(150.0f));
    // Badge and close button sit on the same centre inside Corner, so only one of them should be
    // active at a time; the badge starts on and the button off.
    Object& badge = Element(corner, "CountdownBadge", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(150.0f));
    Fill(badge, "Disc", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(150.0f), "circle",
         Engine::Rgb(0x16204A, 0.85f));
    Fill(badge, "Ring", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(150.0f), "ring:12", kPrimary);
    screens.Countdown.Reset(&Label(badge, "Seconds", "", 72.0f, glm::vec2(0.0f), glm::vec2(130.0f), kWhite));
    screens.CountdownBadge.Reset(&badge);
    // The button captures a Ref by value, not the service reference, so a press does nothing when
    // Get returns null.
    Engine::Ref<HouseAdSdk> self(&service);
    Engine::Ui::Button& close = MakeButton(corner, "AdCloseButton", "X", glm::vec2(0.0f), glm::vec2(140.0f),
                                           ButtonStyle::Round, [self] {
                                               if (HouseAdSdk* s = self.Get()) {
                                                   s->CloseAdvert();
                                               }
                                           });
    screens.CloseButton.Reset(&close.Owner());
    close.Owner().SetActive(false);

    advert.SetActive(false);
    screens.FullScreen.Reset(&advert);
    screens.InterstitialCreatives = {
        {"NEW OUTFITS", "Hats, clips, pads and ten colours for your pair. Find them in the shop!"},
        {"POWER UP", "Speed, power and accuracy upgrades make every rally yours."},
    };
    screens.RewardedCreatives = {
        {"BONUS COINS", "Watch to the end and the coins are yours."},
    };
}

void BuildConsent(Object& canvas, HouseAdSdk& service, HouseAdScreens& screens) {
    // No backdrop: the menu stays in reach, and a touch beside the card puts the question off.
    Object& dialog = Stretch(canvas, "ConsentDialog");
    Object& card = Card(dialog, "Card", glm::vec2(0.0f, 60.0f), glm::vec2(900.0f, 1020.0f));
    // Relies on Card having put an Image on its object, as the pointer is used without a test.
    card.GetComponent<Engine::Ui::Image>()->raycastTarget = true; // a touch on the card stays on it
    Label(card, "Title", "ADVERTS", 104.0f, glm::vec2(0.0f, 400.0f), glm::vec2(820.0f, 140.0f), kGold);
    Label(card, "Body",
          "Dunewave shows short adverts for its own shop: outfits, colours and upgrades. They are made on "
          "this device and nothing about you leaves it. Watching one can double your coins.\n\nMay we "
          "show them?",
          48.0f, glm::vec2(0.0f, 90.0f), glm::vec2(800.0f, 400.0f));
    Engine::Ref<HouseAdSdk> self(&service);
    MakeButton(card, "AllowAdsButton", "ALLOW ADVERTS", glm::vec2(0.0f, -250.0f), glm::vec2(720.0f, 140.0f),
               ButtonStyle::Primary, [self] {
                   if (HouseAdSdk* s = self.Get()) {
                       s->AnswerConsent(true);
                   }
               });
    // Both buttons are placed from the card's centre: ALLOW ADVERTS ends at -320, this one runs
    // from -350 to -460 and the card ends at -510, which leaves gaps of 30 and 50.
    MakeButton(card, "RefuseAdsButton", "NO ADVERTS", glm::vec2(0.0f, -405.0f), glm::vec2(720.0f, 110.0f),
               ButtonStyle::Secondary, [self] {
                   if (HouseAdSdk* s = self.Get()) {
                       s->AnswerConsent(false);
                   }
               });
    dialog.SetActive(false);
    // Dialog and card are stored separately: the dialog is stretched over the canvas and carries
    // the active state, while the card marks the area the question itself takes up.
    screens.Consent.Reset(&dialog);
    screens.ConsentCard.Reset(&card);
}

void BuildBanner(Object& canvas, HouseAdScreens& screens) {
    // The strip takes no touches, so the joystick under it keeps working; it is
    // as high as the main menu's tab bar, which hides it in the menu.
    constexpr float kHeight = 140.0f;
    // Raising the centre by half the height puts the lower edge on the canvas bottom: centre at
    // 70, strip from 0 to 140.
    Object& strip = Element(canvas, "BannerStrip", glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, kHeight * 0.5f),
                            glm::vec2(1080.0f, kHeight));
    auto& image = strip.AddComponent<Engine::Ui::Image>();
    image.color = Engine::Rgb(0x16204A, 0.94f);
    image.raycastTarget = false;
    // Centred 4 below the top edge and 8 high, so the line fills the strip's top 8 units without
    // sticking out.
    Fill(strip, "Accent", glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -4.0f), glm::vec2(1080.0f, 8.0f), "",
         kPrimary);
    Coin(strip, "Coin", glm::vec2(0.0f, 0.5f), glm::vec2(95.0f, 0.0f), 96.0f);
    // From the strip's centre, the coin reaches to -397, the label spans -370 to 330 and the tag
    // starts at 385, so a much wider label would run into them.
    Engine::Ui::Text& label = Label(strip, "Label", "New outfits in the shop!", 52.0f,
                                    glm::vec2(-20.0f, 0.0f), glm::vec2(700.0f, 110.0f));
    label.alignment = Engine::Ui::Alignment::MiddleLeft;
    Tag(strip, "AdTag", glm::vec2(1.0f, 0.5f), glm::vec2(-95.0f, 0.0f), glm::vec2(120.0f, 70.0f));
    strip.SetActive(false);
    screens.Banner.Reset(&strip);
}

} // namespace

// The banner and the full-screen parts need different sort orders, 9 and 60, hence two canvases.
// The struct is returned by value, while the objects themselves hang under parent.
HouseAdScreens BuildAdScreens(Object& parent, HouseAdSdk& service) {
    HouseAdScreens screens;
    Object& bannerCanvas = MakeCanvas(parent, "BannerCanvas", kBannerSortOrder);
    bannerCanvas.GetComponent<Engine::Ui::Canvas>()->matchWidthOrHeight = 0.0f; // scales as the tab bar does
    BuildBanner(bannerCanvas, screens);
    Object& canvas = MakeCanvas(parent, "AdsCanvas", kFullScreenAdSortOrder);
    BuildAdvert(canvas, service, screens);
    BuildConsent(canvas, service, screens);
    return screens;
}

// Leaves the button active and records its object in the panel. Call it once per panel: a second
// call would add another button on the same spot, and RewardedObject would then refer to the newer
// one.
void AddDoubleRewardButton(Vond::Managers::Menu::WinPanel& panel) {
    using Vond::Managers::Menu::WinPanel;
    Engine::Ref<WinPanel> self(&panel);
    // The escape takes exactly four hex digits, so the caption reads as a multiplication sign
    // followed by 2 COINS.
    Engine::Ui::Button& button =
        MakeButton(panel.Owner(), "DoubleRewardButton", "\u00d72 COINS", glm::vec2(0.0f, -640.0f),
                   glm::vec2(620.0f, 150.0f), ButtonStyle::Primary, [self] {
                       if (WinPanel* p = self.Get()) {
                           p->RewardedButtonClick();
                       }
                   });
    Tag(button.Owner(), "AdTag", glm::vec2(1.0f, 1.0f), glm::vec2(-20.0f, -10.0f), glm::vec2(110.0f, 64.0f));
    panel.RewardedObject.Reset(&button.Owner());
}

} // namespace Vond::Content::detail

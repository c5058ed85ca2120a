// The settings (pause) panel and the loading circle: the overlays that can
// come up over any screen.

#include "content/menus/detail/PanelBuilders.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/LoadingPanel.hpp"
#include "game/menus/LooneyToonsScript.hpp"
#include "game/menus/MenuNavigator.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/VondToggle.hpp"

using Vond::Managers::Menu::VondToggle;

namespace Vond::Content::detail {

using namespace MenuKit;
using Engine::Object;
using Vond::Managers::Menu::MenuManager;
using Vond::Managers::Menu::SettingsPanel;

namespace {

// Builds one line of caption and switch and returns the toggle, so that the caller can store it in
// the matching panel field. The track serves twice, as the toggle's target graphic and as its
// Track; the knob takes no touches, so a press on it reaches the track.
VondToggle& SwitchRow(Object& card, const char* name, const char* caption, float y) {
    Object& row = Element(card, name, glm::vec2(0.5f), glm::vec2(0.0f, y), glm::vec2(720.0f, 120.0f));
    Engine::Ui::Text& label =
        Label(row, "Caption", caption, 60.0f, glm::vec2(-120.0f, 0.0f), glm::vec2(460.0f, 100.0f));
    label.alignment = Engine::Ui::Alignment::MiddleLeft;

    Object& track =
        Element(row, "Toggle", glm::vec2(0.5f), glm::vec2(250.0f, 0.0f), glm::vec2(190.0f, 92.0f));
    auto& trackImage = track.AddComponent<Engine::Ui::Image>();
    trackImage.sprite = "rounded:46";
    auto& toggle = track.AddComponent<VondToggle>();
    toggle.targetGraphic.Reset(&trackImage);
    Object& knob = Element(track, "Knob", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(76.0f));
    auto& knobImage = knob.AddComponent<Engine::Ui::Image>();
    knobImage.sprite = "circle";
    knobImage.raycastTarget = false;
    toggle.Icon.Reset(&knobImage);
    toggle.Track.Reset(&trackImage);
    return toggle;
}

} // namespace

// Builds the card with its switches and buttons, and hands SettingsPanel the parts that differ
// between menu and match: the card's rect, both heights and the MatchButtons group. The buttons
// act through a Ref to the panel, checked for null at each click.
void BuildSettingsCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "SettingsCanvas", kSettingsSortOrder);
    Object& root = PanelRoot(canvas, "SettingsPanel");
    Backdrop(root, 0.72f);
    auto& panel = root.AddComponent<SettingsPanel>();
    panel.AppearTime = 0.2f;
    panel.DisappearTime = 0.15f;
    // The card hangs from its top edge, below the main menu's title; its
    // contents hang from the same edge, so the menu's shorter card (no match
    // buttons) only loses its bottom.
    constexpr float kMatchHeight = 1240.0f;
    Object& cardObject = Card(root, "Card", glm::vec2(0.0f, 450.0f), glm::vec2(860.0f, kMatchHeight));
    auto& cardRect = Engine::Ui::RectTransform::Of(cardObject);
    // With the pivot on the top edge, the 450 given above places that edge, and a change of height
    // moves only the bottom.
    cardRect.pivot = glm::vec2(0.5f, 1.0f);
    panel.Card.Reset(&cardRect);
    panel.MatchCardHeight = kMatchHeight;
    panel.MenuCardHeight = 860.0f;
    // Content keeps the full match height, its top on the card's top, whatever the card's height.
    // Measured from its centre, the card's top is at 620 and the 860 menu card ends at 620 - 860 =
    // -240: CONTINUE, reaching down to -195, still fits, and MatchButtons begins exactly at that
    // edge.
    Object& card = Element(cardObject, "Content", glm::vec2(0.5f, 1.0f),
                           glm::vec2(0.0f, -kMatchHeight * 0.5f), glm::vec2(860.0f, kMatchHeight));
    Label(card, "Title", "SETTINGS", 100.0f, glm::vec2(0.0f, 500.0f), glm::vec2(800.0f, 130.0f), kGold);
    panel.SoundToggle.Reset(&SwitchRow(card, "Sound", "Sound", 330.0f));
    panel.MusicToggle.Reset(&SwitchRow(card, "Music", "Music", 190.0f));
    panel.VibToggle.Reset(&SwitchRow(card, "Vibration", "Vibration", 50.0f));

    Engine::Ref<SettingsPanel> self(&panel);
    MakeButton(card, "ResumeButton", "CONTINUE", glm::vec2(0.0f, -120.0f), glm::vec2(600.0f, 150.0f),
               ButtonStyle::Primary, [self] {
                   if (SettingsPanel* p = self.Get()) {
                       p->Exit();
                   }
               });
    // One parent for both buttons, so that they can be shown or hidden together.
    Object& matchButtons =
        Element(card, "MatchButtons", glm::vec2(0.5f), glm::vec2(0.0f, -390.0f), glm::vec2(800.0f, 300.0f));
    MakeButton(matchButtons, "RestartButton", "RESTART", glm::vec2(0.0f, 60.0f), glm::vec2(520.0f, 120.0f),
               ButtonStyle::Secondary, [self] {
                   if (SettingsPanel* p = self.Get()) {
                       p->Restart();
                   }
               });
    MakeButton(matchButtons, "HomeButton", "MAIN MENU", glm::vec2(0.0f, -85.0f), glm::vec2(520.0f, 120.0f),
               ButtonStyle::Secondary, [self] {
                   if (SettingsPanel* p = self.Get()) {
                       p->Home();
                   }
               });
    panel.MatchButtons.Reset(&matchButtons);
    menus.settingsPanel.Reset(&panel);
}

void BuildLoadingCanvas(Object& menuObject, MenuManager& menus) {
    // The hole's open width must exceed the diagonal of any canvas the game is
    // laid out on (about 2200 units for 9:16 and 16:9 alike), so that open it
    // covers nothing.
    constexpr float kOpenWidth = 2600.0f;
    // Width of the ring round the hole. It sets the cover's size, the sprite name and CoverBorder,
    // which must agree: the cover is 2600 + 2 * 2400 = 7400 across, of which the ring takes 4800
    // and leaves the 2600 opening.
    constexpr float kBorder = 2400.0f;
    Object& canvas = MakeCanvas(menuObject, "LoadingCanvas", kLoadingSortOrder);
    Object& root = Stretch(canvas, "LoadingPanel");
    auto& panel = root.AddComponent<Vond::Managers::Menu::LoadingPanel>();
    panel.AppearTime = 0.45f;
    panel.DisappearTime = 0.45f;

    // Starts clear and lets touches through; the transition script gets its image as Blocker
    // below.
    Object& blocker = Stretch(root, "Blocker");
    auto& blockerImage = blocker.AddComponent<Engine::Ui::Image>();
    blockerImage.color = glm::vec4(0.0f);
    blockerImage.raycastTarget = false;

    Object& hole = Element(root, "Circle", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(kOpenWidth));
    Object& cover =
        Element(hole, "Cover", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(kOpenWidth + 2.0f * kBorder));
    auto& coverImage = cover.AddComponent<Engine::Ui::Image>();
    // The cast to int matters: std::to_string on the float would give 2400.000000.
    coverImage.sprite = "ring:" + std::to_string(static_cast<int>(kBorder));
    coverImage.color = Engine::Rgb(0x16204A);
    coverImage.raycastTarget = false;

    // The script sits on the panel's root and is given the hole, the cover and the blocker; the
    // panel in turn reaches it through LooneyToons.
    auto& circle = root.AddComponent<Vond::Managers::Menu::LooneyToonsScript>();
    circle.LooneyToonsTransition.Reset(&Engine::Ui::RectTransform::Of(hole));
    circle.Cover.Reset(&Engine::Ui::RectTransform::Of(cover));
    circle.Blocker.Reset(&blockerImage);
    circle.CoverBorder = kBorder;
    panel.LooneyToons.Reset(&circle);
    menus.loadingPanel.Reset(&panel);
}

// Makes a single frame, to be moved and resized rather than rebuilt, and gives it to a
// MenuNavigator together with the menu manager.
void BuildFocusCanvas(Object& menuObject, MenuManager& menus) {
    Object& canvas = MakeCanvas(menuObject, "FocusCanvas", kFocusSortOrder);
    Object& screen = Stretch(canvas, "Screen");
    Object& frame = Element(screen, "FocusFrame", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(100.0f));
    // Four white bars round the control, their ends rounded: white reads on the sand, the cards and the
    // buttons.
    constexpr float kBar = 10.0f;
    // Each bar is tied to one edge of the frame: its anchors stretch it along that edge and size
    // adds only the thickness. On a 100 by 100 frame Top comes out 100 wide and 10 high, and it
    // stays 10 high when the frame is resized.
    struct Side {
        const char* name;
        glm::vec2 anchorMin, anchorMax, size;
    } sides[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, kBar}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kBar}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {kBar, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {kBar, 0.0f}},
    };
    for (const Side& side : sides) {
        Object& bar = frame.CreateChild(side.name);
        auto& rect = Engine::Ui::RectTransform::Of(bar);
        rect.anchorMin = side.anchorMin;
        rect.anchorMax = side.anchorMax;
        rect.sizeDelta = side.size;
        auto& image = bar.AddComponent<Engine::Ui::Image>();
        image.sprite = "rounded:5";
        image.color = kWhite;
        image.raycastTarget = false;
    }
    frame.SetActive(false);
    // Added to the menu object and not to the frame, which has just been switched off, so the
    // navigator's own object stays active while the frame is hidden.
    auto& navigator = menuObject.AddComponent<Vond::Managers::Menu::MenuNavigator>();
    navigator.menus.Reset(&menus);
    navigator.frame.Reset(&Engine::Ui::RectTransform::Of(frame));
}

} // namespace Vond::Content::detail

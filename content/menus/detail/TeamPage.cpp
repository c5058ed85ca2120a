/*
 * Lays out the team page as three equal upgrade cards under a heading. BuildTeamPage looks up the
 * hub's upgrade manager and passes one data table to each BuildCard call, which creates the
 * widgets, binds them to an UpgradeButton and adds that button to the page's shared UpgradePanel.
 * The texts that depend on the level start empty here, and a press on a card's button goes to
 * UpgradeButton::Upgrade.
 */
#include "content/menus/detail/TeamPage.hpp"

#include "content/menus/detail/UiKit.hpp"
#include "game/customisation/upgrades/UpgradeButton.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/customisation/upgrades/UpgradePanel.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/TeamTab.hpp"

#include <memory>
#include <string>

namespace Vond::Content::MenuKit {

using Vond::Customisation::UpgradeButton;
using Vond::Customisation::UpgradeData;
using Vond::Customisation::UpgradePanel;
using Vond::Managers::Menu::TeamTab;

namespace {

constexpr float kCardWidth = 980.0f;
constexpr float kCardHeight = 330.0f;
// With cards 330 high, this pitch leaves a gap of 30 between neighbours.
constexpr float kCardPitch = 360.0f; // centre to centre
constexpr float kFirstCardY = 420.0f;
const glm::vec4 kGain = Engine::Rgb(0x7CF29A); // the next level's gain, a fresh green

// Makes an empty label aligned to the left, so texts of different lengths in a card start at the
// same edge.
Engine::Ui::Text& LeftLabel(Engine::Object& parent, const char* name, float size, glm::vec2 at, glm::vec2 box,
                            glm::vec4 colour) {
    Engine::Ui::Text& text = Label(parent, name, "", size, at, box, colour);
    text.alignment = Engine::Ui::Alignment::MiddleLeft;
    return text;
}

// Builds one card centred at height y. The data may be null: it is stored without being read here,
// so the layout is the same either way.
void BuildCard(Engine::Object& page, UpgradePanel& panel, const char* name, std::shared_ptr<UpgradeData> data,
               float y) {
    Engine::Object& card = Card(page, name, glm::vec2(0.0f, y), glm::vec2(kCardWidth, kCardHeight));
    auto& upgrade = card.AddComponent<UpgradeButton>();
    // The button takes a shared pointer, so the table stays alive for as long as the card holds
    // it.
    upgrade.UpgradeData = std::move(data);

    // The glyph on a teal disc, the level under it.
    Engine::Object& disc =
        Element(card, "IconDisc", glm::vec2(0.5f), glm::vec2(-355.0f, 30.0f), glm::vec2(190.0f));
    auto& discImage = disc.AddComponent<Engine::Ui::Image>();
    discImage.sprite = "circle";
    discImage.color = kSecondary;
    discImage.raycastTarget = false;
    Engine::Object& icon = Element(disc, "Icon", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(130.0f));
    // No sprite is chosen here; the image is only tinted white and bound as the upgrade's icon.
    auto& iconImage = icon.AddComponent<Engine::Ui::Image>();
    iconImage.color = kWhite;
    iconImage.raycastTarget = false;
    upgrade.Icon.Reset(&iconImage);
    Engine::Object& pill =
        Pill(card, "LevelPill", glm::vec2(0.5f), glm::vec2(-355.0f, -115.0f), glm::vec2(190.0f, 64.0f));
    Engine::Ui::Text& level =
        Label(pill, "Level", "", 38.0f, glm::vec2(0.0f), glm::vec2(180.0f, 60.0f), kGold);
    level.outline = false;
    upgrade.Level.Reset(&level);

    // Name and line, then the value now and what the next level adds.
    upgrade.Name.Reset(
        &LeftLabel(card, "Name", 62.0f, glm::vec2(-20.0f, 95.0f), glm::vec2(440.0f, 80.0f), kGold));
    Engine::Ui::Text& description =
        LeftLabel(card, "Description", 34.0f, glm::vec2(-20.0f, 30.0f), glm::vec2(440.0f, 56.0f), kWhite);
    description.outline = false;
    upgrade.Description.Reset(&description);
    upgrade.Value.Reset(
        &LeftLabel(card, "Value", 84.0f, glm::vec2(-50.0f, -75.0f), glm::vec2(200.0f, 110.0f), kWhite));
    // Drawn smaller than the value, to its right and in green, so the gain reads apart from the
    // current figure.
    upgrade.ValueIncrease.Reset(
        &LeftLabel(card, "ValueIncrease", 56.0f, glm::vec2(110.0f, -75.0f), glm::vec2(160.0f, 90.0f), kGain));

    // The buy button: a caption over the price with its coin; at the last level only the caption stays.
    Engine::Ref<UpgradeButton> ref(&upgrade);
    // The card's name is the prefix, as in "SpeedBuyButton", so the three buy buttons have
    // different object names.
    const std::string buttonName = std::string(name) + "BuyButton";
    Engine::Ui::Button& buy = MakeButton(card, buttonName.c_str(), "", glm::vec2(335.0f, 0.0f),
                                         glm::vec2(250.0f, 200.0f), ButtonStyle::Primary, [ref] {
                                             if (UpgradeButton* b = ref.Get()) {
                                                 b->Upgrade();
                                             }
                                         });
    Engine::Ui::Text& caption = Label(buy.Owner(), "Caption", "UPGRADE", 40.0f, glm::vec2(0.0f, 45.0f),
                                      glm::vec2(240.0f, 60.0f), kInk);
    caption.outline = false;
    Engine::Ui::Text& price =
        Label(buy.Owner(), "Price", "", 56.0f, glm::vec2(25.0f, -35.0f), glm::vec2(150.0f, 80.0f), kInk);
    price.outline = false;
    price.alignment = Engine::Ui::Alignment::MiddleLeft;
    // The coin is a child of the price label, so hiding the price hides it too. Anchored to the
    // label's left edge and centred 36 before it, the 56-unit coin ends 8 units short of the
    // digits.
    Coin(price.Owner(), "Coin", glm::vec2(0.0f, 0.5f), glm::vec2(-36.0f, 0.0f), 56.0f);
    upgrade.Price.Reset(&price);
    upgrade.Button.Reset(&buy);

    // The panel lists the buttons in the order the cards are built: speed, power, accuracy.
    panel.UpgradeButtons.emplace_back(&upgrade);
}

} // namespace

TeamTab& BuildTeamPage(Engine::Object& page) {
    auto& tab = page.AddComponent<TeamTab>();
    auto& panel = page.AddComponent<UpgradePanel>();
    tab.UpgradePanel.Reset(&panel);
    Label(page, "Heading", "TEAM", 110.0f, glm::vec2(0.0f, 720.0f), glm::vec2(900.0f, 140.0f), kGold);
    Label(page, "Subheading", "Train your pair", 48.0f, glm::vec2(0.0f, 625.0f), glm::vec2(900.0f, 70.0f));

    // Both the hub and its manager may be missing, and either case leaves the pointer null, so the
    // page can still be built.
    const Vond::Managers::MainManager* hub = Vond::Managers::MainManager::Instance();
    const Vond::Customisation::UpgradeManager* upgrades = hub ? hub->GetUpgradeManager() : nullptr;
    // An empty pointer of the same type as the tables, used as the other branch of the three
    // choices below.
    const std::shared_ptr<UpgradeData> none;
    // The centres fall at 420, 60 and -300.
    BuildCard(page, panel, "Speed", upgrades ? upgrades->Speed : none, kFirstCardY);
    BuildCard(page, panel, "Power", upgrades ? upgrades->Power : none, kFirstCardY - kCardPitch);
    BuildCard(page, panel, "Accuracy", upgrades ? upgrades->Accuracy : none, kFirstCardY - 2.0f * kCardPitch);
    // Placed relative to the last card, at -550. That card ends at -465, so the note stays clear
    // of it and moves along if the pitch changes.
    Label(page, "Footnote", "Upgrades count from your next match", 40.0f,
          glm::vec2(0.0f, kFirstCardY - 2.0f * kCardPitch - 250.0f), glm::vec2(900.0f, 60.0f));
    return tab;
}

} // namespace Vond::Content::MenuKit

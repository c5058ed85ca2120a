/*
 * Builds the tournament ladder shown over the win screen: a card with a title, the tier's badge
 * and a bracket of two mirrored halves that meet in a final. BuildTournamentPage loads the league
 * data first, then creates a TournamentController and hands it the data, images and slots it works
 * with. Half fills the controller's lists level by level, with SlotPosition giving each place and
 * Slot making the widgets. The result is null when the data cannot be loaded, so callers must
 * check it.
 */
#include "content/menus/detail/TournamentPage.hpp"

#include "content/menus/detail/UiKit.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/league/tournament/TournamentController.hpp"
#include "game/league/tournament/TournamentData.hpp"
#include "game/league/tournament/TournamentInfo.hpp"

#include <string>

namespace Vond::Content::MenuKit {

using Engine::Object;
using Vond::Managers::Menu::TournamentController;
using Vond::Managers::Menu::TournamentInfo;

namespace {

const glm::vec4 kSlot = Engine::Rgb(0x2A3A78);
const glm::vec4 kStrike = Engine::Rgb(0xFF5A5F);

// The bracket's columns, left to right: level 0 to 3, the final with level 3.
constexpr float kColumnX[4] = {-330.0f, -40.0f, 210.0f, 400.0f};
// Columns narrow towards the final. Together with the centres above, they span -475 to 485, inside
// the bracket's 1000 units.
constexpr float kColumnWidth[4] = {290.0f, 260.0f, 220.0f, 170.0f};
// Slots are 56 high, so neighbouring level-0 rows are 12 apart.
constexpr float kRowPitch = 68.0f;    // canvas units between level-0 rows
// Eight rows reach 266 to either side of a half's centre, so the upper half runs from 34 to 566
// and leaves the middle free for the final.
constexpr float kHalfCentre = 300.0f; // canvas units from the middle to each half's centre
constexpr float kSlotHeight = 56.0f;

// Makes one empty entry of the bracket and returns a reference to its info component, which holds
// the name text and the strike line.
Engine::Ref<TournamentInfo> Slot(Object& parent, const std::string& name, glm::vec2 position, float width) {
    Object& slot = Element(parent, name.c_str(), glm::vec2(0.5f), position, glm::vec2(width, kSlotHeight));
    auto& image = slot.AddComponent<Engine::Ui::Image>();
    image.sprite = "rounded:14";
    image.color = kSlot;
    image.raycastTarget = false;
    Engine::Ui::Text& text =
        Label(slot, "Name", "", 32.0f, glm::vec2(0.0f), glm::vec2(width - 12.0f, kSlotHeight));
    // With wrapping off, a long country name stays on one line instead of spilling into the row
    // below.
    text.wrap = false;
    // Built after the name so that it crosses over the text, and kept inactive until a team is to
    // be struck out.
    Object& line = Element(slot, "RedLine", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(width - 20.0f, 6.0f));
    auto& lineImage = line.AddComponent<Engine::Ui::Image>();
    lineImage.sprite = "rounded:3";
    lineImage.color = kStrike;
    lineImage.raycastTarget = false;
    line.SetActive(false);
    auto& info = slot.AddComponent<TournamentInfo>();
    info.CountryNameText.Reset(&text);
    info.RedLineObject.Reset(&line);
    return Engine::Ref<TournamentInfo>(&info);
}

// Slot i of `count` at `level` in a half: pairs sit beside the slot they feed.
glm::vec2 SlotPosition(bool upperHalf, int level, int i) {
    const int count = 8 >> level;
    const float spread = kRowPitch * static_cast<float>(8 / count);
    const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * spread;
    // The upper half reads top down from slot 0, the lower half bottom up, so slot 0 of each
    // pair is always nearer the middle's edge of the screen the same way.
    const float y = upperHalf ? kHalfCentre - offset : -kHalfCentre + offset;
    return {kColumnX[level], y};
}

// Creates 8, 4 and 2 slots for levels 0 to 2, then a single level-3 slot at the half's centre: 15
// in all. The controller's lists are appended to in slot order, so this must run once per half on
// a new controller.
void Half(Object& bracket, bool upperHalf, TournamentController& ladder) {
    std::vector<Engine::Ref<TournamentInfo>>* lists[3] = {upperHalf ? &ladder.UpLevel0 : &ladder.DownLevel0,
                                                          upperHalf ? &ladder.UpLevel1 : &ladder.DownLevel1,
                                                          upperHalf ? &ladder.UpLevel2 : &ladder.DownLevel2};
    const std::string prefix = upperHalf ? "UpLevel" : "DownLevel";
    for (int level = 0; level < 3; ++level) {
        for (int i = 0; i < (8 >> level); ++i) {
            lists[level]->push_back(Slot(bracket, prefix + std::to_string(level) + "_" + std::to_string(i),
                                         SlotPosition(upperHalf, level, i), kColumnWidth[level]));
        }
    }
    (upperHalf ? ladder.UpLevel3 : ladder.DownLevel3) =
        Slot(bracket, prefix + "3", {kColumnX[3], upperHalf ? kHalfCentre : -kHalfCentre}, kColumnWidth[3]);
}

} // namespace

TournamentController* BuildTournamentPage(Object& winRoot, std::function<void()> next,
                                          std::function<void()> back) {
    const std::string folder =
        winRoot.GetRuntime().Get<Vond::Managers::AssetRoot>().Folder("league").string();
    const auto data = Vond::LeagueSystem::TournamentData::Load(folder);
    // Checked before any object is created, so a failed load leaves the win screen unchanged and
    // drops both callbacks.
    if (!data) {
        return nullptr;
    }
    // Always active: hidden, it is only transparent, so the match finds it.
    Object& root = Stretch(winRoot, "TournamentPanel");
    auto& group = root.AddComponent<Engine::Ui::CanvasGroup>();
    Backdrop(root, 0.5f);
    auto& ladder = root.AddComponent<TournamentController>();
    ladder.CanvasGroup.Reset(&group);
    ladder.YellowColor = data->CurrentSlotColour;
    ladder.CountryNames = data->CountryNames;
    ladder.CountryFlags = data->CountryFlags;
    // This is the league system's TournamentInfo, holding the tiers, and not the menu type of the
    // same name used for bracket slots. The full qualification keeps the two apart.
    auto& tiers = root.AddComponent<Vond::LeagueSystem::TournamentInfo>();
    tiers.SetTiers(*data);
    ladder.Info.Reset(&tiers);

    Object& card = Card(root, "Card", glm::vec2(0.0f, 20.0f), glm::vec2(1040.0f, 1760.0f));
    // Has the same position and size as the bracket and is built before it, so the tier's picture
    // lies behind the slots.
    Object& background = Element(card, "TierBackground", glm::vec2(0.5f), glm::vec2(0.0f, -20.0f),
                                 glm::vec2(1000.0f, 1290.0f));
    auto& backgroundImage = background.AddComponent<Engine::Ui::Image>();
    backgroundImage.raycastTarget = false;
    ladder.TournamentLigBackgroundImage.Reset(&backgroundImage);

    Label(card, "Title", "TOURNAMENT", 92.0f, glm::vec2(-110.0f, 770.0f), glm::vec2(700.0f, 120.0f), kGold);
    Object& badge = Element(card, "TierBadge", glm::vec2(0.5f), glm::vec2(380.0f, 770.0f), glm::vec2(120.0f));
    auto& badgeImage = badge.AddComponent<Engine::Ui::Image>();
    badgeImage.raycastTarget = false;
    ladder.TournamentLigImage.Reset(&badgeImage);
    // The cup is a child of the badge, so it stays centred on it. Neither image has a sprite yet;
    // both are bound to the controller.
    Object& cup = Element(badge, "Cup", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(70.0f));
    auto& cupImage = cup.AddComponent<Engine::Ui::Image>();
    cupImage.raycastTarget = false;
    ladder.TournamentCupImage.Reset(&cupImage);
    ladder.TournamentLigText.Reset(
        &Label(card, "TierName", "", 48.0f, glm::vec2(0.0f, 680.0f), glm::vec2(900.0f, 64.0f)));

    Object& bracket =
        Element(card, "Bracket", glm::vec2(0.5f), glm::vec2(0.0f, -20.0f), glm::vec2(1000.0f, 1290.0f));
    Half(bracket, true, ladder);
    Half(bracket, false, ladder);
    Label(bracket, "FinalCaption", "FINAL", 34.0f, glm::vec2(kColumnX[3], 56.0f), glm::vec2(170.0f, 50.0f),
          kGold);
    // The final lies between the halves at y 0, in the same column as the two level-3 slots at 300
    // and -300.
    ladder.FinalInfo = Slot(bracket, "FinalInfo", glm::vec2(kColumnX[3], 0.0f), kColumnWidth[3]);

    // NEXT goes through the controller's NextLevelButtonClick instead of calling the caller's
    // function directly.
    MakeButton(card, "TournamentNextButton", "NEXT", glm::vec2(-170.0f, -760.0f), glm::vec2(560.0f, 150.0f),
               ButtonStyle::Primary, [self = Engine::Ref<TournamentController>(&ladder)] {
                   if (TournamentController* t = self.Get()) {
                       t->NextLevelButtonClick();
                   }
               });
    // BACK runs the caller's function directly, without passing through the controller.
    MakeButton(card, "TournamentBackButton", "BACK", glm::vec2(330.0f, -760.0f), glm::vec2(300.0f, 120.0f),
               ButtonStyle::Secondary, back);
    // The controller holds the caller's continuation, so when to move on is decided there and not
    // by the button.
    ladder.NextLevel = std::move(next);
    return &ladder;
}

} // namespace Vond::Content::MenuKit

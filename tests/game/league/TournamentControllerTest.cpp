// The tournament ladder on a small screen of its own: a new draw, the strike-outs
// and the climb through each level, the final's tier, the opponent's flag by
// level, the tier cap and a saved ladder that cannot be read.

#include "game/league/tournament/TournamentController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/Image.hpp"
#include "game/league/tournament/TournamentInfo.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Vond::LeagueSystem::TierPicture;
using Vond::Managers::Menu::TournamentController;
using Vond::Managers::Menu::TournamentInfo;

// Runs the tournament controller on a hand-built screen and checks the saved keys against what the
// slots show. SetUp fills the lists before a test calls Initialize, which draws a ladder if the
// store has none it can read. Each OpenTournament then counts as a win: it raises the saved level,
// decides the pairs of the level just played and shows the result. The player climbs through slot
// 0 of the lower half and meets the upper half's winner in the final. StartGame after the final
// draws anew.
const glm::vec4 kSlotColour{0.2f, 0.2f, 0.4f, 1.0f};

class Ladder : public ::testing::Test {
protected:
    // Must stay the first member: the references below are initialised from it, in order of
    // declaration. The tests look the drawn names up in the store, so they do not rely on what
    // this seed draws.
    Engine::Runtime runtime{11};
    Engine::Object& root = runtime.CreateObject("Tournament");
    TournamentController& ladder = root.AddComponent<TournamentController>();
    Vond::LeagueSystem::TournamentInfo& tiers = root.AddComponent<Vond::LeagueSystem::TournamentInfo>();
    std::vector<std::string> names;

    void SetUp() override {
        // Name i and flag i belong together by index. 24 countries are enough for 15 different
        // opponents, and "USA", the player's name on screen, is not among them.
        for (int i = 0; i < 24; ++i) {
            names.push_back("Country" + std::to_string(i));
            ladder.CountryFlags.push_back("flag:Country" + std::to_string(i));
        }
        ladder.CountryNames = names;
        // The number at the end of each picture name is its tier, so a test can tell from the name
        // which entry was picked.
        for (int t = 0; t < 4; ++t) {
            tiers.TournamentLigSprites.push_back({"ring:" + std::to_string(t), glm::vec4(1.0f)});
            tiers.TournamentCupSprites.push_back({"cup" + std::to_string(t), glm::vec4(1.0f)});
            tiers.TournamentLigBackgroundSprites.push_back({"back" + std::to_string(t), glm::vec4(1.0f)});
            tiers.TierNames.push_back("Tier " + std::to_string(t));
        }
        ladder.Info.Reset(&tiers);
        // Each half has 8 slots, then 4, then 2, as every pair sends one side up. The last slot of
        // each half and the winner's slot are single and are set after the loop.
        for (auto [list, count] : {std::pair{&ladder.DownLevel0, 8},
                                   {&ladder.UpLevel0, 8},
                                   {&ladder.DownLevel1, 4},
                                   {&ladder.UpLevel1, 4},
                                   {&ladder.DownLevel2, 2},
                                   {&ladder.UpLevel2, 2}}) {
            for (int i = 0; i < count; ++i) {
                list->push_back(Slot());
            }
        }
        ladder.DownLevel3 = Slot();
        ladder.UpLevel3 = Slot();
        ladder.FinalInfo = Slot();
        ladder.CanvasGroup.Reset(&root.AddComponent<Engine::Ui::CanvasGroup>());
    }

    Engine::Ref<TournamentInfo> Slot() {
        Engine::Object& slot = root.CreateChild("Slot");
        slot.AddComponent<Engine::Ui::Image>().color = kSlotColour;
        auto& info = slot.AddComponent<TournamentInfo>();
        info.CountryNameText.Reset(&slot.CreateChild("Name").AddComponent<Engine::Ui::Text>());
        Engine::Object& line = slot.CreateChild("RedLine");
        line.SetActive(false);
        info.RedLineObject.Reset(&line);
        return Engine::Ref<TournamentInfo>(&info);
    }

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    // Key(true, 0, 4) gives "upLevel0_4"; the strike-out flag of that slot is kept under
    // "upLevel0_4RedLine".
    static std::string Key(bool up, int level, int slot) {
        return std::string(up ? "upLevel" : "downLevel") + std::to_string(level) + "_" + std::to_string(slot);
    }
    std::string Name(bool up, int level, int slot) { return Store().GetString(Key(up, level, slot)); }
    // 1 is struck out and 0 still in; -1 means that nothing was saved, which a default of 0 would
    // hide.
    int Struck(bool up, int level, int slot) { return Store().GetInt(Key(up, level, slot) + "RedLine", -1); }
    static bool Shown(const Engine::Ref<TournamentInfo>& slot) { return slot->RedLineObject->ActiveSelf(); }
    static std::string Text(const Engine::Ref<TournamentInfo>& slot) { return slot->CountryNameText->text; }
    static bool Tinted(const Engine::Ref<TournamentInfo>& slot, const TournamentController& ladder) {
        return slot->Owner().GetComponent<Engine::Ui::Image>()->color == ladder.YellowColor;
    }
    // Takes levels 0 to 2 only. Level 3 is a single slot per half and has no list, so 3 would
    // index past the table.
    std::vector<Engine::Ref<TournamentInfo>>& Screen(bool up, int level) {
        std::vector<Engine::Ref<TournamentInfo>>* lists[2][3] = {
            {&ladder.DownLevel0, &ladder.DownLevel1, &ladder.DownLevel2},
            {&ladder.UpLevel0, &ladder.UpLevel1, &ladder.UpLevel2}};
        return *lists[up ? 1 : 0][level];
    }

    // Every pair of a half at `level` from `first` on: one side struck, the other
    // carried one level up, unstruck, and both shown that way on screen.
    void ExpectPairsDecided(bool up, int level, int first) {
        // 8, 4 and 2 slots for levels 0, 1 and 2.
        const int count = 8 >> level;
        // The tests start the lower half at 2, because its first pair is the player's and is
        // checked separately.
        for (int a = first; a < count; a += 2) {
            SCOPED_TRACE(Key(up, level, a));
            const int struckA = Struck(up, level, a);
            const int struckB = Struck(up, level, a + 1);
            // With flags of -1, 0 or 1 the sum is 1 only when one side is struck and the other is
            // saved as still in.
            EXPECT_EQ(struckA + struckB, 1);
            const std::string winner = Name(up, level, struckA == 1 ? a + 1 : a);
            // The pair at a and a + 1 feeds slot a / 2 one level up. If slot 4 of level 0 is
            // struck, the name in slot 5 must appear in slot 2 of level 1. From level 2 the winner
            // goes to the single slot of level 3.
            const std::string next = level == 2 ? Key(up, 3, 0) : Key(up, level + 1, a / 2);
            EXPECT_EQ(Store().GetString(next), winner);
            EXPECT_EQ(Store().GetInt(next + "RedLine", -1), 0);
            EXPECT_EQ(Shown(Screen(up, level)[a]), struckA == 1);
            EXPECT_EQ(Shown(Screen(up, level)[a + 1]), struckB == 1);
        }
    }
};

TEST_F(Ladder, AFreshStoreDrawsFifteenDistinctOpponentsNoneStruck) {
    ladder.Initialize();
    EXPECT_EQ(Store().GetInt("TournamentStart", -1), 1);
    EXPECT_EQ(Store().GetInt("TournamentLevel", -1), 0);
    std::set<std::string> drawn;
    // 0 to 7 are the lower half and 8 to 15 the upper, so 12 is upper slot 4. Lower slot 0 is the
    // player's place and is not one of the drawn opponents.
    for (int s = 0; s < 16; ++s) {
        const bool up = s >= 8;
        const int slot = up ? s - 8 : s;
        if (!up && slot == 0) {
            continue;
        }
        SCOPED_TRACE(Key(up, 0, slot));
        const std::string name = Name(up, 0, slot);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        drawn.insert(name);
        EXPECT_EQ(Struck(up, 0, slot), 0);
    }
    // The set drops repeats, so 15 entries from 15 slots means that no country was drawn twice.
    EXPECT_EQ(drawn.size(), 15u);
    // Each country name is also a key of its own, holding the country's place in the list.
    for (std::size_t p = 0; p < names.size(); ++p) {
        EXPECT_EQ(Store().GetInt(names[p], -1), static_cast<int>(p)) << names[p];
    }
    EXPECT_FALSE(ladder.IsOpen());
    EXPECT_EQ(ladder.CanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(ladder.CanvasGroup->blocksRaycasts);
}

TEST_F(Ladder, EachWinStrikesOutOneOfEveryPairAndTheFinalRaisesTheTier) {
    ladder.Initialize();
    // Starts the tier from a known 0, so the counts of 1 and 2 further down follow from the wins
    // alone.
    Store().SetInt("TournamentLig", 0);

    ladder.OpenTournament(); // level 0 won
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 1);
    // Slot 1 is the player's opponent, so after a win it is always the struck side, whereas the
    // other pairs may go either way.
    EXPECT_EQ(Struck(false, 0, 1), 1);
    EXPECT_TRUE(Shown(ladder.DownLevel0[1]));
    ExpectPairsDecided(true, 0, 0);
    ExpectPairsDecided(false, 0, 2);
    EXPECT_EQ(Text(ladder.DownLevel1[0]), "USA");
    EXPECT_TRUE(Tinted(ladder.DownLevel1[0], ladder));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Text(ladder.DownLevel1[i]), Name(false, 1, i));
        EXPECT_FALSE(Shown(ladder.DownLevel1[i]));
    }
    EXPECT_EQ(Text(ladder.UpLevel1[3]), Name(true, 1, 3));
    EXPECT_TRUE(Text(ladder.UpLevel2[0]).empty()); // not reached yet
    EXPECT_TRUE(ladder.IsOpen());

    ladder.OpenTournament(); // level 1 won
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 2);
    EXPECT_EQ(Struck(false, 1, 1), 1);
    ExpectPairsDecided(true, 1, 0);
    ExpectPairsDecided(false, 1, 2);
    EXPECT_EQ(Text(ladder.DownLevel2[1]), Name(false, 2, 1));
    EXPECT_TRUE(Tinted(ladder.DownLevel2[0], ladder));

    ladder.OpenTournament(); // level 2 won: the upper finalist decided
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 3);
    EXPECT_EQ(Struck(false, 2, 1), 1);
    // Only the upper half is passed: at level 2 the lower half has a single pair, the player's,
    // checked on the line above.
    ExpectPairsDecided(true, 2, 0);
    EXPECT_EQ(Text(ladder.UpLevel3), Name(true, 3, 0));
    EXPECT_EQ(Text(ladder.DownLevel3), "USA");
    EXPECT_TRUE(Tinted(ladder.DownLevel3, ladder));
    // Reaching the final changes neither the tier nor the running flag; both move only when the
    // final is won.
    EXPECT_EQ(Store().GetInt("TournamentLig"), 0);
    EXPECT_EQ(Store().GetInt("TournamentStart"), 1);

    // Copied before the final is played, to show that winning it leaves the saved finalist in
    // place.
    const std::string finalist = Name(true, 3, 0);
    ladder.OpenTournament(); // the final won
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 4);
    EXPECT_EQ(Name(true, 3, 0), finalist); // no pairing at the final
    EXPECT_TRUE(Shown(ladder.UpLevel3));
    EXPECT_EQ(Text(ladder.FinalInfo), "USA");
    EXPECT_FALSE(Tinted(ladder.FinalInfo, ladder));
    EXPECT_EQ(Store().GetInt("TournamentLig"), 1);
    // 0 marks the ladder as finished, and the StartGame call below then draws a new one.
    EXPECT_EQ(Store().GetInt("TournamentStart"), 0);

    // Opened again with no draw in between: one more level and tier each time.
    ladder.OpenTournament();
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 5);
    EXPECT_EQ(Store().GetInt("TournamentLig"), 2);

    // The next start draws a new ladder and the screen forgets the old one.
    ladder.StartGame();
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 0);
    EXPECT_EQ(Store().GetInt("TournamentStart"), 1);
    EXPECT_EQ(Struck(false, 0, 1), 0);
    // One slot of each kind the old ladder had marked: a struck opponent, the struck finalist and
    // a tinted player slot.
    for (const auto& slot : {ladder.DownLevel0[1], ladder.UpLevel3, ladder.DownLevel1[0]}) {
        EXPECT_FALSE(Shown(slot));
        // The slot must be back to the colour it was built with, not to some default.
        EXPECT_EQ(slot->Owner().GetComponent<Engine::Ui::Image>()->color, kSlotColour);
    }
    EXPECT_TRUE(Text(ladder.FinalInfo).empty());
}

TEST_F(Ladder, TheEnemyFlagIsThePlayersNextOpponentsAtEveryLevel) {
    ladder.Initialize();
    const auto flagOf = [this](const std::string& country) {
        const auto at = std::find(names.begin(), names.end(), country);
        // A name outside the list gives "none", which matches no flag, so an empty or wrong key
        // fails the comparison.
        return at == names.end() ? std::string("none") : ladder.CountryFlags[at - names.begin()];
    };
    struct Case {
        int level;
        std::string key;
    };
    // Up to level 2 the opponent is slot 1 of the lower half; at level 3 it is the upper finalist.
    // Level 4, after the final, still answers with that finalist.
    for (const Case& c : {Case{0, Key(false, 0, 1)}, Case{1, Key(false, 1, 1)}, Case{2, Key(false, 2, 1)},
                          Case{3, Key(true, 3, 0)}, Case{4, Key(true, 3, 0)}}) {
        SCOPED_TRACE(c.level);
        // The cases depend on their order: each relies on the climb at the end of the one before,
        // and this check stops the test if a climb did not move exactly one level.
        ASSERT_EQ(Store().GetInt("TournamentLevel"), c.level);
        EXPECT_EQ(ladder.GetEnemyFlag(), flagOf(Store().GetString(c.key)));
        ladder.LevelUpTournament();
    }
}

TEST_F(Ladder, ASavedLadderThatCannotBeReadIsDrawnAgainAndAWrongFlagPlaceIsNamed) {
    Store().SetInt("TournamentStart", 1);
    Store().SetInt("TournamentLevel", 2);
    // "Atlantis" is not in the country list, so this save cannot be restored although its flag
    // says that a ladder is running.
    Store().SetString(Key(true, 0, 4), "Atlantis");
    {
        // The braces end this expectation straight after Initialize, so it does not reach the
        // second warning below.
        TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "cannot be read; drawing a new one");
        ladder.Initialize();
    }
    EXPECT_EQ(Store().GetInt("TournamentLevel"), 0);
    EXPECT_NE(std::find(names.begin(), names.end(), Name(true, 0, 4)), names.end());

    const std::string opponent = Name(false, 0, 1);
    // 99 is past the 24 countries. The flag must then come from the place where the name really
    // stands in the list, with a warning about the saved number.
    Store().SetInt(opponent, 99);
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "is not its place in the country list");
    const auto at = std::find(names.begin(), names.end(), opponent) - names.begin();
    EXPECT_EQ(ladder.GetEnemyFlag(), ladder.CountryFlags[static_cast<std::size_t>(at)]);
}

TEST_F(Ladder, ATierPastTheLastUsesTheLastTiersPictures) {
    struct Case {
        int saved;
        int tier;
    };
    // With four tiers the saved number is held to 0 to 3: -3 gives 0, while 4 and 1000 give 3.
    // Numbers past 3 can come up in play, since each final won adds one.
    for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{1000, 3}}) {
        SCOPED_TRACE(c.saved);
        Store().SetInt("TournamentLig", c.saved);
        EXPECT_EQ(tiers.GetTournamentLig(), c.tier);
        EXPECT_EQ(tiers.GetLigSprite().Sprite, "ring:" + std::to_string(c.tier));
        EXPECT_EQ(tiers.GetCupSprite().Sprite, "cup" + std::to_string(c.tier));
        EXPECT_EQ(tiers.GetLigBackground().Sprite, "back" + std::to_string(c.tier));
    }
}

} // namespace

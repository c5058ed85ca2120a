// The league manager on the small ladder of LeagueFixture: creation, reading the
// save back, results, the re-sort, season ends and the developer shortcuts.

#include "LeagueFixture.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/league/detail/NickOrder.hpp"
#include "game/league/detail/StandingsOrder.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>

namespace LeagueTest {

namespace {

// What changed in a row, as the numbers a result touches.
std::vector<int> Record(const LeagueOrder& row) {
    // The expected lists in the tests rely on this order: a row that starts 2, 0, 1, 0 has 2
    // points, had 0 before, and has one win and no loss.
    return {row.Point,     row.PrevPoint,    row.WinCount,   row.LoseCount,
            row.GoalCount, row.GoalConceded, row.GoalAverage};
}

} // namespace

TEST_F(LeagueFixture, AFreshStoreGetsANewLadderSortedByNameAndSaved) {
    ASSERT_FALSE(Store().HasKey("LeagueOrders"));
    Start();
    ASSERT_EQ(data->Data.Leagues.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const League& league = At(i);
        SCOPED_TRACE(league.LeagueName());
        EXPECT_EQ(league.LeagueMetaData.LeagueName, data->Leagues[i].LeagueName);
        // The first league has its four generated teams plus the player's row.
        ASSERT_EQ(league.Orders.size(), i == 0 ? 5u : 4u);
        EXPECT_EQ(league.GetPlayer() != nullptr, i == 0);
        for (std::size_t k = 0; k < league.Orders.size(); ++k) {
            const LeagueOrder& row = *league.Orders[k];
            EXPECT_EQ(row.Order, static_cast<int>(k) + 1);
            EXPECT_EQ(Record(row), std::vector<int>(7, 0));
            EXPECT_EQ(row.LeagueID, league.LeagueID());
            EXPECT_EQ(row.PrevLeagueID, LeagueID::League1); // a generated team "comes from" the first league
            EXPECT_GE(row.Nick.size(), 3u);
            // With all figures at zero the standings fall through to the nick, so the rows must be
            // in name order. Two generated teams may draw the same name, hence "at most 0" and not
            // "below 0".
            if (k > 0) {
                EXPECT_LE(Vond::LeagueSystem::detail::CompareNicks(league.Orders[k - 1]->Nick, row.Nick), 0);
            }
        }
    }
    const League::Row player = manager.GetPlayerOrder();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Nick, "Player");
    EXPECT_EQ(player->Priority, 1);
    EXPECT_EQ(player->PrevOrder, 4); // created at the row count before it was added, the last team's place
    EXPECT_EQ(manager.GetPlayerLeague(), &At(0));
    // Initialize has to save after sorting: the stored text matches the ladder as it stands in
    // memory, places included.
    EXPECT_EQ(Stored(), LeagueStoreFormat::Write(data->Data));
}

TEST_F(LeagueFixture, ALaterStartReadsTheSaveAndMakesNoNames) {
    Start();
    const std::string saved = Stored();
    const std::string firstName = names.Name();

    // The second manager lives in the same runtime and so shares the prefs store, where it finds
    // the ladder saved by the first Start.
    Engine::Object& again = runtime.CreateObject("LeagueManager2");
    auto& otherNames = again.AddComponent<NameGenerator>();
    otherNames.Wordlist = SmallChain();
    auto& other = again.AddComponent<LeagueManager>();
    auto otherData = SmallLadder();
    other.SetLeagueData(otherData);
    other.Initialize();
    EXPECT_TRUE(otherNames.Name().empty()) << "no name drawn";
    EXPECT_FALSE(firstName.empty());
    // Writing the loaded ladder again gives the same text, so nothing is lost or reordered between
    // reading and writing.
    EXPECT_EQ(LeagueStoreFormat::Write(otherData->Data), saved);
    EXPECT_EQ(other.GetLeagueByName("Silver"), &otherData->Data.Leagues[1]);
    EXPECT_EQ(other.GetLeagueByLeagueID(LeagueID::League3), &otherData->Data.Leagues[2]);
    EXPECT_EQ(other.GetLeagueByName("silver"), nullptr);
}

TEST(StandingsOrder, PointsThenGoalAverageThenGoalsThenNameThenThePlayer) {
    struct Case {
        LeagueOrder a, b;
        bool aFirst;
        const char* why;
    };
    auto row = [](int point, int average, int goals, const char* nick, int priority = 0) {
        LeagueOrder r;
        r.Point = point;
        r.GoalAverage = average;
        r.GoalCount = goals;
        r.Nick = nick;
        r.Priority = priority;
        return r;
    };
    // Each pair ties on the criteria before the one under test. In the first three the row that
    // should win has the worse later figures and the later name, so a criterion checked too early
    // turns the result round.
    const Case cases[] = {
        {row(3, -50, 0, "Zed"), row(2, 90, 99, "Abe"), true, "points first"},
        {row(3, 5, 10, "Zed"), row(3, 4, 90, "Abe"), true, "then goal average"},
        {row(3, 5, 40, "Zed"), row(3, 5, 39, "Abe"), true, "then goals"},
        {row(3, 5, 40, "abe"), row(3, 5, 40, "Bea"), true, "then the name, without regard to case"},
        {row(3, 5, 40, "abe"), row(3, 5, 40, "Abe"), true, "names equal but for case: small letter first"},
        {row(3, 5, 40, "Player", 0), row(3, 5, 40, "Player", 1), false, "a full tie: the player first"},
        {row(3, 5, 40, "Ab"), row(3, 5, 40, "Abc"), true, "a shorter name first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Vond::LeagueSystem::detail::RanksBefore(c.a, c.b), c.aFirst);
        // Swapping the rows must turn the answer round; a comparison that is true both ways would
        // break the strict ordering a sort needs.
        EXPECT_EQ(Vond::LeagueSystem::detail::RanksBefore(c.b, c.a), !c.aFirst);
    }
}

// Two sets to one for the player with sets to 15: the player scores 30 and a
// draw from 0-13 (the set it lost), the opponent 15 and two such draws.
TEST_F(LeagueFixture, ATwoSetsToOneWinCountsGoalsPointsAndPlaces) {
    Start();
    League& league = At(0);
    const League::Row player = manager.GetPlayerOrder();
    const League::Row opponent = league.Orders[0] == player ? league.Orders[1] : league.Orders[0];
    // The places are noted now because the result re-sorts the league and renumbers its rows.
    std::vector<int> prevOrders;
    for (const League::Row& row : league.Orders) {
        prevOrders.push_back(row->Order);
    }
    // This copy keeps the old sequence while still pointing at the live rows, so before[i] can be
    // matched with prevOrders[i] after the re-sort.
    const std::vector<League::Row> before = league.Orders;

    // The same draws the manager makes: its choices' seed, then one draw per
    // set the player lost, then one per set it won.
    Engine::Random copy = manager.RandomSource();
    // Drawing from a copy leaves the manager's own source where it was, so the manager makes these
    // same draws afterwards. This first value is thrown away only to keep the two in step.
    copy.Engine()();
    // The upper bound is exclusive, so a losing side gets 0 to 13. The order of these three lines
    // matters: swapping them would assign the draws to the wrong sets.
    const int lost = copy.Range(0, 14);
    const int won1 = copy.Range(0, 14);
    const int won2 = copy.Range(0, 14);

    manager.CalculateMatchWithPlayer(true, opponent);

    // With draws of 10, 5 and 7 the player scores 30 + 10 = 40 and concedes 15 + 5 + 7 = 27, a
    // goal average of 13. The opponent's row is the mirror image, with -13. The points, 2 and 1,
    // come from the ladder's one winning outcome.
    EXPECT_EQ(Record(*player),
              (std::vector<int>{2, 0, 1, 0, 30 + lost, 15 + won1 + won2, 15 + lost - won1 - won2}));
    EXPECT_EQ(Record(*opponent),
              (std::vector<int>{1, 0, 0, 1, 15 + won1 + won2, 30 + lost, won1 + won2 - 15 - lost}));
    EXPECT_LE(lost, 13);
    // The winner leads on points; every row's PrevOrder is its place before the re-sort.
    EXPECT_EQ(league.Orders[0], player);
    EXPECT_EQ(league.Orders[1], opponent);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->PrevOrder, prevOrders[i]) << before[i]->Nick;
    }
    EXPECT_EQ(Stored(), LeagueStoreFormat::Write(data->Data));

    // A second result moves PrevPoint to the points before it.
    manager.SaveRealMatchResult(PlayerMatchResult({false, 0, 2, 0, 3}, {false, 4, 0}), opponent);
    // This outcome gives the player 0 points and the opponent 3: 2 + 0 = 2 against 1 + 3 = 4. The
    // opponent therefore climbs from second place to first. The 4 goals are added to the earlier
    // totals, not put in their place.
    EXPECT_EQ(player->PrevPoint, 2);
    EXPECT_EQ(player->Point, 2);
    EXPECT_EQ(opponent->PrevPoint, 1);
    EXPECT_EQ(opponent->Point, 4);
    EXPECT_EQ(player->GoalCount, 30 + lost + 4);
    EXPECT_EQ(opponent->GoalConceded, 30 + lost + 4);
    EXPECT_EQ(opponent->PrevOrder, 2);
    EXPECT_EQ(opponent->Order, 1);
}

TEST_F(LeagueFixture, ASimulatedMatchIsBetweenTwoGeneratedTeamsOfOneLeague) {
    Start();
    manager.CalculateRandomMatchAtAllLeagues();
    for (std::size_t i = 0; i < 3; ++i) {
        int played = 0;
        for (const League::Row& row : At(i).Orders) {
            played += row->WinCount + row->LoseCount;
            // Priority 1 marks the player's row, which a simulated match must leave out.
            if (row->Priority == 1) {
                EXPECT_EQ(row->WinCount + row->LoseCount, 0);
            }
        }
        // One match counts twice, as a win in one row and a loss in another, so a sum of 2 means
        // one match per league.
        EXPECT_EQ(played, 2) << At(i).LeagueName();
    }
}

TEST_F(LeagueFixture, AnImpossiblePairingLogsAndChangesNothing) {
    Start();
    const League::Row player = manager.GetPlayerOrder();
    const League::Row elsewhere = At(1).Orders[0];
    const std::string saved = Stored();
    // Two pairings are refused: the player against its own row, and the player against a team of
    // another league.
    for (const League::Row& opponent : {player, elsewhere}) {
        Engine::LogCapture log;
        manager.CalculateMatchWithPlayer(true, opponent);
        EXPECT_EQ(log.Count("<color=#EC4D4D> Imposible match </color>"), 1);
        // The unchanged text shows that a refused match is not saved in part either.
        EXPECT_EQ(Stored(), saved);
        EXPECT_EQ(player->WinCount, 0);
    }
}

// A season end moves rows with their points; the player's row moves like any
// other and keeps its priority.
TEST_F(LeagueFixture, ASeasonEndMovesRowsWithTheirRecords) {
    Start();
    const League::Row player = manager.GetPlayerOrder();
    // Three wins bring the player 3 × 2 = 6 points, while a team that lost all three has 3 × 1 =
    // 3. The player is therefore sure to lead and to take the single place going up.
    for (int i = 0; i < 3; ++i) {
        manager.CalculateRandomMatchWithPlayer(true);
    }
    ASSERT_EQ(At(0).Orders[0], player);
    // Both rows are picked before the season ends, because the moves and the re-sort change who
    // stands first and last.
    const League::Row relegated = At(1).Orders.back();
    const League::Row promoted = At(1).Orders.front();
    const int points = player->Point;

    manager.EndSeasons();

    EXPECT_EQ(manager.GetPlayerLeague(), &At(1));
    EXPECT_EQ(player->Priority, 1);
    EXPECT_EQ(player->Point, points);
    EXPECT_EQ(player->LeagueID, LeagueID::League2);
    EXPECT_EQ(player->PrevLeagueID, LeagueID::League1);
    EXPECT_EQ(relegated->LeagueID, LeagueID::League1);
    EXPECT_EQ(promoted->LeagueID, LeagueID::League3);
    // Each league gets back as many rows as it gives up: the first swaps one with the second, the
    // second swaps one with each neighbour. The extra fifth row stays in the first league although
    // the player has left it.
    EXPECT_EQ(At(0).Orders.size(), 5u);
    EXPECT_EQ(At(1).Orders.size(), 4u);
    EXPECT_EQ(At(2).Orders.size(), 4u);
    // Re-sorted: the player's 3 wins lead the new league.
    EXPECT_EQ(At(1).Orders[0], player);
    EXPECT_EQ(player->Order, 1);
    EXPECT_EQ(Stored(), LeagueStoreFormat::Write(data->Data));
}

// A save that cannot be read (a damaged disk, an older build) used to leave the
// game with no league: it is replaced by a new ladder, with one warning.
TEST_F(LeagueFixture, AStoredTextThatCannotBeReadIsRebuiltWithOneWarning) {
    // In turn: JSON that breaks off, a valid object with no leagues, a bare null, and a single
    // league without rows. The last three parse, so being valid JSON is not enough for a save to
    // be accepted.
    const char* texts[] = {
        "{\"Leagues\": [", "{\"Leagues\": []}", "null",
        R"({"Leagues":[{"LeagueMetaData":{"LeagueID":"League1","LeagueName":"X"},"orders":[]}]})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Each text gets its own runtime, so a ladder rebuilt and saved for one text cannot be
        // found by the next.
        Engine::Runtime fresh{7};
        Engine::Object& o = fresh.CreateObject("LeagueManager");
        o.AddComponent<NameGenerator>().Wordlist = SmallChain();
        auto& m = o.AddComponent<LeagueManager>();
        auto d = SmallLadder();
        m.SetLeagueData(d);
        auto& store = fresh.Get<Engine::PrefsStore>();
        store.SetString("LeagueOrders", text);
        TestSupport::ExpectLog expect(Engine::LogLevel::Warning,
                                      "The saved league standings (\"LeagueOrders\") cannot be read (");
        Engine::LogCapture log;
        m.Initialize();
        int warnings = 0;
        for (const Engine::LogLine& line : log.Lines()) {
            // Counts every line that is not Info, so an additional error would fail the test as
            // well.
            warnings += line.level != Engine::LogLevel::Info ? 1 : 0;
        }
        EXPECT_EQ(warnings, 1);
        ASSERT_TRUE(m.GetPlayerOrder());
        EXPECT_EQ(d->Data.Leagues.size(), 3u);
        // The new ladder replaces the bad text in the store during the same Initialize.
        EXPECT_EQ(store.GetString("LeagueOrders"), LeagueStoreFormat::Write(d->Data));
    }
}

TEST_F(LeagueFixture, TheSameSeedMakesTheSameLadderAndLeavesTheEngineSourceAlone) {
    // The generator is copied and the copy drawn from, which tells the engine's next number
    // without using it up.
    const std::uint32_t engineNext = std::mt19937(runtime.GetRandom().Engine())();
    Start();
    EXPECT_EQ(runtime.GetRandom().Engine()(), engineNext) << "the league drew from the engine's source";
    // Seed 7 is the one the fixture's runtime has; with the same word chain and ladder the two
    // saves must match to the letter.
    Engine::Runtime other{7};
    Engine::Object& o = other.CreateObject("LeagueManager");
    o.AddComponent<NameGenerator>().Wordlist = SmallChain();
    auto& m = o.AddComponent<LeagueManager>();
    auto d = SmallLadder();
    m.SetLeagueData(d);
    m.Initialize();
    EXPECT_EQ(LeagueStoreFormat::Write(d->Data), Stored());
}

// The shortcuts act on the main menu only: in a match Space serves and W runs.
TEST_F(LeagueFixture, DeveloperShortcutsMoveTheLadderOnTheMainMenuOnly) {
    Start();
    const League::Row player = manager.GetPlayerOrder();
    // The key is released for a frame of its own, so a later press of the same key counts as a new
    // one. W is pressed twice below.
    auto press = [this](Engine::Key key) {
        runtime.GetInput().KeyDown(key);
        runtime.Step(1.0 / 60.0);
        runtime.GetInput().KeyUp(key);
        runtime.Step(1.0 / 60.0);
    };
    press(Engine::Key::W);
    EXPECT_EQ(player->WinCount, 0) << "no main menu loaded";

    // An empty scene is enough here, since the shortcuts depend on the main menu being loaded and
    // not on its contents.
    runtime.Scenes().Register("GameMainMenu", "GameMainMenu", [](Engine::Scene&) {});
    ASSERT_TRUE(runtime.Scenes().LoadSceneNow("GameMainMenu"));
    press(Engine::Key::W);
    EXPECT_EQ(player->WinCount, 1);
    press(Engine::Key::F);
    EXPECT_EQ(player->LoseCount, 1);
    int played = 0;
    // Space plays a simulated match in the leagues; the last one, where the player has no row,
    // shows a single win for it.
    press(Engine::Key::Space);
    for (const League::Row& row : At(2).Orders) {
        played += row->WinCount;
    }
    EXPECT_EQ(played, 1);
    // E plays the leader of the player's league, or logs when that is the player.
    const League::Row leader = At(0).Orders[0];
    // The leader and its games are read after Space, whose match may have changed the order. Who
    // leads depends on the draws, so the checks below hold for either case.
    const int leaderGames = leader->WinCount + leader->LoseCount;
    {
        Engine::LogCapture log;
        press(Engine::Key::E);
        EXPECT_EQ(log.Count(LeagueManager::kImpossibleMatchLine), leader == player ? 1 : 0);
        EXPECT_EQ(leader->WinCount + leader->LoseCount, leaderGames + (leader == player ? 0 : 1));
    }
    // Read again just before O, since the match played by E may have changed the leader. One team
    // goes up per season, so the player moves only from first place; otherwise it stays, as there
    // is no league below.
    const bool playerLeads = At(0).Orders[0] == player;
    press(Engine::Key::O);
    EXPECT_EQ(manager.GetPlayerLeague(), playerLeads ? &At(1) : &At(0));
}

} // namespace LeagueTest

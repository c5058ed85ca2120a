/*
 * Plays a batch of matches by autopilot and reports them as JSON lines. RunAutoplay prepares the
 * store, the event trace and the scenes in that order, then hands the runtime to an
 * AutoplayRunner, which calls back with a record for each match. The callback adds the record to
 * the totals, decorates its JSON with coins and upgrade levels where the options ask for them, and
 * prints it. Coins travel another way: a listener on the event bus sums them up, and the callback
 * empties that sum into the line and the total.
 */
#include "app/Autoplay.hpp"

#include "app/GameData.hpp"
#include "app/RenderQualitySetting.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/devtools/AutoplayRunner.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/menus/Mainmenu.hpp"
#include "game/menus/MenuManager.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace Vond::App {

namespace {

using Vond::DevTools::MatchRecord;
using Vond::DevTools::MatchWinner;

// The tournament tier the match reads its opponents' difficulty from.
constexpr const char* kTierKey = Vond::Managers::SavedKeys::kTournamentTier;

// The coins the game pays out, as the bus shows them (CurrencyEarned of the
// coins), so a session's line tells what a match paid without reading the game.
class CoinWatch {
public:
    // The hub is used without a null check, so the manager scene has to be loaded before a watch
    // is built.
    CoinWatch() {
        Vond::Managers::MainManager::Instance()->GetEventManager()->Register(
            EventTypes::CurrencyEarned, Vond::Managers::Events::Listener::Of<&CoinWatch::Earned>(this));
    }
    // RunAutoplay destroys its watch on return, after runtime.Quit(), so the hub may be gone by
    // now. If it is still there, the listener must go, because it holds this object's address.
    ~CoinWatch() {
        if (auto* hub = Vond::Managers::MainManager::Instance()) {
            hub->GetEventManager()->Unregister(
                EventTypes::CurrencyEarned, Vond::Managers::Events::Listener::Of<&CoinWatch::Earned>(this));
        }
    }
    // The bus holds the address of this one object; a copy would unregister a listener it never
    // registered.
    CoinWatch(const CoinWatch&) = delete;
    CoinWatch& operator=(const CoinWatch&) = delete;
    void Earned(const Vond::Managers::Events::CurrencyArgs* args) {
        if (args && args->CurrencyId == 0) {
            paid += args->ChangeAmount;
        }
    }
    // The coins paid since the last call.
    long long Take() {
        // Resetting the sum keeps matches apart: payments of 50 and then 70, with a call after
        // each, give 50 and 70, not 50 and 120.
        const long long coins = paid;
        paid = 0;
        return coins;
    }

private:
    long long paid = 0;
};

// A session's match is over once its way home has loaded the main menu.
bool BackAtTheMenu() {
    auto* hub = Vond::Managers::MainManager::Instance();
    auto* menus = hub ? hub->GetMenuManager() : nullptr;
    return menus && menus->MainMenuUp() && Vond::Managers::Menu::Mainmenu::Instance() != nullptr;
}

// Inserts before the last character, so the text must be a complete JSON object ending in its
// closing brace, with at least one field before it for the comma to follow: {"a":1} with 50 coins
// becomes {"a":1,"coins_paid":50}.
std::string WithCoins(std::string json, long long coins) {
    json.insert(json.size() - 1, ",\"coins_paid\":" + std::to_string(coins));
    return json;
}

// The upgrade levels the save holds, as "upgrades":[speed,power,accuracy].
std::string WithUpgrades(std::string json, Engine::PrefsStore& store) {
    namespace SavedKeys = Vond::Managers::SavedKeys;
    std::string levels;
    for (const char* key :
         {SavedKeys::kSpeedUpgrade, SavedKeys::kPowerUpgrade, SavedKeys::kAccuracyUpgrade}) {
        // A level missing from the save counts as 0, so the list has three entries in a fixed
        // order: speed 2, no power entry and accuracy 1 give [2,0,1].
        levels += (levels.empty() ? "" : ",") + std::to_string(store.GetInt(key, 0));
    }
    json.insert(json.size() - 1, ",\"upgrades\":[" + levels + "]");
    return json;
}

struct Totals {
    int matches = 0;
    int playerWins = 0;
    long touchesPlayer = 0;
    long touchesEnemy = 0;
    long rallies = 0;
    double gameSeconds = 0.0;

    // Leaves coinsPaid alone, since a match record is not where the coins come from; the match
    // callback adds them itself.
    void Add(const MatchRecord& record) {
        ++matches;
        playerWins += record.Winner == MatchWinner::Player ? 1 : 0;
        touchesPlayer += record.TouchesPlayer;
        touchesEnemy += record.TouchesEnemy;
        rallies += record.Rallies;
        gameSeconds += record.GameSeconds;
    }
    // The coins field appears in session runs only, so a reader can tell "paid nothing" from "not
    // counted".
    std::string SummaryJson(double wallSeconds, bool sessions) const {
        std::string line = SummaryJson(wallSeconds);
        return sessions ? WithCoins(line, coinsPaid) : line;
    }
    long long coinsPaid = 0;
    std::string SummaryJson(double wallSeconds) const {
        // Touches are averaged over all rallies of the run, not per match: 30 touches in 20
        // rallies print 1.500. With no rally the factor is 0, which avoids a division by zero.
        const double perRally = rallies > 0 ? 1.0 / static_cast<double>(rallies) : 0.0;
        // snprintf cuts off what does not fit, closing brace included, so a new field may need a
        // larger buffer.
        char line[400];
        std::snprintf(line, sizeof line,
                      "{\"summary\":true,\"matches\":%d,\"player_wins\":%d,"
                      "\"avg_touches_per_rally_player\":%.3f,\"avg_touches_per_rally_enemy\":%.3f,"
                      "\"game_seconds\":%.3f,\"wall_seconds\":%.3f,\"speedup\":%.1f}",
                      matches, playerWins, static_cast<double>(touchesPlayer) * perRally,
                      static_cast<double>(touchesEnemy) * perRally, gameSeconds, wallSeconds,
                      wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0);
        return line;
    }
};

// The observer keeps a reference to the runtime, so it has to be removed before the runtime goes
// away; RunAutoplay does that at its end.
void TraceEventsToStderr(Engine::Runtime& runtime) {
    // stdout carries the JSON lines only, so the trace goes to stderr here.
    Vond::Managers::Events::EventManager::SetRaiseObserver(
        [&runtime](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
            std::string fields = args ? args->Describe() : std::string();
            std::fprintf(stderr, "[event] frame=%llu time=%.3f %s%s%s\n",
                         static_cast<unsigned long long>(runtime.GetTime().FrameCount()),
                         static_cast<double>(runtime.GetTime().GameTime()), EventTypeName(type),
                         fields.empty() ? "" : " ", fields.c_str());
        });
}

std::uint32_t PilotSeed(const Options& options) {
    if (options.seedGiven) {
        // Unsigned arithmetic wraps, so any seed works; seed 0 gives 24301. Changing either
        // constant changes how a given --seed plays.
        return options.seed * 2654435761u + 0x5eedu; // its own stream, still fixed by --seed
    }
    return std::random_device{}();
}

} // namespace

int RunAutoplay(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform) {
    ReportAssetRoot(runtime);
    if (!options.traceEvents) {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
    }
    auto& store = runtime.Get<Engine::PrefsStore>();
    if (!options.dataDir.empty() && !store.Open(options.dataDir)) {
        return 1; // the store said why
    }
    // ParseOptions refuses negative tiers, so a negative value here means none was asked for and
    // the stored tier stays. Written after the store is opened and before the scenes load.
    if (options.tier >= 0) {
        store.SetInt(kTierKey, options.tier);
    }
    if (options.traceEvents) {
        TraceEventsToStderr(runtime);
    }
    ApplyRenderQuality(options, runtime);
    Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    if (options.level) {
        Content::StartLevelSkippingMenu(runtime.Scenes());
    } // else the autopilot taps PLAY in the main menu

    Vond::DevTools::AutoplaySettings settings;
    settings.Matches = options.matches;
    settings.Skill = options.skill;
    settings.Seed = PilotSeed(options);
    settings.FrameLimit = options.frames ? static_cast<long long>(*options.frames) : 0;
    const bool sessions = options.autoplaySessions > 0;
    if (sessions) {
        settings.Sessions = true;
        settings.Rewarded = options.autoplayRewarded;
        settings.Shop = options.autoplayShop;
        // Passed as a function for the runner to call; it copes with a missing hub or menu manager
        // by answering false.
        settings.Settled = BackAtTheMenu;
    }
    settings.CheckInvariants = options.checkInvariants;
    Totals totals;
    // Optional because the constructor registers a listener at once, which only session runs want.
    // It is declared outside the runner's block, so it outlives the callback that refers to it.
    std::optional<CoinWatch> coins;
    if (sessions) {
        coins.emplace();
    }
    const auto wallStart = std::chrono::steady_clock::now();
    bool ok = false;
    {
        // The inner block ends the runner's life before the wall clock is read and before
        // runtime.Quit(). Its error text is therefore printed inside the block.
        Vond::DevTools::AutoplayRunner runner(runtime, settings);
        const bool shop = options.autoplayShop;
        ok = runner.Run(platform, [&totals, &coins, &store, sessions, shop](const MatchRecord& record) {
            totals.Add(record);
            std::string line = record.ToJson();
            if (sessions) {
                // Taken exactly once per match and used twice, because a second Take() would
                // return 0.
                const long long paid = coins->Take();
                totals.coinsPaid += paid;
                line = WithCoins(line, paid);
            }
            if (shop) {
                line = WithUpgrades(line, store);
            }
            std::printf("%s\n", line.c_str());
            // Flushed per match, so a reader on a pipe gets each result when the match ends, and a
            // run that dies later keeps the earlier lines.
            std::fflush(stdout);
        });
        if (!ok) {
            std::fprintf(stderr, "dunewave: autoplay stopped: %s\n", runner.Error().c_str());
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%s\n", totals.SummaryJson(wall, sessions).c_str());
    std::fflush(stdout);
    runtime.Quit();
    // Cleared after Quit, so events raised while quitting are still traced. Clearing is harmless
    // when no trace was installed.
    Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr);
    // Looked at only after a good run; a stopped one returns 1 anyway and has printed its own
    // reason.
    if (ok && store.FailedWrites() > 0) {
        // Also a write refused outside a match, which the match watch does not see.
        std::fprintf(stderr, "dunewave: %d saved-settings writes failed (see the errors above)\n",
                     store.FailedWrites());
        return 1;
    }
    return ok ? 0 : 1;
}

} // namespace Vond::App

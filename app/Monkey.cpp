/*
 * Storms the running game with generated input and stops at the first sign of damage. Before each
 * step the monkey acts; after it the currencies are checked, then the log watch, and the first
 * complaint lands in one text that ends the loop. An empty text means all is well throughout. The
 * statistics are printed in either case, and after Quit the text, or else the count of failed
 * writes, decides the exit code.
 */
#include "app/Monkey.hpp"

#include "app/GameData.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/devtools/Monkey.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace Vond::App {

namespace {

// Keeps the first error line written during the storm.
class ErrorWatch : public Engine::LogSink {
public:
    // The log keeps this object's address, hence the removal in the destructor and the deleted
    // copies.
    ErrorWatch() { Engine::Log::AddSink(this); }
    ~ErrorWatch() override { Engine::Log::RemoveSink(this); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    void Write(Engine::LogLevel level, std::string_view text) override {
        // The lock lets lines arrive from another thread while the loop asks for the first one;
        // First() returns a copy for the same reason.
        std::lock_guard<std::mutex> lock(mutex);
        // Later errors are dropped, since they are often consequences of the first.
        if (level == Engine::LogLevel::Error && first.empty()) {
            first = text;
        }
    }
    std::string First() {
        std::lock_guard<std::mutex> lock(mutex);
        return first;
    }

private:
    std::mutex mutex;
    std::string first;
};

// The coins (and any other currency) the game holds, against zero and, when
// `store` is given, against the save; empty when all is well.
std::string CheckCurrencies(const Engine::PrefsStore* store) {
    // A missing hub or table is reported as damage, not skipped, because the check could otherwise
    // pass with nothing to look at.
    auto* hub = Vond::Managers::MainManager::Instance();
    if (!hub || !hub->currencyManager) {
        return "the currency table is gone";
    }
    for (const auto& currency : hub->currencyManager->Currencies) {
        if (currency.CurrencyAmount < 0) {
            return currency.Key() + " is " + std::to_string(currency.CurrencyAmount);
        }
        if (store) {
            const auto saved = store->FindInt(currency.Key());
            // A currency without an entry in the save counts as 0: holding 0 passes, while holding
            // 50 is reported as "missing in the save".
            if (saved.value_or(0) != currency.CurrencyAmount) {
                return currency.Key() + " is " + std::to_string(currency.CurrencyAmount) +
                       " in the game and " + (saved ? std::to_string(*saved) : std::string("missing")) +
                       " in the save";
            }
        }
    }
    return {};
}

} // namespace

int RunMonkey(const Options& options, Engine::Runtime& runtime, Engine::Platform& platform) {
    ReportAssetRoot(runtime);
    auto& store = runtime.Get<Engine::PrefsStore>();
    const bool opened = store.Open(options.dataDir.empty() ? Engine::PrefsStore::DefaultFolder()
                                                           : std::filesystem::path(options.dataDir));
    if (!opened) {
        std::fprintf(stderr, "dunewave: the save cannot be used (see the error above); not starting\n");
        return 1;
    }
    // Starts after the save has opened and before the scenes load, so an error during loading ends
    // the storm after its first frame.
    ErrorWatch errors;
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning); // a storm's info lines say nothing
    Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    if (options.level) {
        Content::StartLevelSkippingMenu(runtime.Scenes());
    }

    // Its own stream, still fixed by --seed.
    Vond::DevTools::Monkey monkey(runtime, options.seed * 2246822519u + 0x6d6bu);
    double seconds = 0.0;
    std::uint64_t frames = 0;
    std::string broken;
    while (seconds < options.monkeySeconds && platform.PumpEvents(runtime)) {
        monkey.BeforeFrame();
        // Read even while suspended or away, because the full step is added to the played time
        // below. If only the game's step counted, frames spent away would not bring the end any
        // closer.
        const double step = platform.FrameSeconds(runtime);
        runtime.Step(platform.Suspended() || monkey.Away() ? 0.0 : step);
        platform.Present(runtime);
        seconds += step; // time away from the window passes too
        ++frames;
        // Negative amounts are looked for in every frame, the comparison with the save is made at
        // frames 60, 120 and so on.
        broken = CheckCurrencies(frames % 60 == 0 ? &store : nullptr);
        if (broken.empty() && !errors.First().empty()) {
            broken = "an error was logged: " + errors.First();
        }
        if (!broken.empty()) {
            break;
        }
    }
    // Covers the frames since the last comparison: after 150 frames that was at 120, so 30 would
    // go unchecked. It has to come before Quit, while the game still holds its currencies.
    if (broken.empty()) {
        broken = CheckCurrencies(&store);
    }
    const auto& done = monkey.Done();
    // Level and coins are read from the store, not from the game, so after a mismatch the coins
    // shown are the saved ones.
    std::printf("{\"monkey\":true,\"seconds\":%.1f,\"frames\":%llu,\"taps\":%ld,\"button_taps\":%ld,"
                "\"buttons\":%zu,\"drags\":%ld,\"keys\":%ld,\"pauses\":%ld,\"focus_losses\":%ld,\"level\":%d,"
                "\"coins\":%d}\n",
                seconds, static_cast<unsigned long long>(frames), done.taps, done.buttonTaps,
                monkey.ButtonsTapped().size(), done.drags, done.keys, done.pauses, done.focusLosses,
                store.GetInt(Vond::Managers::SavedKeys::kLevel, 0),
                store.GetInt(Vond::Managers::SavedKeys::CurrencyKey(0), 0));
    std::string buttons;
    for (const std::string& name : monkey.ButtonsTapped()) {
        buttons += (buttons.empty() ? "" : " ") + name;
    }
    // Goes to stderr to keep stdout to the single JSON line.
    std::fprintf(stderr, "monkey: buttons tapped: %s\n", buttons.c_str());
    std::fflush(stdout);
    runtime.Quit();
    if (!broken.empty()) {
        std::fprintf(stderr, "dunewave: monkey: %s after %.1f s\n", broken.c_str(), seconds);
        return 1;
    }
    if (store.FailedWrites() > 0) {
        std::fprintf(stderr, "dunewave: %d saved-settings writes failed (see the errors above)\n",
                     store.FailedWrites());
        return 1;
    }
    return 0;
}

} // namespace Vond::App

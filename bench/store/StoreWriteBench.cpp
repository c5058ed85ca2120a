// One saved-settings write as the game makes it (an int for a key, committed to
// the SQLite file on disk), alternating values so every write changes the row.

#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_SavedSettingWrite(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("dunewave-store-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        Engine::Runtime runtime(1);
        auto& store = runtime.Get<Engine::PrefsStore>();
        if (!store.Open(folder)) {
            state.SkipWithError("the store cannot be opened");
            return;
        }
        int value = 0;
        for (auto _ : state) {
            store.SetInt("Currency0", ++value);
        }
        if (store.FailedWrites() > 0) {
            state.SkipWithError("a write failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SavedSettingWrite)->Unit(benchmark::kMicrosecond);

} // namespace

// Dunewave entry point: parses the command line, picks the platform back end
// and hands over to the game.

#include "app/GameApp.hpp"
#include "app/Options.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Dunewave::ParseResult parsed = Dunewave::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dunewave: %s\n\n%s", parsed.error.c_str(), Dunewave::UsageText().c_str());
        return 2;
    }
    const Dunewave::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", Dunewave::UsageText().c_str());
        return 0;
    }
    auto seed = options.seedGiven
                    ? options.seed
                    : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Runtime runtime(seed);
    Engine::HeadlessPlatform platform;
    return Dunewave::RunGame(options, runtime, platform);
}

#pragma once
// The command line of the dunewave executable, parsed once at start-up.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vond::App {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames; // stop after this many frames
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;   // "" = the default save folder
    std::string assetsDir; // "" = the assets folder found beside the executable, else the source tree's
    bool traceEvents = false;
    bool level = false; // straight into the level loader and the level
    bool autoplay = false;
    int matches = 1;
    int autoplaySessions = 0;      // > 0: this many matches from the main menu and back (app/Autoplay.hpp)
    bool autoplayRewarded = false; // with autoplaySessions: press the win panel's rewarded advert
    bool autoplayShop = false;     // with autoplaySessions: buy the cheapest affordable upgrade after a win
    bool checkInvariants = false;  // with autoplay: stop with exit 1 at the first broken invariant
    int tier = -1;                 // -1 = the saved tournament tier
    float skill = 0.7f;
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowGiven = false; // --window asked for this size: it is not fitted to the display
    bool fullscreen = false;
    int safeAreaTop = 0;        // window pixels at the top reported as a notch
    std::string screenshot;     // write frame `frames`, as the window shows it, to this PNG
    std::string recordAudio;    // write the run's mixed sound to this WAV (48 kHz mono float)
    std::string script;         // a UI script to play against the game (game/devtools/UiScript.hpp)
    double monkeySeconds = 0.0; // > 0: storm the game with random input for this long (app/Monkey.hpp)
    std::string frameLog;       // on exit, each presented frame's time and busy time (--frame-log)
    std::string quality;        // "low", "high", or "" = the saved choice, else the machine's default
    std::string ads;            // "on", "off", or "" for the default (see AdsEnabled)
    bool help = false;
};

// Adverts show in a window a person plays in; headless, autoplay, script,
// screenshot and monkey runs have none unless `--ads on` asks (nobody would answer the
// consent dialog or close an advert, and the picture would change).
bool AdsEnabled(const Options& options);

// Returns the options, or an error message (the caller prints it and exits 2).
struct ParseResult {
    Options options;
    std::string error;
};
ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

} // namespace Vond::App

/*
 * Turns the command line into one Options value or one error text, and derives from it whether
 * adverts show. ParseOptions works in two passes: the loop checks each option and its value alone,
 * then the combinations are checked once everything is known, so the order of two clashing options
 * does not matter. It returns at the first problem with the error set, and the options may then be
 * half filled, so a caller looks at the error first. AdsEnabled expects the finished options,
 * because --autoplay-sessions turns into autoplay only in the second pass.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cstdlib>

namespace Vond::App {

namespace {

// Accepts a text only if the whole of it is a number that fits T: "12x", " 12", "+12" and an empty
// text fail, as does a value too large for the type. For an unsigned T a minus sign fails as well.
template <typename T> bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto result = std::from_chars(begin, end, out);
    // Both tests are needed: for "12x" from_chars reports success and stores 12, and only the end
    // pointer shows the leftover x. So the output may have changed even when the answer is false.
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    // With an empty text strtof converts nothing and leaves the end pointer at the start, which is
    // also the end, so the comparison below would take it for a number.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // True only when strtof used up the whole text. It also takes "nan" and "inf", and turns
    // "1e999" into infinity, so callers have to check the range themselves.
    return end == text.c_str() + text.size();
}

} // namespace

// The pieces join into one string, so each line carries its own \n. Ranges and defaults are
// repeated here by hand; a change in ParseOptions needs one here too.
std::string UsageText() {
    return "Usage: dunewave [options]\n"
           "  --headless             run without a window or audio device, on a virtual clock\n"
           "  --frames N             stop after N frames\n"
           "  --seed N               seed the engine's random source (repeatable runs)\n"
           "  --data-dir DIR         keep the save (save.db) in DIR instead of the default folder\n"
           "  --assets DIR           read the game's data files from DIR (default: the assets\n"
           "                         folder beside the executable, else the source tree's)\n"
           "  --trace-events         print one line per event raised on the bus\n"
           "  --level                start straight into the level, skipping the menus\n"
           "  --autoplay             let the autopilot play the player's side by touch input, in the\n"
           "                         window or headless; it starts from the main menu unless --level\n"
           "                         is given, and exits 1 if a match cannot be started or played\n"
           "  --matches N            with --autoplay: play N matches in a row\n"
           "  --autoplay-sessions N  the autopilot plays N matches from the main menu: PLAY, the\n"
           "                         match, the end panel's MAIN MENU (a win pays there); prints\n"
           "                         each match's JSON line with coins_paid\n"
           "  --autoplay-rewarded    with --autoplay-sessions: press the win panel's x2 COINS first\n"
           "  --autoplay-shop        with --autoplay-sessions: after each win buy the cheapest upgrade\n"
           "                         the coins cover on the TEAM tab; each line then shows the\n"
           "                         upgrade levels owned\n"
           "  --check-invariants     with --autoplay: after every match check that it ended 3-x,\n"
           "                         the time scale is 1 and no listener, pool or object count\n"
           "                         grows; exit 1 with the broken one named\n"
           "  --tier T               enemy difficulty tier (0 = easiest)\n"
           "  --skill K              autopilot skill from 0 to 1\n"
           "  --window WxH           window size in pixels (default 540x960, made smaller\n"
           "                         to fit a smaller display)\n"
           "  --fullscreen           start in full screen\n"
           "  --safe-area TOP        report the top TOP pixels of the window as a notch, as a\n"
           "                         phone would (the desktop has none)\n"
           "  --screenshot FILE      write frame N (see --frames) as the window shows it, as PNG\n"
           "  --record-audio FILE    write the run's mixed sound to FILE as 48 kHz WAV, with or\n"
           "                         without an audio device\n"
           "  --script FILE          play a UI script (tap, drag, key, wait, expect-text,\n"
           "                         expect-active, expect-inactive, expect-count, screenshot,\n"
           "                         set-text, raise, time-scale, store-int; see\n"
           "                         game/devtools/UiScript.hpp)\n"
           "                         through the input queue; exits 1 on the first unmet\n"
           "                         expectation, 2 on a malformed line\n"
           "  --monkey SECONDS       random touches, drags, keys, pauses and focus losses through\n"
           "                         the input queue for SECONDS of play (simulated headless);\n"
           "                         exits 1 on an error line, negative coins or a save that\n"
           "                         disagrees with the game\n"
           "  --quality low|high     rendering quality, kept in the save (default: high, except low\n"
           "                         on a software rasteriser)\n"
           "  --frame-log FILE       on exit, write a line per presented frame to FILE: when it\n"
           "                         was presented and how long it kept the main thread busy,\n"
           "                         in µs (bench/window reads it)\n"
           "  --ads on|off           show adverts (default: on in a window a person plays in,\n"
           "                         off in --headless, --autoplay, --script and --screenshot runs)\n"
           "  --help                 show this text\n";
}

bool AdsEnabled(const Options& options) {
    // An explicit choice wins over everything below. ParseOptions lets only "on" and "off"
    // through, so whatever is not "on" here means off.
    if (!options.ads.empty()) {
        return options.ads == "on";
    }
    // Without a choice, one sign of an unattended run is enough to turn adverts off. A new mode
    // that plays by itself belongs in this list.
    return !options.headless && !options.autoplay && options.script.empty() && options.screenshot.empty() &&
           options.monkeySeconds <= 0.0;
}

// When an option is repeated the last value stands, since each one simply overwrites the field.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop index past the value, so the loop does not read it again as an option. It
        // takes whatever comes next, even a text starting with dashes: in "--data-dir --level" the
        // folder is "--level". On failure it sets the error itself, so callers just return.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            std::uint64_t n = 0;
            if (!value(v)) {
                return r;
            }
            // 0 is refused because RunGame compares only after a frame is done, so a limit of 0
            // would still run one.
            if (!ParseNumber(v, n) || n == 0) {
                r.error = "--frames needs a whole number above 0, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) {
                return r;
            }
            // Parsed straight into the field; the type's own range does the checking, so
            // 4294967296 and -1 fail without a further test.
            if (!ParseNumber(v, o.seed)) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            // Kept apart from the seed because no seed value can stand for "not given"; the
            // autopilot draws a random seed when this is unset.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(v)) {
                return r;
            }
            // An empty value is what an unset shell variable in quotes gives. Stored, it would
            // look the same as no option at all, since RunGame takes an empty folder to mean the
            // default one.
            if (v.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v)) {
                return r;
            }
            if (v.empty()) {
                r.error = "--assets needs a folder";
                return r;
            }
            o.assetsDir = v;
        } else if (a == "--ads") {
            if (!value(v)) {
                return r;
            }
            if (v != "on" && v != "off") {
                r.error = "--ads needs on or off, not '" + v + "'";
                return r;
            }
            o.ads = v;
        } else if (a == "--trace-events") {
            o.traceEvents = true;
        } else if (a == "--level") {
            o.level = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--check-invariants") {
            o.checkInvariants = true;
        } else if (a == "--matches") {
            if (!value(v)) {
                return r;
            }
            // The parse has to come first: after a failed one the field may still hold its
            // earlier, valid value.
            if (!ParseNumber(v, o.matches) || o.matches < 1) {
                r.error = "--matches needs a whole number above 0, not '" + v + "'";
                return r;
            }
        } else if (a == "--autoplay-sessions") {
            if (!value(v)) {
                return r;
            }
            // At least 1, because the checks after the loop read a count above 0 as "sessions were
            // asked for".
            if (!ParseNumber(v, o.autoplaySessions) || o.autoplaySessions < 1) {
                r.error = "--autoplay-sessions needs a whole number above 0, not '" + v + "'";
                return r;
            }
        } else if (a == "--autoplay-rewarded") {
            o.autoplayRewarded = true;
        } else if (a == "--autoplay-shop") {
            o.autoplayShop = true;
        } else if (a == "--safe-area") {
            if (!value(v)) {
                return r;
            }
            if (!ParseNumber(v, o.safeAreaTop) || o.safeAreaTop < 0 || o.safeAreaTop > 4096) {
                r.error = "--safe-area needs the notch's height in pixels (0 to 4096), not '" + v + "'";
                return r;
            }
        } else if (a == "--tier") {
            if (!value(v)) {
                return r;
            }
            // Refusing negative tiers leaves them free to mean "not given", which is how
            // RunAutoplay reads them.
            if (!ParseNumber(v, o.tier) || o.tier < 0) {
                r.error = "--tier needs a whole number from 0, not '" + v + "'";
                return r;
            }
        } else if (a == "--skill") {
            if (!value(v)) {
                return r;
            }
            // The range is written as a negated "inside" test on purpose: NaN fails both
            // comparisons and is refused, while "below 0 or above 1" would let it through.
            if (!ParseFloat(v, o.skill) || !(o.skill >= 0.0f && o.skill <= 1.0f)) {
                r.error = "--skill needs a number from 0 to 1, not '" + v + "'";
                return r;
            }
        } else if (a == "--window") {
            if (!value(v)) {
                return r;
            }
            auto x = v.find('x');
            int w = 0, h = 0;
            // Splits at the first x: "540x960" gives "540" and "960". "540x" and "x960" leave an
            // empty half and "540x960x2" leaves "960x2", and all three fail to parse. The missing
            // x is tested first, because the halves make sense only when there is one.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                r.error = "--window needs WIDTHxHEIGHT in pixels (64 to 16384), not '" + v + "'";
                return r;
            }
            // Copied only once both halves have passed, so a refused size leaves the earlier one
            // untouched.
            o.windowWidth = w;
            o.windowHeight = h;
            o.windowGiven = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            if (!value(v)) {
                return r;
            }
            o.screenshot = v;
        } else if (a == "--record-audio") {
            if (!value(v)) {
                return r;
            }
            if (v.empty()) {
                r.error = "--record-audio needs a file";
                return r;
            }
            o.recordAudio = v;
        } else if (a == "--script") {
            if (!value(v)) {
                return r;
            }
            if (v.empty()) {
                r.error = "--script needs a file";
                return r;
            }
            o.script = v;
        } else if (a == "--monkey") {
            if (!value(v)) {
                return r;
            }
            float seconds = 0.0f;
            // Negated for NaN, as with --skill; the upper bound also refuses infinity, with which
            // the storm's loop would never reach its end time.
            if (!ParseFloat(v, seconds) || !(seconds > 0.0f && seconds <= 1e7f)) {
                r.error = "--monkey needs a number of seconds above 0, not '" + v + "'";
                return r;
            }
            o.monkeySeconds = seconds;
        } else if (a == "--frame-log") {
            if (!value(v)) {
                return r;
            }
            if (v.empty()) {
                r.error = "--frame-log needs a file";
                return r;
            }
            o.frameLog = v;
        } else if (a == "--quality") {
            if (!value(v)) {
                return r;
            }
            if (v != "low" && v != "high") {
                r.error = "--quality needs low or high, not '" + v + "'";
                return r;
            }
            o.quality = v;
        } else if (a == "--help" || a == "-h") {
            // Parsing carries on, so "--help --nosuch" still ends in the unknown option error.
            o.help = true;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // From here on the options are checked against each other. Where several clash, the first
    // check in this order gives the message.
    if (!o.frameLog.empty() && o.headless) {
        r.error =
            "--frame-log times the frames a window presents, which --headless never does: drop one of them";
        return r;
    }
    if (!o.screenshot.empty() && o.headless) {
        r.error = "--screenshot draws a frame, which --headless never does: drop one of them";
        return r;
    }
    // Tested before sessions switch autoplay on below, so this message appears only when
    // --autoplay itself was typed.
    if (!o.script.empty() && o.autoplay) {
        r.error = "--script and --autoplay both drive the input: drop one of them";
        return r;
    }
    // Has to run before the --monkey and --check-invariants checks, which rely on the autoplay
    // flag set in here.
    if (o.autoplaySessions > 0) {
        // Autoplay still comes from the command line at this point; once the flag is set below,
        // the two could not be told apart.
        if (o.level || o.autoplay) {
            r.error = "--autoplay-sessions starts at the main menu and plays by itself: drop --level and "
                      "--autoplay";
            return r;
        }
        if (!o.script.empty()) {
            r.error = "--script and --autoplay-sessions both drive the input: drop one of them";
            return r;
        }
        // From here a session run is an autoplay run with its own match count: "--matches 5
        // --autoplay-sessions 3" plays 3.
        o.autoplay = true;
        o.matches = o.autoplaySessions;
    } else if (o.autoplayRewarded) {
        // Reached only without sessions. Refusing is clearer than ignoring the flag, since
        // RunAutoplay copies it only for session runs.
        r.error = "--autoplay-rewarded presses the advert of --autoplay-sessions: add it";
        return r;
    } else if (o.autoplayShop) {
        r.error = "--autoplay-shop shops in the main menu of --autoplay-sessions: add it";
        return r;
    }
    // By now autoplay also covers sessions, so this one test keeps the monkey apart from all three
    // other sources of input.
    if (o.monkeySeconds > 0.0 && (o.autoplay || !o.script.empty())) {
        r.error = "--monkey drives the input, as --autoplay and --script do: keep one of them";
        return r;
    }
    // Sessions count as autoplay here, so --check-invariants works with them without --autoplay
    // being typed.
    if (o.checkInvariants && !o.autoplay) {
        r.error = "--check-invariants checks autoplay matches: add --autoplay";
        return r;
    }
    // A screenshot run needs a last frame, or it would go on until the window closes.
    // "--screenshot a.png" alone stops after frame 1; with "--frames 90" it runs to frame 90.
    if (!o.screenshot.empty() && !o.frames) {
        o.frames = 1;
    }
    return r;
}

} // namespace Vond::App

/*
 * Reads the advert settings from JSON and gives back either a complete, checked AdsSettings or
 * nothing. Load fetches the file's text and logs a failure; Parse does the work and reports only
 * through its error string. Top-level fields are read and checked first, then the three unit
 * objects, then House, and a problem in one keeps the later objects from being read, so one
 * message comes out. Each object also refuses names it does not know, which catches misspelt
 * fields.
 */
#include "game/ads/AdsSettings.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/utility/JsonFields.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Vond::Ads {

using nlohmann::json;
using Vond::Utility::JsonFields;

namespace {

// A missing or non-object entry is a failure of top, while a bad field inside it goes to error;
// the caller has to look at both.
void ReadUnits(JsonFields& top, const json& root, const char* name, const std::string& file, AdUnitIds& out,
               std::string* error) {
    if (!top.Ok()) {
        return;
    }
    auto it = root.find(name);
    if (it == root.end() || !it->is_object()) {
        top.Fail(name, "expected an object of TestIDAndroid, TestIDIos, AdsIDAndroid, AdsIDIos");
        return;
    }
    // The prefix lets a message tell apart fields such as TestIDIos that Interstitial, Rewarded
    // and BannerUnit all have.
    JsonFields f(*it, file, std::string(name) + ".");
    f.String("TestIDAndroid", out.TestIDAndroid);
    f.String("TestIDIos", out.TestIDIos);
    f.String("AdsIDAndroid", out.AdsIDAndroid);
    f.String("AdsIDIos", out.AdsIDIos);
    f.RejectUnknown();
    if (!f.Ok() && error) {
        *error = *f.Error();
    }
}

void ReadHouse(JsonFields& top, const json& root, const std::string& file, HouseAdSettings& h,
               std::string* error) {
    if (!top.Ok()) {
        return;
    }
    auto it = root.find("House");
    if (it == root.end() || !it->is_object()) {
        top.Fail("House", "expected an object");
        return;
    }
    JsonFields f(*it, file, "House.");
    f.Number("LoadSeconds", h.LoadSeconds);
    f.Int("InterstitialFillPercent", h.InterstitialFillPercent);
    f.Int("RewardedFillPercent", h.RewardedFillPercent);
    f.Int("BannerFillPercent", h.BannerFillPercent);
    f.String("ConsentUpdateError", h.ConsentUpdateError);
    f.String("ConsentFormError", h.ConsentFormError);
    f.String("ShowError", h.ShowError);
    f.Number("InterstitialCountdownSeconds", h.InterstitialCountdownSeconds);
    f.Number("RewardedCountdownSeconds", h.RewardedCountdownSeconds);
    int seed = 1;
    f.Int("FillSeed", seed);
    // The conversion is modulo 2^32, so an int of -1 becomes 4294967295.
    h.FillSeed = static_cast<std::uint32_t>(seed);
    for (auto [name, value] : {std::pair{"InterstitialFillPercent", h.InterstitialFillPercent},
                               std::pair{"RewardedFillPercent", h.RewardedFillPercent},
                               std::pair{"BannerFillPercent", h.BannerFillPercent}}) {
        // 0 and 100 both pass. The Ok test leaves an earlier problem as the one reported.
        if (f.Ok() && (value < 0 || value > 100)) {
            f.Fail(name, "must be from 0 to 100");
        }
    }
    for (auto [name, value] : {std::pair{"LoadSeconds", h.LoadSeconds},
                               std::pair{"InterstitialCountdownSeconds", h.InterstitialCountdownSeconds},
                               std::pair{"RewardedCountdownSeconds", h.RewardedCountdownSeconds}}) {
        // 0 and 3599.5 pass, 3600 itself is refused. Written as a negated range, the test also
        // refuses a NaN, for which both comparisons are false.
        if (f.Ok() && !(value >= 0.0f && value < 3600.0f)) {
            f.Fail(name, "must be from 0 to 3600 seconds");
        }
    }
    f.RejectUnknown();
    if (!f.Ok() && error) {
        *error = *f.Error();
    }
}

} // namespace

std::optional<AdsSettings> AdsSettings::Parse(std::string_view text, const std::string& file,
                                              std::string* error) {
    json root;
    try {
        // The fourth argument turns exceptions on, so bad syntax lands in the catch below; the
        // last one lets the file hold C and C++ style comments.
        root = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        if (error) {
            *error = file + ": (file): not valid JSON: " + e.what();
        }
        return std::nullopt;
    }
    // Valid JSON can still be an array or a number, and the lookups by name below need an object.
    if (!root.is_object()) {
        if (error) {
            *error = file + ": (file): expected an object";
        }
        return std::nullopt;
    }
    AdsSettings s;
    JsonFields top(root, file);
    top.Bool("TestAds", s.TestAds);
    top.Bool("Banner", s.Banner);
    top.Number("InterstitialGapSeconds", s.InterstitialGapSeconds);
    top.Number("InterstitialShowCheckSeconds", s.InterstitialShowCheckSeconds);
    top.Number("BannerDelaySeconds", s.BannerDelaySeconds);
    for (auto [name, value] : {std::pair{"InterstitialGapSeconds", s.InterstitialGapSeconds},
                               std::pair{"InterstitialShowCheckSeconds", s.InterstitialShowCheckSeconds},
                               std::pair{"BannerDelaySeconds", s.BannerDelaySeconds}}) {
        if (top.Ok() && !(value >= 0.0f && value < 86400.0f)) {
            top.Fail(name, "must be from 0 to 86400 seconds");
        }
    }
    // The nested objects are read by hand, so the top level checks its own names.
    static constexpr const char* kKnown[] = {"TestAds",
                                             "Banner",
                                             "InterstitialGapSeconds",
                                             "InterstitialShowCheckSeconds",
                                             "BannerDelaySeconds",
                                             "Interstitial",
                                             "Rewarded",
                                             "BannerUnit",
                                             "House"};
    for (const auto& item : root.items()) {
        // item.key() is a std::string, so names are compared by content and case counts: "banner"
        // is refused although "Banner" is known.
        if (top.Ok() && std::find(std::begin(kKnown), std::end(kKnown), item.key()) == std::end(kKnown)) {
            top.Fail(item.key(), "unknown field");
        }
    }
    // Holds the first problem found inside a nested object. Each later read runs only while it
    // stays empty; a misspelt field in Rewarded, for example, leaves BannerUnit and House unread.
    std::string nested;
    ReadUnits(top, root, "Interstitial", file, s.Interstitial, &nested);
    if (nested.empty()) {
        ReadUnits(top, root, "Rewarded", file, s.Rewarded, &nested);
    }
    if (nested.empty()) {
        ReadUnits(top, root, "BannerUnit", file, s.BannerUnit, &nested);
    }
    if (nested.empty()) {
        ReadHouse(top, root, file, s.House, &nested);
    }
    // At most one of the two has failed, because the readers return at once after a top-level
    // failure and are skipped after a nested one.
    if (!top.Ok() || !nested.empty()) {
        if (error) {
            *error = top.Ok() ? nested : *top.Error();
        }
        return std::nullopt;
    }
    return s;
}

std::optional<AdsSettings> AdsSettings::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::ifstream in(path, std::ios::binary);
    std::string problem;
    std::optional<AdsSettings> settings;
    // A file that cannot be opened ends in the same single log line as a failed parse.
    if (!in) {
        problem = std::string(kFileName) + ": (file): cannot be read from " + folder.string();
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        settings = Parse(text.str(), kFileName, &problem);
    }
    if (!settings) {
        Engine::Log::Error(problem);
    }
    return settings;
}

} // namespace Vond::Ads

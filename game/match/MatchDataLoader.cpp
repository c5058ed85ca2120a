/*
 * Turns the match's tuning files into typed records and refuses a file at its first bad field. A
 * file passes through the same stages: its bytes are read, the JSON is parsed, a JsonFields reader
 * fills a record, and ranges and unknown fields are checked. A failure becomes one message naming
 * the file, the field and the reason, handed up through an error pointer that may be null. The
 * Parse functions work on text alone; reading the tuning files and logging are left to LoadAll and
 * LoadAthleteAnimator.
 */
#include "game/match/MatchDataLoader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/frame/utility/JsonFields.hpp"
#include "game/match/detail/EaseNames.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vond::Dunewave {

using nlohmann::json;
using Utility::JsonFields;

namespace {

// Accepts comments in the text and answers nothing on failure. The message puts (file) in the
// field's place when the fault cannot be tied to a single field.
std::optional<json> ParseText(std::string_view text, const std::string& file, std::string* error) {
    // The parser names a line and column, not a field; keep the path of keys
    // read so far, so "1e400" is reported with the field it was written in.
    std::vector<std::string> keys;
    // The depth is 1 for a key of the root object and grows by one for each object or array around
    // it, so cutting the list to that length drops keys of levels already left. For a number under
    // EnemyDunkPercent in a record of Tiers, the list is Tiers, an empty string for the array
    // level, then EnemyDunkPercent, and the message says Tiers.EnemyDunkPercent.
    auto track = [&keys](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key) {
            keys.resize(static_cast<std::size_t>(depth));
            if (!keys.empty()) {
                keys.back() = parsed.get<std::string>();
            }
        }
        // Returning true keeps the value; false would make the parser leave it out of the result.
        return true;
    };
    // parse_error derives from json::exception, so its handler has to come first. The other way
    // round, syntax errors would land in the branch meant for numbers out of range.
    try {
        return json::parse(text.begin(), text.end(), track, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        if (error) {
            *error = file + ": (file): not valid JSON: " + e.what(); // the line and column say where
        }
        return std::nullopt;
    } catch (const json::exception& e) {
        // A number beyond a double ("1e400") is not a syntax error but an
        // out_of_range, and one uncaught ended the game naming nothing.
        if (error) {
            std::string field;
            for (const std::string& key : keys) {
                if (!key.empty()) { // an array level has no key
                    field += (field.empty() ? "" : ".") + key;
                }
            }
            *error = file + ": " + (field.empty() ? std::string("(file)") : field) + ": " + e.what();
        }
        return std::nullopt;
    }
}

// Common end of the single-record parsers. The unknown-field check follows the reads because the
// reader learns only from them which fields are known. On failure the half-filled value is
// dropped, so a caller gets a checked record or nothing.
template <typename T> std::optional<T> Finish(JsonFields& fields, T value, std::string* error) {
    fields.RejectUnknown();
    if (!fields.Ok()) {
        if (error) {
            *error = *fields.Error();
        }
        return std::nullopt;
    }
    return value;
}

std::optional<ServeKind> ServeKindFromName(const std::string& n) {
    if (n == "NormalService")
        return ServeKind::Normal;
    if (n == "EpicJumpService")
        return ServeKind::EpicJump;
    return std::nullopt;
}

// The names are written by hand, not derived from the enum. A new kind needs a case here, a place
// in the list text in ReadReaction and a row in ParseReactions before it can be loaded.
std::optional<BallReactions> ReactionFromName(const std::string& n) {
    if (n == "LowHeightPass")
        return BallReactions::LowHeightPass;
    if (n == "MidHeightPass")
        return BallReactions::MidHeightPass;
    if (n == "HighHeightPass")
        return BallReactions::HighHeightPass;
    if (n == "NormalDunk")
        return BallReactions::NormalDunk;
    if (n == "EpicDunk")
        return BallReactions::EpicDunk;
    return std::nullopt;
}

using detail::kEaseNames;
auto EaseParse = [](const std::string& n) { return detail::EaseFromName(n); };

// Fills one reaction record, then checks its values. Each check waits for Ok, so it judges numbers
// taken from the file and not defaults left behind by a failed read.
void ReadReaction(JsonFields& f, BallReactionInfo& r) {
    f.Bool("Dunk", r.Dunk);
    f.Named("BallReaction", r.BallReaction, ReactionFromName,
            "LowHeightPass, MidHeightPass, HighHeightPass, NormalDunk, EpicDunk");
    f.String("AnimationTriggerName", r.AnimationTriggerName);
    f.Number("TargetReactionHeight", r.TargetReactionHeight);
    f.Number("AnimationActiveTime", r.AnimationActiveTime);
    f.Vec3("BallPositionDifferent", r.BallPositionDifferent);
    f.Number("TimeTolerance", r.TimeTolerance);
    f.String("HapticIOS", r.HapticIOS);
    f.String("HapticAndroid", r.HapticAndroid);
    f.Int("BallContactAudioID", r.BallContactAudioID);
    f.Bool("LookToLastShotStartPosition", r.LookToLastShotStartPosition);
    f.Vec3("LaunchStartPosition", r.LaunchData.StartPosition);
    if (f.Ok() && r.TargetReactionHeight <= 0.0f) {
        f.Fail("TargetReactionHeight", "must be above the ground (> 0)");
    }
    // Together with the tolerance check below, this makes the active time positive in an accepted
    // record: it lies above a tolerance that is at least 0. Times of 0.5 and 0.1 pass; 0.5 and 0.5
    // are refused, since equal is not longer.
    if (f.Ok() && r.AnimationActiveTime <= r.TimeTolerance) {
        f.Fail("AnimationActiveTime", "must be longer than TimeTolerance");
    }
    if (f.Ok() && r.TimeTolerance < 0.0f) {
        f.Fail("TimeTolerance", "must not be negative");
    }
}

// The quoted keys are the file's own spelling and differ in places from the members, such as
// Services for ServeKind and characterServeMove with a small c. Renaming a member must leave its
// key alone, or existing files stop loading.
void ReadServe(JsonFields& f, ServeInfo& s) {
    f.Named("Services", s.ServeKind, ServeKindFromName, "NormalService, EpicJumpService");
    f.String("AnimationTriggerName", s.AnimationTriggerName);
    f.Vec3("BallTargetJumpPosition", s.BallTargetJumpPosition);
    f.Number("BallJumpPositionTime", s.BallJumpPositionTime);
    f.Number("BallJumpWaitTime", s.BallJumpWaitTime);
    f.Number("BallShotEndWaitTime", s.BallShotEndWaitTime);
    f.Number("BallJumpHeight", s.BallJumpHeight);
    f.Bool("characterServeMove", s.CharacterServeMove);
    f.Vec3("CharacterMovePosition", s.CharacterMovePosition);
    f.Number("CharacterMovePositionTime", s.CharacterMovePositionTime);
    f.Named("CharacterMoveEase", s.CharacterMoveEase, EaseParse, kEaseNames);
    f.String("HapticIOS", s.HapticIOS);
    f.String("HapticAndroid", s.HapticAndroid);
    f.Int("BallContactAudioID", s.BallContactAudioID);
}

void ReadTier(JsonFields& f, EnemyDifficultyData& d) {
    // The tier's name goes into a local and is dropped. The read is still needed: it makes the
    // field known, and without it RejectUnknown would refuse a tier that has a name.
    std::string name;
    f.String("Name", name);
    f.Number("EnemySpeedDifficulty", d.EnemySpeedDifficulty);
    f.Number("EnemyDunkPercent", d.EnemyDunkPercent);
    f.Number("EnemyDunkHeightDifficulty", d.EnemyDunkHeightDifficulty);
    f.Number("EnemyWaitTillGoBack", d.EnemyWaitTillGoBack);
    f.Number("EnemyCharacterGoToPositionMinSpeed", d.EnemyCharacterGoToPositionMinSpeed);
    f.Number("EnemyCharacterGoToPositionMaxSpeed", d.EnemyCharacterGoToPositionMaxSpeed);
    f.Number("EnemyMinDunkHeight", d.EnemyMinDunkHeight);
    f.Number("EnemyMaxDunkHeight", d.EnemyMaxDunkHeight);
    // Both ends count as inside: 0 and 1 pass, while -0.1 and 1.2 are refused.
    if (f.Ok() && (d.EnemySpeedDifficulty < 0.0f || d.EnemySpeedDifficulty > 1.0f)) {
        f.Fail("EnemySpeedDifficulty", "must be in [0, 1]");
    }
    if (f.Ok() && (d.EnemyDunkHeightDifficulty < 0.0f || d.EnemyDunkHeightDifficulty > 1.0f)) {
        f.Fail("EnemyDunkHeightDifficulty", "must be in [0, 1]");
    }
    if (f.Ok() && d.EnemyCharacterGoToPositionMinSpeed <= 0.0f) {
        f.Fail("EnemyCharacterGoToPositionMinSpeed", "must be above 0");
    }
}

// An array field of records, each read by `read` with its index in the error path.
template <typename T, typename Read>
std::optional<std::vector<std::shared_ptr<T>>> ParseList(std::string_view text, const std::string& file,
                                                         const char* field, std::size_t minimum, Read read,
                                                         std::string* error) {
    // Works in three stages: the text, the records in file order, then the other keys at the top
    // level. The first problem ends the work and drops the records read so far, so a caller does
    // not get a shortened list.
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    JsonFields top(*root, file);
    std::vector<std::shared_ptr<T>> out;
    if (top.Ok()) {
        auto it = root->find(field);
        if (it == root->end()) {
            top.Fail(field, "missing");
        } else if (!it->is_array() || it->size() < minimum) {
            // The type test is needed beside the size test, since size() is 1 for a single number
            // or string and would satisfy a minimum of 1.
            top.Fail(field, "expected a list of at least " + std::to_string(minimum) + " records");
        } else {
            for (std::size_t i = 0; i < it->size() && top.Ok(); ++i) {
                auto record = std::make_shared<T>();
                // The prefix puts the record's place into its messages; a fault in the second tier
                // is reported under Tiers[1] and the field's name.
                JsonFields fields((*it)[i], file, std::string(field) + "[" + std::to_string(i) + "].");
                read(fields, *record);
                fields.RejectUnknown();
                if (!fields.Ok()) {
                    if (error) {
                        *error = *fields.Error();
                    }
                    return std::nullopt;
                }
                out.push_back(record);
            }
        }
        // Only the list field belongs at the top.
        for (auto f = root->begin(); f != root->end() && top.Ok(); ++f) {
            // The list was fetched straight from root and not through `top`, so the reader does
            // not count it as read. That is why the names are compared by hand here.
            if (f.key() != field) {
                top.Fail(f.key(), "unknown field");
            }
        }
    }
    if (!top.Ok()) {
        if (error) {
            *error = *top.Error();
        }
        return std::nullopt;
    }
    return out;
}

// Binary mode hands the bytes on unchanged on every platform. The result is missing only when the
// file cannot be opened; an empty file gives an empty string, which ParseText refuses as invalid
// JSON.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Works without a running engine too: Current() is used only after HasCurrent() has confirmed that
// there is one.
std::string MatchDataLoader::DefaultFolder() {
    if (Engine::Runtime::HasCurrent()) {
        return Engine::Runtime::Current().Get<Vond::Managers::AssetRoot>().Folder("match").string();
    }
    return (Vond::Managers::AssetRoot::Search() / "match").string(); // the choice a fresh run makes
}

std::optional<BallShotHeightData>
MatchDataLoader::ParseBallShotHeight(std::string_view text, const std::string& file, std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    BallShotHeightData d;
    JsonFields f(*root, file);
    f.Number("ServiceHeight", d.ServiceHeight);
    f.Number("StandardPassHeight", d.StandardPassHeight);
    f.Number("DunkPassHeight", d.DunkPassHeight);
    // The solver needs an apex at or above the hit point.
    if (f.Ok() && d.ServiceHeight < 0.0f)
        f.Fail("ServiceHeight", "must not be negative");
    if (f.Ok() && d.StandardPassHeight < 0.0f)
        f.Fail("StandardPassHeight", "must not be negative");
    if (f.Ok() && d.DunkPassHeight < 0.0f)
        f.Fail("DunkPassHeight", "must not be negative");
    return Finish(f, d, error);
}

std::optional<CourtTargetData>
MatchDataLoader::ParseCourtTarget(std::string_view text, const std::string& file, std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    CourtTargetData d;
    JsonFields f(*root, file);
    f.Number("EnemySetAcrossMin", d.EnemySetAcrossMin);
    f.Number("EnemySetAcrossMax", d.EnemySetAcrossMax);
    f.Number("EnemySetDepth", d.EnemySetDepth);
    f.Number("EnemySetDepthSpread", d.EnemySetDepthSpread);
    f.Number("EnemyDunkSetDepth", d.EnemyDunkSetDepth);
    f.Number("EnemyDunkDepth", d.EnemyDunkDepth);
    f.Number("EnemyDunkDepthSpread", d.EnemyDunkDepthSpread);
    f.Number("EnemyShotDepth", d.EnemyShotDepth);
    f.Number("EnemyShotDepthShort", d.EnemyShotDepthShort);
    f.Number("EnemyShotDepthLong", d.EnemyShotDepthLong);
    f.Number("ServeDepth", d.ServeDepth);
    f.Number("ServeDepthShort", d.ServeDepthShort);
    f.Number("ServeDepthLong", d.ServeDepthLong);
    f.Number("AttackAcross", d.AttackAcross);
    // A range drawn from max to min, or a target behind the net, is a typing error.
    if (f.Ok() && d.EnemySetAcrossMax < d.EnemySetAcrossMin)
        f.Fail("EnemySetAcrossMax", "must not be below EnemySetAcrossMin");
    // EnemySetAcrossMax is left out because the check above holds it at or over EnemySetAcrossMin,
    // which is listed. EnemyShotDepth and ServeDepth are left out because the two checks after the
    // loop keep each at or above its short offset, which is itself not negative.
    const std::pair<const char*, float> notNegative[] = {{"EnemySetAcrossMin", d.EnemySetAcrossMin},
                                                         {"EnemySetDepth", d.EnemySetDepth},
                                                         {"EnemySetDepthSpread", d.EnemySetDepthSpread},
                                                         {"EnemyDunkSetDepth", d.EnemyDunkSetDepth},
                                                         {"EnemyDunkDepth", d.EnemyDunkDepth},
                                                         {"EnemyDunkDepthSpread", d.EnemyDunkDepthSpread},
                                                         {"EnemyShotDepthShort", d.EnemyShotDepthShort},
                                                         {"EnemyShotDepthLong", d.EnemyShotDepthLong},
                                                         {"ServeDepthShort", d.ServeDepthShort},
                                                         {"ServeDepthLong", d.ServeDepthLong},
                                                         {"AttackAcross", d.AttackAcross}};
    for (const auto& [name, value] : notNegative) {
        if (f.Ok() && value < 0.0f)
            f.Fail(name, "must not be negative");
    }
    // The shortest landing depth is the depth less the short offset. A depth of 6 with an offset
    // of 2 gives 4; with 6 it gives 0, which still passes; with 7 it gives -1 and is refused.
    if (f.Ok() && d.EnemyShotDepth - d.EnemyShotDepthShort < 0.0f)
        f.Fail("EnemyShotDepthShort", "would land behind the net");
    if (f.Ok() && d.ServeDepth - d.ServeDepthShort < 0.0f)
        f.Fail("ServeDepthShort", "would land behind the net");
    return Finish(f, d, error);
}

std::optional<CharacterMoveData>
MatchDataLoader::ParseCharacterMove(std::string_view text, const std::string& file, std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    CharacterMoveData d;
    JsonFields f(*root, file);
    f.Number("ServicesGoSpeed", d.ServicesGoSpeed);
    if (f.Ok() && d.ServicesGoSpeed <= 0.0f)
        f.Fail("ServicesGoSpeed", "must be above 0");
    return Finish(f, d, error);
}

std::optional<MatchCameraData>
MatchDataLoader::ParseMatchCamera(std::string_view text, const std::string& file, std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    MatchCameraData d;
    JsonFields f(*root, file);
    f.Number("SetServicesCameraTime", d.SetServicesCameraTime);
    f.Named("SetServicesCameraEase", d.SetServicesCameraEase, EaseParse, kEaseNames);
    f.Number("SetMatchCameraTime", d.SetMatchCameraTime);
    f.Named("SetMatchCameraEase", d.SetMatchCameraEase, EaseParse, kEaseNames);
    return Finish(f, d, error);
}

std::optional<PlayerMoveData> MatchDataLoader::ParsePlayerMove(std::string_view text, const std::string& file,
                                                               std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    PlayerMoveData d;
    JsonFields f(*root, file);
    f.Number("JoystickSmoothDamping", d.JoystickSmoothDamping);
    f.Number("JoystickRotationSpeed", d.JoystickRotationSpeed);
    return Finish(f, d, error);
}

std::optional<PlayerGroupData>
MatchDataLoader::ParsePlayerGroup(std::string_view text, const std::string& file, std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    PlayerGroupData d;
    JsonFields f(*root, file);
    f.Number("PlayerDunkPassPercent", d.PlayerDunkPassPercent);
    f.Number("PlayerDunkHeightDifficulty", d.PlayerDunkHeightDifficulty);
    f.Number("PlayerPartnerSpeedMultiplier", d.PlayerPartnerSpeedMultiplier);
    f.Number("PlayerPartnerDunkHeightDifficulty", d.PlayerPartnerDunkHeightDifficulty);
    f.Number("PlayerPartnerDunkPassPercent", d.PlayerPartnerDunkPassPercent);
    f.Number("MinDunkHeight", d.MinDunkHeight);
    f.Number("MaxDunkHeight", d.MaxDunkHeight);
    f.Number("PlayerPartnerCharacterGoToPositionMinSpeed", d.PlayerPartnerCharacterGoToPositionMinSpeed);
    f.Number("PlayerPartnerCharacterGoToPositionMaxSpeed", d.PlayerPartnerCharacterGoToPositionMaxSpeed);
    if (f.Ok() && (d.PlayerPartnerSpeedMultiplier < 0.0f || d.PlayerPartnerSpeedMultiplier > 1.0f)) {
        f.Fail("PlayerPartnerSpeedMultiplier", "must be in [0, 1]");
    }
    if (f.Ok() && d.PlayerPartnerCharacterGoToPositionMinSpeed <= 0.0f) {
        f.Fail("PlayerPartnerCharacterGoToPositionMinSpeed", "must be above 0");
    }
    return Finish(f, d, error);
}

// Builds the set from five named objects, each of them required. The first problem ends the work,
// and the slots filled so far are dropped with the local set.
std::optional<BallReactionSet> MatchDataLoader::ParseReactions(std::string_view text, const std::string& file,
                                                               std::string* error) {
    auto root = ParseText(text, file, error);
    if (!root) {
        return std::nullopt;
    }
    BallReactionSet set;
    JsonFields top(*root, file);
    // Ties a key in the file to the kind its record must state and to the member of `set` that
    // receives it. Out points into the local `set`, so the table must not outlive this call.
    struct Slot {
        const char* Name;
        BallReactions kind;
        std::shared_ptr<BallReactionInfo>* Out;
    };
    const Slot slots[] = {{"EpicDunk", BallReactions::EpicDunk, &set.EpicDunk},
                          {"NormalDunk", BallReactions::NormalDunk, &set.NormalDunk},
                          {"HighHeightPass", BallReactions::HighHeightPass, &set.HighPass},
                          {"MidHeightPass", BallReactions::MidHeightPass, &set.MidPass},
                          {"LowHeightPass", BallReactions::LowHeightPass, &set.LowPass}};
    for (const Slot& slot : slots) {
        if (!top.Ok()) {
            break;
        }
        auto it = root->find(slot.Name);
        if (it == root->end()) {
            top.Fail(slot.Name, "missing");
            break;
        }
        auto record = std::make_shared<BallReactionInfo>();
        JsonFields fields(*it, file, std::string(slot.Name) + ".");
        ReadReaction(fields, *record);
        fields.RejectUnknown();
        // Catches a record placed under the wrong key, such as one under EpicDunk that says
        // NormalDunk. Without this it would load and carry a kind that does not match its slot.
        if (fields.Ok() && record->BallReaction != slot.kind) {
            fields.Fail("BallReaction", std::string("must be ") + slot.Name + " in this slot");
        }
        if (!fields.Ok()) {
            if (error) {
                *error = *fields.Error();
            }
            return std::nullopt;
        }
        *slot.Out = record;
    }
    // The slots were fetched from root directly, so stray keys are found by comparing each key
    // with the whole table. A misspelt slot name is reported earlier, by the loop above, as the
    // proper name missing.
    for (auto f = root->begin(); f != root->end() && top.Ok(); ++f) {
        bool known = false;
        for (const Slot& slot : slots) {
            known = known || f.key() == slot.Name;
        }
        if (!known) {
            top.Fail(f.key(), "unknown field");
        }
    }
    if (!top.Ok()) {
        if (error) {
            *error = *top.Error();
        }
        return std::nullopt;
    }
    return set;
}

std::optional<std::vector<std::shared_ptr<ServeInfo>>>
MatchDataLoader::ParseServes(std::string_view text, const std::string& file, std::string* error) {
    // The minimum of 1 refuses an empty list, so an accepted file gives at least one serve, in the
    // order written.
    return ParseList<ServeInfo>(text, file, "Services", 1, ReadServe, error);
}

std::optional<std::vector<std::shared_ptr<EnemyDifficultyData>>>
MatchDataLoader::ParseEnemyTiers(std::string_view text, const std::string& file, std::string* error) {
    // File order is kept, so the first tier written ends up at index 0; at least one is required.
    return ParseList<EnemyDifficultyData>(text, file, "Tiers", 1, ReadTier, error);
}

// Loads the animator by itself, apart from LoadAll. `problem` stays empty when `data` holds a
// value, so one test below covers both an unreadable file and a refused controller.
std::optional<Engine::AnimatorControllerData> MatchDataLoader::LoadAthleteAnimator(const std::string& folder,
                                                                                   std::string* error) {
    const std::string path = (std::filesystem::path(folder) / kAthleteAnimator).string();
    std::string problem;
    std::optional<Engine::AnimatorControllerData> data;
    if (std::optional<std::string> text = ReadFile(path)) {
        std::string reason;
        data = Engine::AnimatorControllerData::FromJson(*text, &reason);
        if (!data) {
            problem = std::string(kAthleteAnimator) + ": (controller): " + reason;
        }
    } else {
        problem = std::string(kAthleteAnimator) + ": (file): cannot be read from " + folder;
    }
    if (!problem.empty()) {
        Engine::Log::Error(problem);
        if (error) {
            *error = problem;
        }
    }
    return data;
}

// Loads nine files and returns the full set or nothing. The order of the load calls matters only
// for which fault is reported when several files are bad.
std::optional<MatchDataSet> MatchDataLoader::LoadAll(const std::string& folder, std::string* error) {
    std::string problem;
    MatchDataSet set;
    auto load = [&](const char* name, auto parse, auto assign) {
        // Once a problem is recorded, the remaining calls return without reading their files,
        // which leaves the first message in place.
        if (!problem.empty()) {
            return;
        }
        const std::string path = (std::filesystem::path(folder) / name).string();
        std::optional<std::string> text = ReadFile(path);
        if (!text) {
            problem = std::string(name) + ": (file): cannot be read from " + folder;
            return;
        }
        // The parser writes its message straight into `problem`, and that text is the only sign of
        // failure looked at afterwards. A parser that returns nothing must therefore set a
        // message; otherwise the set would come back with that member unfilled.
        auto parsed = parse(*text, std::string(name), &problem);
        if (parsed) {
            assign(std::move(*parsed));
        }
    };
    load(kBallShotHeight, ParseBallShotHeight,
         [&](BallShotHeightData d) { set.BallShotHeight = std::make_shared<BallShotHeightData>(d); });
    load(kCourtTarget, ParseCourtTarget,
         [&](CourtTargetData d) { set.CourtTarget = std::make_shared<CourtTargetData>(d); });
    load(kCharacterMove, ParseCharacterMove,
         [&](CharacterMoveData d) { set.CharacterMove = std::make_shared<CharacterMoveData>(d); });
    load(kMatchCamera, ParseMatchCamera,
         [&](MatchCameraData d) { set.MatchCamera = std::make_shared<MatchCameraData>(d); });
    load(kPlayerMove, ParsePlayerMove,
         [&](PlayerMoveData d) { set.PlayerMove = std::make_shared<PlayerMoveData>(d); });
    load(kPlayerGroup, ParsePlayerGroup,
         [&](PlayerGroupData d) { set.PlayerGroup = std::make_shared<PlayerGroupData>(d); });
    load(kReactions, ParseReactions, [&](BallReactionSet d) { set.Reactions = d; });
    load(kServes, ParseServes, [&](auto d) { set.Serves = std::move(d); });
    load(kEnemyTiers, ParseEnemyTiers, [&](auto d) { set.EnemyTiers = std::move(d); });
    // The parsers do not log, so a failed load gives one line here however many files are wrong.
    if (!problem.empty()) {
        Engine::Log::Error(problem);
        if (error) {
            *error = problem;
        }
        return std::nullopt;
    }
    return set;
}

} // namespace Vond::Dunewave

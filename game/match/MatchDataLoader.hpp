#pragma once
// Reads the match's tuning files (assets/match/*.json, comments allowed) into
// typed records. A file that does not parse, lacks a field, has a field of the
// wrong kind or a field the record does not know is refused as a whole with
// one error "<file>: <field>: <problem>", logged once; nothing half-read is handed out.

#include "engine/animation/AnimatorControllerData.hpp"
#include "game/match/ball/BallShotHeightData.hpp"
#include "game/match/ball/CourtTargetData.hpp"
#include "game/match/camera/MatchCameraData.hpp"
#include "game/match/rally/ServeInfo.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/teams/CharacterMoveData.hpp"
#include "game/match/teams/EnemyDifficultyData.hpp"
#include "game/match/teams/PlayerGroupData.hpp"
#include "game/match/teams/PlayerMoveData.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vond::Dunewave {

// The five reaction records, in the order the reaction choice tries them.
struct BallReactionSet {
    std::shared_ptr<BallReactionInfo> EpicDunk, NormalDunk, HighPass, MidPass, LowPass;
};

struct MatchDataSet {
    std::shared_ptr<BallShotHeightData> BallShotHeight;
    std::shared_ptr<CourtTargetData> CourtTarget;
    std::shared_ptr<CharacterMoveData> CharacterMove;
    std::shared_ptr<MatchCameraData> MatchCamera;
    std::shared_ptr<PlayerMoveData> PlayerMove;
    std::shared_ptr<PlayerGroupData> PlayerGroup;
    BallReactionSet Reactions;
    std::vector<std::shared_ptr<ServeInfo>> Serves;
    // One record per tournament tier, easiest first.
    std::vector<std::shared_ptr<EnemyDifficultyData>> EnemyTiers;
};

class MatchDataLoader {
public:
    // File names inside the data folder.
    static constexpr const char* kBallShotHeight = "BallShotHeightData.json";
    static constexpr const char* kCourtTarget = "CourtTargetData.json";
    static constexpr const char* kCharacterMove = "CharacterMoveData.json";
    static constexpr const char* kMatchCamera = "MatchCameraData.json";
    static constexpr const char* kPlayerMove = "PlayerMoveData.json";
    static constexpr const char* kPlayerGroup = "PlayerGroupData.json";
    static constexpr const char* kReactions = "BallReactionInfos.json";
    static constexpr const char* kServes = "ServiceInfos.json";
    static constexpr const char* kEnemyTiers = "EnemyDifficultyData.json";
    static constexpr const char* kAthleteAnimator = "AthleteAnimator.json";

    // The folder of the match's data: "match" in the run's one asset root
    // (AssetRoot), however many of its files are missing.
    static std::string DefaultFolder();

    // Parsers of one file's text; `file` names it in the error.
    static std::optional<BallShotHeightData> ParseBallShotHeight(std::string_view text,
                                                                 const std::string& file, std::string* error);
    static std::optional<CourtTargetData> ParseCourtTarget(std::string_view text, const std::string& file,
                                                           std::string* error);
    static std::optional<CharacterMoveData> ParseCharacterMove(std::string_view text, const std::string& file,
                                                               std::string* error);
    static std::optional<MatchCameraData> ParseMatchCamera(std::string_view text, const std::string& file,
                                                           std::string* error);
    static std::optional<PlayerMoveData> ParsePlayerMove(std::string_view text, const std::string& file,
                                                         std::string* error);
    static std::optional<PlayerGroupData> ParsePlayerGroup(std::string_view text, const std::string& file,
                                                           std::string* error);
    static std::optional<BallReactionSet> ParseReactions(std::string_view text, const std::string& file,
                                                         std::string* error);
    static std::optional<std::vector<std::shared_ptr<ServeInfo>>>
    ParseServes(std::string_view text, const std::string& file, std::string* error);
    static std::optional<std::vector<std::shared_ptr<EnemyDifficultyData>>>
    ParseEnemyTiers(std::string_view text, const std::string& file, std::string* error);

    // Every file of the folder; the first failure is logged as an error and returned.
    static std::optional<MatchDataSet> LoadAll(const std::string& folder, std::string* error = nullptr);
    // The athletes' animation controller; none, and the logged error, when damaged.
    static std::optional<Engine::AnimatorControllerData> LoadAthleteAnimator(const std::string& folder,
                                                                             std::string* error = nullptr);

    // The shipped data, read afresh (the reaction records are rewritten during
    // a match, so every scene gets its own); none, and the logged error, when damaged.
    static std::optional<MatchDataSet> LoadShipped(std::string* error = nullptr) {
        return LoadAll(DefaultFolder(), error);
    }
};

} // namespace Vond::Dunewave

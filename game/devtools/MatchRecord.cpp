/*
 * Turns one match record into a single line of JSON with snprintf, spelling the winner as a word
 * through WinnerName.
 */
#include "game/devtools/MatchRecord.hpp"

#include <cstdio>

namespace Vond::DevTools {

const char* MatchRecord::WinnerName(MatchWinner winner) {
    switch (winner) {
    case MatchWinner::Player:
        return "player";
    case MatchWinner::Enemy:
        return "enemy";
    case MatchWinner::None:
        break;
    }
    // Reached for None and for a value outside the enum, so the caller gets a printable string in
    // each case.
    return "none";
}

std::string MatchRecord::ToJson() const {
    char line[1024];
    // The arguments must follow the placeholders in order and type. Frames is cast because %llu
    // takes exactly unsigned long long. Text past 1023 characters would be cut off but still
    // terminated. The last %s adds the capped key only when it is set, so a reader must take its
    // absence as false.
    std::snprintf(line, sizeof line,
                  "{\"match\":%d,\"winner\":\"%s\",\"player\":%d,\"enemy\":%d,\"rallies\":%d,"
                  "\"touches_player\":%d,\"touches_enemy\":%d,\"dunks_player\":%d,\"dunks_enemy\":%d,"
                  "\"serves_out\":%d,\"game_seconds\":%.3f,\"frames\":%llu,\"serves_player\":%d,"
                  "\"partner_runs\":%d,\"partner_reached\":%d,\"enemy_runs\":%d,\"enemy_reached\":%d,"
                  "\"longest_rally_seconds\":%.3f,\"rallies_over_30_seconds\":%d,\"through_net\":%d,"
                  "\"enemy_tier\":%d,\"enemy_speed\":%.2f,\"enemy_dunk_percent\":%.0f,"
                  "\"player_runs\":%d,\"player_reached\":%d%s}",
                  Index, WinnerName(Winner), PlayerScore, EnemyScore, Rallies, TouchesPlayer, TouchesEnemy,
                  DunksPlayer, DunksEnemy, ServesOut, GameSeconds, static_cast<unsigned long long>(Frames),
                  ServesPlayer, PartnerRuns, PartnerReached, EnemyRuns, EnemyReached, LongestRallySeconds,
                  RalliesOver30Seconds, ThroughNet, EnemyTier, static_cast<double>(EnemySpeed),
                  static_cast<double>(EnemyDunkPercent), PlayerRuns, PlayerReached,
                  Capped ? ",\"capped\":true" : "");
    return line;
}

} // namespace Vond::DevTools

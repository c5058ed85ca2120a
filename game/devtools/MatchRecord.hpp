#pragma once
// What one whole match looked like, as the match statistics saw it on the bus:
// the score, the rallies, touches and dunks of each side, how often the
// computer athletes reached the balls they ran for, and how long it took. The
// autoplay runner prints one per match as a JSON line.

#include <cstdint>
#include <string>

namespace Vond::DevTools {

enum class MatchWinner {
    None,   // the match has not ended (or was cut off by the safety cap)
    Player, // LevelSuccess was raised
    Enemy,  // LevelFail was raised
};

struct MatchRecord {
    int Index = 0; // 0-based position in the run
    MatchWinner Winner = MatchWinner::None;
    int PlayerScore = 0;
    int EnemyScore = 0;
    int Rallies = 0; // points played
    int TouchesPlayer = 0;
    int TouchesEnemy = 0;
    int DunksPlayer = 0; // dunks by the player's athlete or the partner
    int DunksEnemy = 0;
    int ServesPlayer = 0; // serves struck by the player's side
    int ServesOut = 0;    // of those, aimed out of the enemy half
    // Balls the partner (or an enemy) was sent to, and of those the ones it
    // touched before they landed. A ball the player's athlete took from a
    // running partner counts for neither.
    // The same for the player's athlete: the balls that were its to reach (the
    // partner's sets, and enemy balls the partner leaves to it) and those it touched.
    int PlayerRuns = 0;
    int PlayerReached = 0;
    int PartnerRuns = 0;
    int PartnerReached = 0;
    int EnemyRuns = 0;
    int EnemyReached = 0;
    double LongestRallySeconds = 0.0; // game time from a serve's strike to the point
    // Rallies longer than half a minute: far more common than minute-long
    // ones, so tuning can see the long tail move without thousands of matches.
    int RalliesOver30Seconds = 0;
    // Times the ball went from one half to the other with its centre below
    // the net's top: it was seen passing through the net. Every hit's arc is
    // lifted over the net, so anything but 0 is a fault.
    int ThroughNet = 0;
    double GameSeconds = 0.0; // game time from LevelStart to the level's end
    std::uint64_t Frames = 0; // frames from LevelStart to the level's end
    int LevelSuccessRaised = 0;
    int LevelFailRaised = 0;
    bool Capped = false; // ended by the runner's safety cap, not by a score of 3
    // The enemy difficulty record the match read at its start: its place in the
    // tier table (-1: none found) and the two values that tell the tiers apart most.
    int EnemyTier = -1;
    float EnemySpeed = 0.0f;       // m/s
    float EnemyDunkPercent = 0.0f; // %

    // One line of JSON, no newline: the fields the runner prints.
    std::string ToJson() const;
    static const char* WinnerName(MatchWinner winner);
};

} // namespace Vond::DevTools

#pragma once
// Where the enemy team's shots and the computer's serves land, in metres on the
// court floor: "across" is sideways from the court's centre line, "depth" is away
// from the net into the half that receives the ball. Each random draw keeps its
// own numbers so a seeded match draws exactly as before they became data.

namespace Vond::Dunewave {

struct CourtTargetData {
    float EnemySetAcrossMin = 1.5f;    // a set to the other enemy lands this far across at least, on its side
    float EnemySetAcrossMax = 3.0f;    // and at most this far
    float EnemySetDepth = 2.0f;        // an ordinary set lands at least this deep
    float EnemySetDepthSpread = 3.0f;  // and up to this much deeper
    float EnemyDunkSetDepth = 1.0f;    // a set for a dunk lands this deep, close to the net
    float EnemyDunkDepth = 3.5f;       // an enemy dunk lands at least this deep in the player's half
    float EnemyDunkDepthSpread = 1.5f; // and up to this much deeper
    float EnemyShotDepth = 3.0f;       // an enemy shot lands about this deep in the player's half
    float EnemyShotDepthShort = 1.0f;  // up to this much shorter
    float EnemyShotDepthLong = 2.0f;   // or up to this much longer
    float ServeDepth = 3.0f;           // a computer serve lands about this deep in the receiving half
    float ServeDepthShort = 1.0f;      // up to this much shorter
    float ServeDepthLong = 2.0f;       // or up to this much longer
    float AttackAcross = 2.0f; // enemy shots, dunks and computer serves land up to this far either side
};

} // namespace Vond::Dunewave

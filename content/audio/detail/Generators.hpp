#pragma once
// The recipes behind each game sound (see docs/sounds.md). Every call is
// deterministic: the same variant gives the same samples.

#include <vector>

namespace Vond::Content::Audio::detail {

inline constexpr int kBallHitCount = 10;
inline constexpr int kVoiceCallCount = 12;
inline constexpr int kMatchLoopCount = 3;

// variant 0..9; 9 is the ball landing in the sand at the end of a rally.
std::vector<float> BallHit(int variant);
// variant 0..11: "hey!", "mine!", "go!", "yes!", ...
std::vector<float> VoiceCall(int variant);
const char* VoiceCallWord(int variant);

enum class WhistleKind { Long, Short, Finish };
std::vector<float> Whistle(WhistleKind kind);
// The pea whistle's pitch, Hz.
inline constexpr float kWhistleHz = 2700.0f;

std::vector<float> Click();
std::vector<float> Buy();
std::vector<float> ChestOpen();
std::vector<float> Collect();

// Whole bars that loop without a seam. 0 is the menu loop, 1..3 the match loops.
std::vector<float> MusicLoop(int index);
// The same music played `passes` times in a row without looping tricks, tails
// running on, unnormalised: what the loop must sound like when repeated.
std::vector<float> MusicPerformance(int index, int passes);
// Tempo of a loop in beats per minute, and its length in bars of four beats.
float MusicLoopTempo(int index);
int MusicLoopBars(int index);

} // namespace Vond::Content::Audio::detail

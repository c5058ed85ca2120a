#pragma once
// Shrinks a batch of commands the audio thread has not taken yet (no device,
// or a stalled one) to what would still matter when it finally runs: all of it
// is applied in one instant, so only the last state of each source and group
// counts, plays followed by a Stop or a newer Play of the same source are
// inaudible, and of the one-shots only the newest voice-count survive stealing.
// Without this a game that never renders would queue commands for ever.

#include "engine/audio/detail/MixCommand.hpp"

#include <cstdint>
#include <vector>

namespace Engine::detail {

// Drops commands in place, keeping order; the seqs of dropped plays go to `droppedPlays`.
void CompactCommands(std::vector<MixCommand>& commands, int maxOneShots, int maxSlots, int maxGroups,
                     std::vector<std::uint64_t>& droppedPlays);

} // namespace Engine::detail

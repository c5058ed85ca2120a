/*
 * Walks the batch from newest to oldest, so a command is judged by what comes after it, and marks
 * those that a later one makes pointless. A second pass closes the gaps in place without changing
 * the order. The per-slot and per-group flags carry what later commands have already settled; a
 * command whose index is out of range is kept.
 */
#include "engine/audio/detail/CompactCommands.hpp"

#include <algorithm>

namespace Engine::detail {

void CompactCommands(std::vector<MixCommand>& commands, int maxOneShots, int maxSlots, int maxGroups,
                     std::vector<std::uint64_t>& droppedPlays) {
    std::vector<bool> stateSeen(maxSlots), silencedLater(maxSlots), mainPlaySeen(maxSlots);
    std::vector<bool> volumeSeen(maxGroups), cutoffSeen(maxGroups), setupSeen(maxGroups);
    std::vector<bool> keep(commands.size(), true);
    int oneShots = 0;
    auto slotOk = [&](int i) { return i >= 0 && i < maxSlots; };
    auto groupOk = [&](int i) { return i >= 0 && i < maxGroups; };

    for (std::size_t k = commands.size(); k-- > 0;) {
        const MixCommand& c = commands[k];
        using T = MixCommand::Type;
        switch (c.type) {
        case T::SourceState:
            if (slotOk(c.index)) {
                keep[k] = !stateSeen[c.index];
                stateSeen[c.index] = true;
            }
            break;
        case T::Stop:
        case T::ReleaseSource:
            if (slotOk(c.index)) {
                // A release also resets the slot's state, so earlier states are moot.
                keep[k] = c.type == T::ReleaseSource || !silencedLater[c.index];
                silencedLater[c.index] = true;
                stateSeen[c.index] = stateSeen[c.index] || c.type == T::ReleaseSource;
            }
            break;
        case T::Play:
            if (slotOk(c.index)) {
                // With Play 1, Stop, Play 2 on one slot, the walk keeps Play 2, keeps the Stop for
                // voices that were already sounding, and drops Play 1.
                keep[k] = !silencedLater[c.index] && !mainPlaySeen[c.index];
                mainPlaySeen[c.index] = true;
            }
            break;
        case T::PlayOneShot:
            if (slotOk(c.index)) {
                // One-shots are counted from the newest back: with a limit of 64 and 70 of them
                // not silenced, the 6 oldest go.
                keep[k] = !silencedLater[c.index] && oneShots < maxOneShots;
                oneShots += keep[k] ? 1 : 0;
            }
            break;
        case T::GroupVolume:
            if (groupOk(c.index)) {
                keep[k] = !volumeSeen[c.index];
                volumeSeen[c.index] = true;
            }
            break;
        case T::GroupCutoff:
            if (groupOk(c.index)) {
                keep[k] = !cutoffSeen[c.index];
                cutoffSeen[c.index] = true;
            }
            break;
        case T::SetupGroup:
            if (groupOk(c.index)) {
                keep[k] = !setupSeen[c.index];
                // A setup brings its own gain and cut-off, so earlier volume and cut-off commands
                // for this group have no effect left.
                setupSeen[c.index] = volumeSeen[c.index] = cutoffSeen[c.index] = true;
            }
            break;
        case T::DisableGroup:
            break;
        }
        if (!keep[k] && (c.type == T::Play || c.type == T::PlayOneShot)) {
            // The seqs come out newest first, because the walk runs backwards.
            droppedPlays.push_back(c.seq);
        }
    }
    std::size_t out = 0;
    for (std::size_t k = 0; k < commands.size(); ++k) {
        if (keep[k]) {
            commands[out++] = commands[k];
        }
    }
    commands.resize(out);
}

} // namespace Engine::detail

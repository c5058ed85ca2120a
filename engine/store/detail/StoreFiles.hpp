#pragma once
// File-system chores of the saved-settings store: where the save folder is,
// creating it private to the user, keeping the database file private, and
// moving a damaged database out of the way without overwriting anything.

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine::detail {

// $XDG_DATA_HOME/<app> when that is an absolute path (relative values are
// ignored, as the XDG rules ask), else <home>/.local/share/<app>, where home is
// $HOME or, failing that, the account's home. Empty when nothing is known.
std::filesystem::path ResolveDataFolder(const char* xdgDataHome, const char* home, const char* accountHome,
                                        const std::string& app);

// Creates every missing folder of the chain with mode 0700 (whatever the
// umask); folders that already exist keep their mode. Empty string on
// success, else why it failed.
std::string EnsurePrivateFolder(const std::filesystem::path& folder);

// Creates the file if missing and sets it, and any -wal/-shm companions that
// exist, to mode 0600, before SQLite opens it. Empty string on success.
std::string EnsurePrivateFile(const std::filesystem::path& file);

// `<file>.corrupt-<unixTime>`, or `.corrupt-<unixTime>.<n>` when that name is
// taken, so an older moved-aside copy is never overwritten.
std::filesystem::path FreeCorruptName(const std::filesystem::path& file, std::int64_t unixTime);

// Renames `file` to `target` and its -wal journal along with it (a journal
// left behind could be replayed into the fresh database); the -shm index is
// only a cache and is removed. Empty string on success.
std::string MoveAside(const std::filesystem::path& file, const std::filesystem::path& target);

} // namespace Engine::detail

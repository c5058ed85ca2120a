#pragma once
// The saved-settings store: int, float and string values by string key,
// written to disk at once on every set, so progress survives a crash or a
// killed process. It starts in memory (every test gets a clean store) and
// persists once Open(folder) points it at a save folder. Main thread only.
//
// Values keep the type they were written with. A missing key reads as the
// caller's default; so does a row of another type than the one read or a row
// damaged by hand, with one warning per key naming it. A damaged database is
// moved aside and replaced by a fresh one; see docs/store.md.

#include "engine/core/System.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;

namespace detail {
class PrefsDatabase;
enum class ValueType;
} // namespace detail

class PrefsStore : public System {
public:
    static constexpr const char* FileName = "save.db";
    static constexpr const char* AppFolderName = "dunewave";

    explicit PrefsStore(Runtime& runtime);
    ~PrefsStore() override;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // $XDG_DATA_HOME/dunewave, else ~/.local/share/dunewave. Empty when the
    // environment names no home at all. The app passes --data-dir instead
    // when given.
    static std::filesystem::path DefaultFolder();

    // Switches to <folder>/save.db, creating the folder chain (mode 0700) and
    // the file (mode 0600) when missing. True when the store now persists
    // there, including after a damaged file was moved aside for a fresh one.
    // False (with one error line) when the folder or file cannot be used; the
    // store in use before the call stays in use.
    bool Open(const std::filesystem::path& folder);
    bool IsPersistent() const { return !filePath.empty(); }
    // <folder>/save.db while persistent, else empty.
    const std::filesystem::path& FilePath() const { return filePath; }

    // Setters return false (and log an error) when the write did not reach
    // the database; the previous value then stays.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value); // NaN is refused
    bool SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The stored value, or none when the key is missing or its row cannot be
    // read as that type (reported as by the getters above).
    std::optional<std::int32_t> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    // Adds `delta` to an int (a missing or unreadable row counts as 0) and
    // clamps the sum to [minimum, maximum], as one transaction: another
    // process adding to the same key at the same time loses nothing.
    struct Sum {
        bool written = false; // false: nothing changed (and an error was logged)
        std::int32_t value = 0;
        bool clamped = false; // the exact sum lay outside [minimum, maximum]
    };
    Sum AddInt(std::string_view key, std::int32_t delta, std::int32_t minimum, std::int32_t maximum);

    // True for any stored row, whatever its type or state.
    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every set is already durable; this only folds the journal into the
    // main file, which is cheap and safe at any time (e.g. on suspend).
    bool Save();

    // Writes refused since the store was made (each also logged as an error),
    // so a run without a person watching can end with a failure code.
    int FailedWrites() const { return failedWrites; }

private:
    template <typename T, typename Reader>
    std::optional<T> Read(std::string_view key, detail::ValueType type, Reader reader) const;
    bool Wrote(std::string_view action, std::string_view key, const std::string& error);

    std::unique_ptr<detail::PrefsDatabase> database;
    std::filesystem::path filePath;
    // Keys already reported as damaged in this database, so a value read
    // every frame warns once.
    mutable std::set<std::string, std::less<>> reportedKeys;
    int failedWrites = 0;
};

} // namespace Engine

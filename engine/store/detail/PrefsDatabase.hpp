#pragma once
// The prefs table behind the saved-settings store: opening and checking a
// database, and the few parameterised statements the store runs, prepared
// once per connection. Knows nothing of logging or of defaults.

#include "engine/store/detail/Sqlite.hpp"
#include "engine/store/detail/StoredValue.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::detail {

struct StoredRow {
    std::string type; // as written in the row; hand-made tables may hold anything
    StoredValue value;
};

class PrefsDatabase {
public:
    enum class Outcome {
        Ready,   // open, checked, statements prepared
        Damaged, // not a database, fails its integrity check, or the prefs table has another layout
        Failed,  // could not be used for another reason (locked, read-only, unreadable, out of memory)
    };
    struct OpenResult {
        Outcome outcome = Outcome::Failed;
        std::string reason;  // empty when Ready
        std::string warning; // set when Ready but without the write-ahead journal
        std::unique_ptr<PrefsDatabase> database;
    };

    // `path` is a file, or ":memory:" for a private in-memory database. A file
    // is switched to the write-ahead journal with full syncs, so every
    // committed write survives a crash or power loss.
    static OpenResult Open(const std::string& path, bool file);

    // Row lookups: nullopt when the key has no row; `error` is set (and the
    // result nullopt) when the read itself failed.
    std::optional<StoredRow> Find(std::string_view key, std::string& error);

    // Each write is its own transaction. Empty string on success, else why not.
    std::string PutInt(std::string_view key, std::int32_t value);
    std::string PutFloat(std::string_view key, float value);
    std::string PutString(std::string_view key, std::string_view value);
    std::string Delete(std::string_view key);
    std::string DeleteAll();
    // A read-modify-write: Begin takes the write lock (waiting up to the busy
    // timeout), so no other process writes between the read and the write.
    // Commit rolls back itself when it fails; Rollback is harmless when no
    // transaction is open.
    std::string Begin();
    std::string Commit();
    void Rollback();
    // Folds the journal into the main file; harmless at any time.
    std::string Checkpoint();

    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

private:
    PrefsDatabase() = default;
    std::string Prepare();
    std::string FinishWrite(SqliteStatement& statement, int bindResult);
    std::string Put(std::string_view key, ValueType type, const StoredValue& value);

    bool file = false;
    // Declared first so it is destroyed last, after its statements.
    SqliteConnection connection;
    SqliteStatement find;
    SqliteStatement put;
    SqliteStatement remove;
    SqliteStatement removeAll;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
};

} // namespace Engine::detail

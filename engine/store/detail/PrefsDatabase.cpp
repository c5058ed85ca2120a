#include "engine/store/detail/PrefsDatabase.hpp"

#include <sqlite3.h>

#include <array>
#include <cctype>

namespace Engine::detail {
namespace {

// A second process (another copy of the game) may hold the write lock briefly; on a
// loaded machine it can be descheduled while holding it, and SQLite's busy handler
// backs off to 100 ms sleeps, so one second was too little to be sure of a turn.
constexpr int kBusyTimeoutMs = 4000;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs("
                                     "key TEXT PRIMARY KEY, "
                                     "type TEXT NOT NULL CHECK(type IN ('int','float','string')), "
                                     "value NOT NULL)";

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

PrefsDatabase::Outcome Classify(int rc) {
    return IsDamage(rc) ? PrefsDatabase::Outcome::Damaged : PrefsDatabase::Outcome::Failed;
}

std::string Describe(int rc, const SqliteConnection& connection) {
    std::string code = sqlite3_errstr(rc);
    std::string detail = connection.ErrorText();
    return (detail == code ? code : code + " (" + detail + ")");
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

struct Check {
    PrefsDatabase::Outcome outcome = PrefsDatabase::Outcome::Ready;
    std::string reason;
    bool ok() const { return outcome == PrefsDatabase::Outcome::Ready; }
};

Check Fail(int rc, const SqliteConnection& connection, const char* during) {
    return {Classify(rc), std::string(during) + ": " + Describe(rc, connection)};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Checks the file's structure, not its rows: a row that breaks the table's
// type check or holds a NULL (written by some other tool) is one damaged key,
// which the reads report by name, not a reason to set the whole save aside
// with every other key in it.
Check CheckIntegrity(SqliteConnection& connection) {
    if (int rc = connection.Exec("PRAGMA ignore_check_constraints=ON"); rc != SQLITE_OK) {
        return Fail(rc, connection, "integrity check");
    }
    SqliteStatement statement;
    int rc = statement.Prepare(connection.Handle(), "PRAGMA integrity_check");
    std::string verdict;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = statement.Step();
        if (rc == SQLITE_ROW) {
            std::string line = statement.ColumnText(0);
            if (line != "ok" && !StartsWith(line, "NULL value in prefs.")) {
                verdict += (verdict.empty() ? "" : "; ") + line;
            }
        }
    }
    statement.Finalize();
    if (rc != SQLITE_DONE) {
        return Fail(rc, connection, "integrity check");
    }
    if (rc = connection.Exec("PRAGMA ignore_check_constraints=OFF"); rc != SQLITE_OK) {
        return Fail(rc, connection, "integrity check");
    }
    if (!verdict.empty()) {
        return {PrefsDatabase::Outcome::Damaged, "integrity check: " + verdict};
    }
    return {};
}

// A file can open and read well and still refuse every write: read-only, on a
// read-only mount, or write-locked by another program for longer than the
// busy timeout. Finding that out now, with one committed write of the header
// value SQLite keeps for applications (rewritten unchanged), beats reporting
// success and then losing each set of the run.
Check CheckWritable(SqliteConnection& connection) {
    SqliteStatement read;
    int rc = read.Prepare(connection.Handle(), "PRAGMA user_version");
    if (rc == SQLITE_OK) {
        rc = read.Step();
    }
    if (rc != SQLITE_ROW) {
        return Fail(rc, connection, "write check");
    }
    const std::string rewrite = "PRAGMA user_version=" + std::to_string(read.ColumnInt(0));
    read.Finalize();
    rc = connection.Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = connection.Exec(rewrite.c_str());
        if (rc == SQLITE_OK) {
            rc = connection.Exec("COMMIT");
        }
        if (rc != SQLITE_OK) {
            Check failed = Fail(rc, connection, "write check");
            connection.Exec("ROLLBACK");
            return failed;
        }
    }
    if (rc != SQLITE_OK) {
        return Fail(rc, connection, "write check");
    }
    return {};
}

// Falls back to SQLite's rollback journal (still crash-safe) where the file
// system cannot share the journal's index; `warning` then says so.
Check UseWriteAheadJournal(SqliteConnection& connection, std::string& warning) {
    SqliteStatement statement;
    int rc = statement.Prepare(connection.Handle(), "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) {
        rc = statement.Step();
    }
    if (rc != SQLITE_ROW) {
        return Fail(rc, connection, "journal mode");
    }
    if (!SameWord(statement.ColumnText(0), "wal")) {
        warning = "the write-ahead journal is not available here; using the rollback journal";
    }
    statement.Finalize();
    // With the write-ahead journal, NORMAL syncs at checkpoints rather than on
    // every commit: a killed process still keeps every committed value and the
    // file stays whole, and only a power cut can take back the last commits.
    // FULL stalled the main thread for a disk flush (milliseconds) on every
    // saved setting. The rollback journal keeps FULL: it needs it to stay whole
    // through a power cut.
    rc = connection.Exec(warning.empty() ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) {
        return Fail(rc, connection, "sync mode");
    }
    return {};
}

// The table the store made, column for column; anything else is not ours.
Check CheckLayout(SqliteConnection& connection) {
    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        int pk;
    };
    constexpr std::array<Column, 3> expected{{
        {"key", "TEXT", false, 1},
        {"type", "TEXT", true, 0},
        {"value", "", true, 0},
    }};
    SqliteStatement statement;
    int rc =
        statement.Prepare(connection.Handle(),
                          "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (rc != SQLITE_OK) {
        return Fail(rc, connection, "table layout");
    }
    std::size_t count = 0;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        if (count >= expected.size()) {
            return {PrefsDatabase::Outcome::Damaged, "the prefs table has extra columns"};
        }
        const Column& want = expected[count++];
        if (!SameWord(statement.ColumnText(0), want.name) || !SameWord(statement.ColumnText(1), want.type) ||
            (statement.ColumnInt(2) != 0) != want.notNull || statement.ColumnInt(3) != want.pk) {
            return {PrefsDatabase::Outcome::Damaged,
                    "the prefs table has another layout (column " + std::to_string(count) + ")"};
        }
    }
    if (rc != SQLITE_DONE) {
        return Fail(rc, connection, "table layout");
    }
    if (count != expected.size()) {
        return {PrefsDatabase::Outcome::Damaged, "the prefs table is missing columns"};
    }
    return {};
}

} // namespace

PrefsDatabase::~PrefsDatabase() {
    find.Finalize();
    put.Finalize();
    remove.Finalize();
    removeAll.Finalize();
    begin.Finalize();
    commit.Finalize();
    rollback.Finalize();
    connection.Close();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path, bool file) {
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase());
    db->file = file;
    SqliteConnection& c = db->connection;
    int rc = c.Open(path);
    if (rc != SQLITE_OK) {
        return {Classify(rc), "open: " + Describe(rc, c), {}, nullptr};
    }
    sqlite3_busy_timeout(c.Handle(), kBusyTimeoutMs);

    std::string warning;
    Check check = CheckIntegrity(c);
    if (check.ok() && file) {
        check = UseWriteAheadJournal(c, warning);
    }
    if (check.ok()) {
        rc = c.Exec(kCreateTable);
        if (rc != SQLITE_OK) {
            check = Fail(rc, c, "create table");
        }
    }
    if (check.ok()) {
        check = CheckLayout(c);
    }
    if (check.ok()) {
        check = CheckWritable(c);
    }
    if (check.ok()) {
        if (std::string error = db->Prepare(); !error.empty()) {
            check = {Outcome::Failed, error};
        }
    }
    if (!check.ok()) {
        // Closing would otherwise fold the journal into the damaged file and
        // delete it; keep both as found, for whoever looks at them later.
        sqlite3_db_config(c.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return {check.outcome, check.reason, {}, nullptr};
    }
    return {Outcome::Ready, {}, warning, std::move(db)};
}

std::string PrefsDatabase::Prepare() {
    struct Entry {
        SqliteStatement* statement;
        const char* sql;
    };
    const std::array<Entry, 7> entries{{
        {&find, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&put, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
        // IMMEDIATE takes the write lock before the first read, so a value
        // read inside the transaction cannot be changed by another process
        // before it is written back.
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    }};
    for (const Entry& e : entries) {
        int rc = e.statement->Prepare(connection.Handle(), e.sql);
        if (rc != SQLITE_OK) {
            return "prepare: " + Describe(rc, connection);
        }
    }
    return {};
}

std::optional<StoredRow> PrefsDatabase::Find(std::string_view key, std::string& error) {
    SqliteStatement::Use use(find);
    int rc = find.BindText(1, key);
    if (rc == SQLITE_OK) {
        rc = find.Step();
    }
    if (rc == SQLITE_DONE) {
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        error = Describe(rc, connection);
        return std::nullopt;
    }
    StoredRow row;
    row.type = find.ColumnType(0) == SQLITE_TEXT ? find.ColumnText(0) : std::string();
    StoredValue& v = row.value;
    switch (find.ColumnType(1)) {
    case SQLITE_INTEGER:
        v.storage = StoredValue::Storage::Integer;
        v.integer = find.ColumnInt(1);
        break;
    case SQLITE_FLOAT:
        v.storage = StoredValue::Storage::Real;
        v.real = find.ColumnDouble(1);
        break;
    case SQLITE_TEXT:
        v.storage = StoredValue::Storage::Text;
        v.text = find.ColumnText(1);
        break;
    case SQLITE_BLOB:
        v.storage = StoredValue::Storage::Blob;
        break;
    default:
        v.storage = StoredValue::Storage::Null;
        break;
    }
    return row;
}

std::string PrefsDatabase::FinishWrite(SqliteStatement& statement, int bindResult) {
    int rc = bindResult == SQLITE_OK ? statement.Step() : bindResult;
    if (rc != SQLITE_DONE) {
        return Describe(rc, connection);
    }
    return {};
}

std::string PrefsDatabase::Put(std::string_view key, ValueType type, const StoredValue& value) {
    SqliteStatement::Use use(put);
    int rc = put.BindText(1, key);
    if (rc == SQLITE_OK) {
        rc = put.BindText(2, TypeName(type));
    }
    if (rc == SQLITE_OK) {
        switch (value.storage) {
        case StoredValue::Storage::Integer:
            rc = put.BindInt(3, value.integer);
            break;
        case StoredValue::Storage::Real:
            rc = put.BindDouble(3, value.real);
            break;
        default:
            rc = put.BindText(3, value.text);
            break;
        }
    }
    return FinishWrite(put, rc);
}

std::string PrefsDatabase::PutInt(std::string_view key, std::int32_t value) {
    StoredValue v;
    v.storage = StoredValue::Storage::Integer;
    v.integer = value;
    return Put(key, ValueType::Int, v);
}

std::string PrefsDatabase::PutFloat(std::string_view key, float value) {
    StoredValue v;
    v.storage = StoredValue::Storage::Real;
    v.real = static_cast<double>(value); // exact: every float is a double
    return Put(key, ValueType::Float, v);
}

std::string PrefsDatabase::PutString(std::string_view key, std::string_view value) {
    StoredValue v;
    v.storage = StoredValue::Storage::Text;
    v.text = value;
    return Put(key, ValueType::String, v);
}

std::string PrefsDatabase::Delete(std::string_view key) {
    SqliteStatement::Use use(remove);
    return FinishWrite(remove, remove.BindText(1, key));
}

std::string PrefsDatabase::DeleteAll() {
    SqliteStatement::Use use(removeAll);
    return FinishWrite(removeAll, SQLITE_OK);
}

std::string PrefsDatabase::Begin() {
    SqliteStatement::Use use(begin);
    return FinishWrite(begin, SQLITE_OK);
}

std::string PrefsDatabase::Commit() {
    SqliteStatement::Use use(commit);
    std::string error = FinishWrite(commit, SQLITE_OK);
    if (!error.empty()) {
        Rollback();
    }
    return error;
}

void PrefsDatabase::Rollback() {
    if (sqlite3_get_autocommit(connection.Handle()) == 0) {
        SqliteStatement::Use use(rollback);
        rollback.Step();
    }
}

std::string PrefsDatabase::Checkpoint() {
    if (!file) {
        return {};
    }
    int rc =
        sqlite3_wal_checkpoint_v2(connection.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        return Describe(rc, connection);
    }
    return {};
}

} // namespace Engine::detail

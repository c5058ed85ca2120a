/*
 * Turns the handle calls into SQLite C API calls and hands result codes back to the caller instead
 * of acting on them. Both classes own one raw pointer where null means empty, and moves swap in
 * null so a handle is released once. A statement is compiled against an open connection, then
 * cycles through bind, step, column reads and reset.
 */
#include "engine/store/detail/Sqlite.hpp"

#include <sqlite3.h>
#include <utility>

namespace Engine::detail {

SqliteConnection::~SqliteConnection() {
    Close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db(std::exchange(other.db, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        Close();
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

// SQLite usually hands out a handle even when opening fails, so db may be set after an error:
// ErrorText can then explain it, and Close still has to release it. NOMUTEX drops SQLite's
// per-connection lock, so two threads must not use the connection or its statements at once.
int SqliteConnection::Open(const std::string& path) {
    Close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        // Extended codes tell "not a database" from a plain I/O error.
        sqlite3_extended_result_codes(db, 1);
    }
    return rc;
}

void SqliteConnection::Close() {
    if (db) {
        // Statements are finalized by their owners first; close_v2 still
        // releases the handle safely if one is left.
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

int SqliteConnection::Exec(const char* sql) {
    if (!db) {
        return SQLITE_MISUSE;
    }
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string SqliteConnection::ErrorText() const {
    if (!db) {
        return "no database";
    }
    return sqlite3_errmsg(db);
}

SqliteStatement::~SqliteStatement() {
    Finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt(std::exchange(other.stmt, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        Finalize();
        stmt = std::exchange(other.stmt, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, const char* sql) {
    Finalize();
    if (!db) {
        return SQLITE_MISUSE;
    }
    // Only the first statement in sql is compiled, as no tail pointer is passed. On error stmt
    // ends up null.
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
}

void SqliteStatement::Finalize() {
    if (stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

int SqliteStatement::BindText(int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::BindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(value));
}

int SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(stmt, index, value);
}

int SqliteStatement::Step() {
    return stmt ? sqlite3_step(stmt) : SQLITE_MISUSE;
}

void SqliteStatement::Reset() {
    if (stmt) {
        sqlite3_reset(stmt);
        // sqlite3_reset keeps bound values, so they are cleared separately.
        sqlite3_clear_bindings(stmt);
    }
}

int SqliteStatement::ColumnType(int index) const {
    return sqlite3_column_type(stmt, index);
}

std::int64_t SqliteStatement::ColumnInt(int index) const {
    return sqlite3_column_int64(stmt, index);
}

double SqliteStatement::ColumnDouble(int index) const {
    return sqlite3_column_double(stmt, index);
}

std::string SqliteStatement::ColumnText(int index) const {
    const unsigned char* text = sqlite3_column_text(stmt, index);
    // Must follow sqlite3_column_text, which may convert the cell; the byte count then describes
    // the converted text and keeps embedded zero bytes.
    int bytes = sqlite3_column_bytes(stmt, index);
    if (!text || bytes <= 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

} // namespace Engine::detail

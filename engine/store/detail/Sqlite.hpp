#pragma once
// Thin owning handles over the SQLite C API: a connection and a prepared
// statement that resets itself after each use, so the store can keep its
// statements for the life of the connection.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::detail {

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (creating when missing) the database at `path`; ":memory:" gives a
    // private in-memory database. Returns the SQLite result code.
    int Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db != nullptr; }
    sqlite3* Handle() const { return db; }

    // Runs statements that take no parameters and return no rows we need.
    int Exec(const char* sql);
    // The last error's text, for log lines.
    std::string ErrorText() const;

private:
    sqlite3* db = nullptr;
};

// One prepared statement. Bind, Step, read columns, then Reset (also done by
// the destructor of a Use scope) before the next use.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int Prepare(sqlite3* db, const char* sql);
    void Finalize();
    bool IsPrepared() const { return stmt != nullptr; }

    // Parameter indices start at 1. Text and blobs are copied by SQLite.
    int BindText(int index, std::string_view text);
    int BindInt(int index, std::int64_t value);
    int BindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    void Reset();

    // Column indices start at 0; valid only after Step returned SQLITE_ROW.
    int ColumnType(int index) const;
    std::int64_t ColumnInt(int index) const;
    double ColumnDouble(int index) const;
    std::string ColumnText(int index) const;

    // Resets the statement and clears its bindings when the scope ends, so a
    // statement never keeps a read lock or a stale parameter between uses.
    class Use {
    public:
        explicit Use(SqliteStatement& s) : statement(s) {}
        ~Use() { statement.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqliteStatement& statement;
    };

private:
    sqlite3_stmt* stmt = nullptr;
};

} // namespace Engine::detail

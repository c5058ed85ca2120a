#pragma once
// Test helpers for the saved-settings store: a private temporary folder per
// test, and a raw SQLite connection to look at (or tamper with) a save file
// behind the store's back, the way a second process or a hand edit would.

#include "engine/store/detail/Sqlite.hpp"

#include <filesystem>
#include <string>

namespace StoreTest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file);
    // Runs SQL that returns no rows; fails the current test on an error.
    void Exec(const std::string& sql);
    // Result code of running `sql`, for statements expected to fail.
    int TryExec(const std::string& sql);
    // First column of the first row as text; "<none>" when no row.
    std::string Text(const std::string& sql);

private:
    Engine::detail::SqliteConnection connection;
};

int ModeOf(const std::filesystem::path& p); // permission bits, e.g. 0600
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& file);

} // namespace StoreTest

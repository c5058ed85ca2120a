#include "tests/engine/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace StoreTest {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and `path`
    // is taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "prefs-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "mkdtemp failed";
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have stripped the folder's permissions, which would block removal. The error code
    // keeps the destructor from throwing.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

RawDb::RawDb(const fs::path& file) {
    EXPECT_EQ(connection.Open(file.string()), SQLITE_OK) << file;
    sqlite3_busy_timeout(connection.Handle(), 1000);
}

void RawDb::Exec(const std::string& sql) {
    EXPECT_EQ(connection.Exec(sql.c_str()), SQLITE_OK) << sql << ": " << connection.ErrorText();
}

int RawDb::TryExec(const std::string& sql) {
    // The low byte of an extended SQLite code is its primary code: 2067 (unique constraint)
    // becomes 19, SQLITE_CONSTRAINT.
    return connection.Exec(sql.c_str()) & 0xff;
}

std::string RawDb::Text(const std::string& sql) {
    Engine::detail::SqliteStatement statement;
    EXPECT_EQ(statement.Prepare(connection.Handle(), sql.c_str()), SQLITE_OK)
        << sql << ": " << connection.ErrorText();
    if (statement.Step() != SQLITE_ROW) {
        return "<none>";
    }
    return statement.ColumnText(0);
}

int ModeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        return -1;
    }
    return static_cast<int>(st.st_mode & 07777);
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << file;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace StoreTest

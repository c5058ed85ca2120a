// Crash safety of the save: an autoplay session is killed with SIGKILL at
// random moments and started again on the same save folder, over and over.
// Just before each kill the game is frozen (SIGSTOP) and the committed state
// of its save read from a second connection; after the kill the file must
// pass SQLite's integrity check and hold exactly that state, or that state
// plus the one write the frozen process may have finished committing (each of
// the game's writes is one transaction of one key), with the level counter and
// the coins never going back. Even kills land anywhere in the first 1.5 s
// (start-up, opening the save, the first match); odd ones wait until the
// session has counted a win and land up to 0.5 s after it, mid-play. scripts/crash-safety.sh runs this with
// 100 kills; ctest runs it with 4 kills. DUNEWAVE_CRASH_KILLS and DUNEWAVE_CRASH_SEED set the number of kills
// and the seed of the kill moments.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One row as SQLite hands it back: its type column and its value as text.
using Rows = std::map<std::string, std::string>;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Reads every row and the integrity verdict through its own connection; false
// when the file cannot be read whole (a paused writer may hold its lock).
bool ReadSave(const fs::path& file, Rows& rows, std::string& verdict, int busyMs = 2000) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        verdict = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, busyMs);
    sqlite3_stmt* statement = nullptr;
    verdict.clear();
    int step = SQLITE_ERROR;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            verdict += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
    }
    sqlite3_finalize(statement);
    rows.clear();
    bool ok =
        step == SQLITE_DONE && sqlite3_prepare_v2(db, "SELECT key, type || ':' || quote(value) FROM prefs",
                                                  -1, &statement, nullptr) == SQLITE_OK;
    while (ok && (step = sqlite3_step(statement)) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

long long Counter(const Rows& rows, const std::string& key) {
    auto it = rows.find(key);
    return it == rows.end() ? 0 : std::atoll(it->second.substr(it->second.find(':') + 1).c_str());
}

pid_t StartSession(const fs::path& folder, int session) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        const std::string seed = std::to_string(session + 1);
        const std::string data = folder.string();
        ::execl(DUNEWAVE_BINARY, DUNEWAVE_BINARY, "--headless", "--autoplay", "--level", "--matches",
                "100000", "--seed", seed.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

} // namespace

TEST(CrashSafety, KilledSessionsKeepEveryCommittedValue) {
    const int kills = EnvNumber("DUNEWAVE_CRASH_KILLS", 4);
    std::mt19937 random(static_cast<std::uint32_t>(EnvNumber("DUNEWAVE_CRASH_SEED", 19)));
    std::uniform_int_distribution<int> earlyMs(0, 1500);
    std::uniform_int_distribution<int> playMs(0, 500);
    const fs::path folder = fs::temp_directory_path() / ("dunewave-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path file = folder / "save.db";

    int withOneMoreWrite = 0;
    long long lastLevel = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        const pid_t pid = StartSession(folder, kill);
        ASSERT_GT(pid, 0);
        if (kill % 2 == 1) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            Rows seen;
            std::string verdict;
            while (
                std::chrono::steady_clock::now() < giveUp &&
                !(fs::exists(file) && ReadSave(file, seen, verdict) && Counter(seen, "Level") > lastLevel)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ASSERT_GT(Counter(seen, "Level"), lastLevel) << "the session won nothing in 60 s";
            std::this_thread::sleep_for(std::chrono::milliseconds(playMs(random)));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(earlyMs(random)));
        }
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the session ended by itself, status " << status;

        Rows before;
        std::string verdict;
        // Stopped inside a commit, the session holds the file's lock and what is committed cannot
        // be read: let it run a moment and stop it again until the whole file reads.
        for (int attempt = 0; fs::exists(file) && !ReadSave(file, before, verdict, 20); ++attempt) {
            ASSERT_LT(attempt, 200) << "the paused session kept the save locked: " << verdict;
            ::kill(pid, SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_EQ(::kill(pid, SIGSTOP), 0);
            ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
            ASSERT_TRUE(WIFSTOPPED(status)) << "the session ended by itself, status " << status;
        } // no file: killed before it made one, so nothing was committed
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (!fs::exists(file)) {
            EXPECT_TRUE(before.empty());
            continue;
        }
        Rows after;
        ASSERT_TRUE(ReadSave(file, after, verdict)) << verdict;
        EXPECT_EQ(verdict, "ok");

        int differing = 0;
        for (const auto& [key, value] : before) {
            auto it = after.find(key);
            ASSERT_NE(it, after.end()) << key << " was committed before the kill and is gone";
            differing += it->second != value;
        }
        for (const auto& [key, value] : after) {
            differing += before.count(key) == 0;
        }
        EXPECT_LE(differing, 1) << "more than the one write in flight changed";
        withOneMoreWrite += differing;
        for (const char* key : {"Level", "Currency0"}) {
            EXPECT_GE(Counter(after, key), Counter(before, key)) << key << " went back";
        }
        EXPECT_GE(Counter(after, "Level"), lastLevel) << "Level went back across sessions";
        lastLevel = Counter(after, "Level");
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << "a sound save was moved aside: " << entry.path();
        }
    }
    std::printf("crash safety: %d kills, level counter at %lld, %d kills with one write finishing as the "
                "process froze\n",
                kills, lastLevel, withOneMoreWrite);
    fs::remove_all(folder);
}

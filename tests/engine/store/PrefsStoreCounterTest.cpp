#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/engine/store/StoreTestSupport.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PrefsStore;
using Engine::Runtime;
using StoreTest::RawDb;
using StoreTest::TempFolder;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct AddCase {
    std::optional<std::int32_t> before; // none: no row yet
    std::int32_t delta, minimum, maximum;
    std::int32_t after;
    bool clamped;
};

} // namespace

TEST(PrefsStoreCounter, AddIntClampsToItsBoundsWithoutWrapping) {
    const std::vector<AddCase> cases{
        {std::nullopt, 1, 0, kMax, 1, false},
        {41, 1, 0, kMax, 42, false},
        {kMax, 1, 0, kMax, kMax, true}, // a counter at its top stays there
        {kMax - 1, kMax, 0, kMax, kMax, true},
        {5, -10, 0, kMax, 0, true},         // never below the floor
        {kMin, -1, kMin, kMax, kMin, true}, // the widest bounds never wrap either
        {-3, 1, 0, kMax, 0, true},          // a value already out of bounds is brought back
    };
    for (const AddCase& c : cases) {
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        if (c.before) {
            ASSERT_TRUE(store.SetInt("Level", *c.before));
        }
        PrefsStore::Sum sum = store.AddInt("Level", c.delta, c.minimum, c.maximum);
        EXPECT_TRUE(sum.written);
        EXPECT_EQ(sum.value, c.after) << c.before.value_or(-1) << " + " << c.delta;
        EXPECT_EQ(sum.clamped, c.clamped) << c.before.value_or(-1) << " + " << c.delta;
        EXPECT_EQ(store.GetInt("Level", -1), c.after);
    }
}

TEST(PrefsStoreCounter, AnUnreadableRowCountsAsZeroAndIsReportedOnce) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "; using the default");
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    {
        RawDb raw(store.FilePath());
        raw.Exec("INSERT INTO prefs VALUES('Level', 'int', 'lots'), ('Currency0', 'float', 2.5)");
    }
    LogCapture log;
    EXPECT_EQ(store.AddInt("Level", 1, 0, kMax).value, 1);
    EXPECT_EQ(store.AddInt("Currency0", 10, 0, kMax).value, 10);
    EXPECT_EQ(store.AddInt("Level", 1, 0, kMax).value, 2);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Level\" holds a value that is not a valid int; using the default"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Currency0\" is stored as float, not int; using the default"),
              1);
}

// Two copies of the game on one save each count their wins: read, add one and
// write back as one transaction, so neither overwrites the other's count.
TEST(PrefsStoreCounter, TwoProcessesAddingToOneCounterLoseNothing) {
    // At game pace, not flat out: a copy that found the lock taken for longer
    // than the busy timeout would rightly fail its write instead.
    constexpr int kProcesses = 2;
    constexpr int kAdds = 150;
    TempFolder tmp;
    {
        Runtime runtime;
        ASSERT_TRUE(runtime.Get<PrefsStore>().Open(tmp.Path()));
    }
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            {
                Runtime runtime;
                PrefsStore& store = runtime.Get<PrefsStore>();
                failures += store.Open(tmp.Path()) ? 0 : 1;
                for (int i = 0; i < kAdds; ++i) {
                    failures += store.AddInt("Level", 1, 0, kMax).written ? 0 : 1;
                    failures += store.AddInt("Currency0", 3, 0, kMax).written ? 0 : 1;
                    ::usleep(300);
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), kProcesses * kAdds);
    EXPECT_EQ(store.GetInt("Currency0", 0), kProcesses * kAdds * 3);
}

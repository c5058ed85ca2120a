/*
 * Checks how the default save folder is chosen: once through PrefsStore::DefaultFolder with real
 * environment variables, once through ResolveDataFolder, which takes its candidates as arguments.
 * The ScopedEnv guards are built inside the loop body, so each case's variables are put back
 * before the next case starts.
 */
#include "engine/store/PrefsStore.hpp"
#include "engine/store/detail/StoreFiles.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using Engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

// Sets (or unsets, for nullopt) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        // Copied into a string before Apply runs, because a later setenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    const char* name;
    std::optional<std::string> previous;
};

} // namespace

TEST(PrefsStore, DefaultFolderFollowsXdgThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so those rows expect the HOME path.
    const std::vector<Case> cases{
        {"/data/xdg", "/home/p", "/data/xdg/dunewave"},
        {std::nullopt, "/home/p", "/home/p/.local/share/dunewave"},
        {"", "/home/p", "/home/p/.local/share/dunewave"},
        {"relative/dir", "/home/p", "/home/p/.local/share/dunewave"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PrefsStore::DefaultFolder(), c.expected) << c.xdg.value_or("<unset>");
    }
}

TEST(PrefsStore, DataFolderFallsBackToTheAccountHome) {
    using Engine::detail::ResolveDataFolder;
    EXPECT_EQ(ResolveDataFolder(nullptr, nullptr, "/var/lib/p", "dunewave"),
              "/var/lib/p/.local/share/dunewave");
    // An empty HOME is passed over like a null one.
    EXPECT_EQ(ResolveDataFolder(nullptr, "", "/var/lib/p", "dunewave"), "/var/lib/p/.local/share/dunewave");
    // With no candidate left the result is an empty path, which Open refuses.
    EXPECT_EQ(ResolveDataFolder(nullptr, nullptr, nullptr, "dunewave"), fs::path());
}

// Runs the built game the way a headless smoke run does and reads its save.

#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The build puts test binaries in <build>/modules/<folder>/ and the game in <build>/bin/.
std::filesystem::path GameBinary() {
    // On Linux this link points to the running program, so the search does not depend on the
    // working directory. Passing an error code avoids an exception; a failure becomes an empty
    // path, which the test handles like a missing binary.
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    // The first step drops the file name, the second the folder and the third modules, which
    // leaves the build directory.
    return self.parent_path().parent_path().parent_path() / "bin" / "dunewave";
}

} // namespace

TEST(DunewaveBinary, HeadlessLevelRunLoadsTheLevelAndSavesThePlayOrder) {
    std::filesystem::path game = GameBinary();
    if (game.empty() || !std::filesystem::exists(game)) {
        SKIP_OR_FAIL_IN_CI("the dunewave binary is not built next to this test (" << game << ")");
    }
    // The process id keeps test runs side by side from sharing a save.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dunewave-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string command = "'" + game.string() +
                          "' --headless --level --trace-events --frames 600 --data-dir '" + dir.string() +
                          "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    // Reading to the end before pclose keeps the game from stalling on a full pipe.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        output += buffer.data();
    }
    int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("LevelLoaded tutorialLevelCount=0 totalLevelCount=1 shuffle=false sceneMode=true "
                          "useManagerSceneLightSettings=true"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("LoadSceneFinish"), std::string::npos) << output;

    Engine::Runtime runtime;
    auto& store = runtime.Get<Engine::PrefsStore>();
    // The store is opened only after pclose has waited for the game to end, so its save is
    // complete.
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetString("LevelList"), R"({"levels":[0]})");
    std::filesystem::remove_all(dir);
}

#pragma once
// Runs the built game binary as a user would from a shell, with no display at
// all (DISPLAY and WAYLAND_DISPLAY unset), and keeps its exit code and its
// stdout and stderr together.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace AppTest {

struct GameRun {
    int code = -1;
    std::string output;
    std::string errors; // stderr, kept apart with `stdoutOnly`
};

// Runs the game with `arguments` and no display at all: DISPLAY and
// WAYLAND_DISPLAY unset; `videoDriver` empty leaves SDL to find one. With
// `stdoutOnly` the game's stderr is kept apart in `errors`, for output that
// must be JSON only. `environment` ("NAME=value ...") is set after the
// defaults, so it may override them.
inline GameRun RunGame(const std::string& arguments, const std::string& videoDriver = "",
                       bool stdoutOnly = false, const std::string& environment = "") {
    // Under the sanitizers the game inherits the test's options, the leak check among them.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ";
    if (!videoDriver.empty()) {
        command += "SDL_VIDEODRIVER=" + videoDriver + " ";
    }
    command += environment + " ";
    const std::string errorFile =
        std::filesystem::temp_directory_path() / ("dunewave-stderr-" + std::to_string(::getpid()) + ".txt");
    command += std::string("'") + DUNEWAVE_BINARY + "' " + arguments +
               (stdoutOnly ? " 2>'" + errorFile + "'" : std::string(" 2>&1"));
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (stdoutOnly) {
        std::ifstream errors(errorFile);
        run.errors.assign(std::istreambuf_iterator<char>(errors), {});
        std::filesystem::remove(errorFile);
    }
    return run;
}

} // namespace AppTest

// Whole-process frame benchmark: the match at 1080 × 1920 off-screen on this
// machine's GL (Mesa's software rasteriser without a GPU), as a player sees it.
//
// The bench re-executes itself so start-up is measured from the real exec: the
// parent stamps CLOCK_MONOTONIC into the child's environment right before
// execv, and the child reads the clock again once its first frame has been
// presented. The autopilot plays the player's side, so the measured frames are
// rallies. Each frame's time is logic (the autopilot's input and
// Runtime::Step) plus render and present, measured around those calls; no
// sleeping, no vertical sync.
//
//   frontend_bench [--frames N] [--size WxH] [--depth-texture]     prints the figures
//
// --depth-texture puts the DepthTexture tool on the match camera, to price its depth copy.
//
// Resident memory is the peak (VmHWM) from /proc/self/status at the end, with
// the resident size after each start-up step; CPU seconds per wall second (and
// per frame, steadier on a shared machine) cover the measured frames and
// include the rasteriser's worker threads.

#include "content/audio/GameSounds.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/devtools/Autopilot.hpp"
#include "game/devtools/DepthTexture.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kStampVariable = "DUNEWAVE_BENCH_EXEC_NS";

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](timeval v) { return static_cast<double>(v.tv_sec) + v.tv_usec * 1e-6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// A "VmHWM:" / "VmRSS:" line of /proc/self/status, in MiB; -1 when absent.
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
        }
    }
    return -1.0;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(
        std::min<double>(p * static_cast<double>(v.size() - 1) + 0.5, static_cast<double>(v.size() - 1)));
    return v[i];
}

int Child(int frames, int width, int height, bool depthTexture, long long execNs) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("dunewave-frontend-bench-" + std::to_string(getpid()));
    Vond::Content::GameSounds::Prepare(); // as the game does: the sounds are made while the window opens
    Engine::Runtime runtime(7);
    Engine::SdlPlatformOptions options;
    options.offscreen = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.fixedFrameSeconds = 1.0 / 60.0; // the match plays the same frames every run
    Engine::SdlPlatform platform(options);
    if (!platform.Ok()) {
        std::fprintf(stderr, "frontend_bench: no off-screen GL: %s\n", platform.Error().c_str());
        return 1;
    }
    const double platformMs = static_cast<double>(MonotonicNs() - execNs) / 1e6;
    const double platformMiB = StatusMiB("VmRSS:");
    runtime.Get<Engine::PrefsStore>().Open(data);
    Vond::Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
    // The autopilot taps to start and plays the player's side, so the frames are rallies, not a title card.
    Vond::DevTools::Autopilot autopilot(runtime, 0.8f, 11);
    const double scenesMs = static_cast<double>(MonotonicNs() - execNs) / 1e6;
    const double scenesMiB = StatusMiB("VmRSS:");
    double firstFrameMiB = 0.0;

    std::vector<double> logicMs;
    std::vector<double> frameMs;
    double startupMs = 0.0;
    double cpuStart = 0.0;
    long long wallStart = 0;
    // The first frames load the level; the measured window starts once the match is up.
    constexpr int kWarmup = 30;
    for (int i = 0; i < kWarmup + frames; ++i) {
        if (i == kWarmup) {
            if (depthTexture) {
                Engine::Camera* camera = Engine::Camera::Main(runtime);
                if (!camera) {
                    std::fprintf(stderr, "frontend_bench: no camera for --depth-texture\n");
                    return 1;
                }
                camera->Owner().AddComponent<Vond::DevTools::DepthTexture>();
            }
            cpuStart = CpuSeconds();
            wallStart = MonotonicNs();
        }
        if (!platform.PumpEvents(runtime)) {
            break;
        }
        const long long a = MonotonicNs();
        autopilot.BeforeFrame();
        runtime.Step(platform.FrameSeconds(runtime));
        const long long b = MonotonicNs();
        platform.Present(runtime);
        const long long c = MonotonicNs();
        if (i == 0) {
            startupMs = static_cast<double>(c - execNs) / 1e6;
            firstFrameMiB = StatusMiB("VmRSS:");
        }
        if (i >= kWarmup) {
            logicMs.push_back(static_cast<double>(b - a) / 1e6);
            frameMs.push_back(static_cast<double>(c - a) / 1e6);
        }
    }
    const double wall = static_cast<double>(MonotonicNs() - wallStart) / 1e9;
    const double cpu = CpuSeconds() - cpuStart;
    const Engine::RenderStats& stats = platform.Renderer().Stats();
    std::printf("frontend_bench: match at %dx%d off-screen, %zu frames after %d warm-up%s\n", width, height,
                frameMs.size(), kWarmup, depthTexture ? ", camera depth texture on" : "");
    std::printf("  frame (logic + render + present) ms: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f\n",
                Percentile(frameMs, 0.5), Percentile(frameMs, 0.95), Percentile(frameMs, 0.99),
                Percentile(frameMs, 1.0));
    std::printf("  logic alone ms:                      p50 %.2f  p95 %.2f  p99 %.2f\n",
                Percentile(logicMs, 0.5), Percentile(logicMs, 0.95), Percentile(logicMs, 0.99));
    std::printf("  exec to first presented frame ms:    %.1f  (GL context and programs ready %.1f, scenes "
                "built %.1f)\n",
                startupMs, platformMs, scenesMs);
    std::printf(
        "  peak resident MiB (VmHWM):           %.1f  (now %.1f; %.1f with the GL context alone, %.1f "
        "with the scenes, %.1f after the first frame)\n",
        StatusMiB("VmHWM:"), StatusMiB("VmRSS:"), platformMiB, scenesMiB, firstFrameMiB);
    std::printf("  CPU seconds per wall second:         %.2f  (%.1f CPU ms per frame)\n",
                wall > 0.0 ? cpu / wall : 0.0,
                frameMs.empty() ? 0.0 : cpu * 1e3 / static_cast<double>(frameMs.size()));
    std::printf("  last frame: %d draw calls, %d triangles, %d mesh renderers (%d outside the view)\n",
                stats.drawCalls, stats.triangles, stats.meshRenderers, stats.culled);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int frames = 600;
    int width = 1080;
    int height = 1920;
    bool depthTexture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--depth-texture") == 0) {
            depthTexture = true;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (i + 1 < argc && std::strcmp(argv[i], "--size") == 0) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        }
    }
    if (const char* stamp = std::getenv(kStampVariable)) {
        return Child(frames, std::max(width, 16), std::max(height, 16), depthTexture, std::atoll(stamp));
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("frontend_bench: fork");
        return 1;
    }
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv(kStampVariable, std::to_string(MonotonicNs()).c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("frontend_bench: exec");
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// No frame of a game touches the heap once the game is set up: flights with pickups, the launch
// board between launches, the pause, sounds, tweens and the event log. The whole application runs
// in this process on the headless clock, with every allocation counted.
#include "VoltMain.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "runner/HeadlessRunner.h"
#include "runner/Script.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/arte/Arte.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
bool g_traces = std::getenv("VOLT_ALLOC_TRACE") != nullptr;
thread_local bool t_inTrace = false;

[[maybe_unused]] void noteAllocation() {
    if (!g_counting.load(std::memory_order_relaxed)) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_traces && !t_inTrace) {
        // VOLT_ALLOC_TRACE=1 prints where each counted allocation came from (addr2line reads it).
        t_inTrace = true;
        void* frames[24];
        int n = backtrace(frames, 24);
        backtrace_symbols_fd(frames, n, 2);
        const char sep[] = "----\n";
        (void)!write(2, sep, sizeof sep - 1);
        t_inTrace = false;
    }
}
} // namespace

// Under AddressSanitizer the sanitizer owns the allocation functions (and counting allocations
// means nothing there): the replacement below and the test are for the normal build.
#if defined(__SANITIZE_ADDRESS__)
#define VOLT_CUENTA_ALLOCS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLT_CUENTA_ALLOCS 0
#endif
#endif
#ifndef VOLT_CUENTA_ALLOCS
#define VOLT_CUENTA_ALLOCS 1
#endif

#if VOLT_CUENTA_ALLOCS
// The counting replacement of the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    noteAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    noteAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

// One launch: aim, charge, then hold the finger in flight (the turbines, once fitted) and let go.
std::string lanzamiento(int grados, const std::string& alEmpezar = "") {
    std::ostringstream s;
    s << "wait launch_start\n" << alEmpezar << "frames 2\ndown 640 360\nframes " << (90 - grados) / 9 << "\nup 640 360\nframes 2\n"
      << "down 640 360\nframes 20\nup 640 360\nframes 40\ndown 640 360\nframes 30\nup 640 360\n";
    return s.str();
}

struct Juego {
    // A file sink: its stream buffer has a fixed size, so writing allocates nothing of its own.
    std::filesystem::path logPath =
        std::filesystem::temp_directory_path() / ("volt-alloc-" + std::to_string(::getpid()) + ".jsonl");
    std::ofstream log{logPath};
    engine::App app;

    std::string eventos() {
        log.flush();
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Juego() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // As the headless runner plays: no audio device, every sound silent.
        engine::AudioDevice::instance().setSwitchedOff(true);
        volt::EventLog::setSink(&log);
        volt::Random::seed(7);
        volt::VoltMain::configura(1280, 720);
        engine::AppConfig c;
        c.headless = true;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        std::string error;
        EXPECT_TRUE(app.init(c, &error)) << error;
        volt::EventLog::setFrameSource([this] { return app.frameCount(); });
        volt::Arte::setMediaDir(VOLT_MEDIA_BUILD_DIR);
    }
    ~Juego() {
        app.stage().removeChildren();
        volt::Arte::dispose();
        engine::AudioDevice::instance().close();
        engine::AudioDevice::instance().setSwitchedOff(false);
        volt::EventLog::setSink(nullptr);
        volt::EventLog::setFrameSource(nullptr);
        std::filesystem::remove(logPath);
    }
};

} // namespace

TEST(FrameAllocations, NoFrameOfARoundAllocates) {
    if (!VOLT_CUENTA_ALLOCS) GTEST_SKIP() << "allocations are counted in the normal build";
    Juego j;
    const auto data = std::filesystem::temp_directory_path() / ("volt-alloc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    volt::MainGame::Opciones o;
    o.dataDir = data.string();
    o.autoStart = "clasico";
    // Three launches; between the second and the third the game is paused and resumed with the
    // back key.
    std::string text = lanzamiento(36) + lanzamiento(45) +
                       lanzamiento(54, "frames 5\nback\nframes 10\nback\nframes 5\n") + "frames 60\n";
    std::string error;
    auto script = volt::Script::parse(text, error);
    ASSERT_TRUE(script) << error;

    long counted = 0, frames = 0;
    std::map<std::uint64_t, long> byFrame;
    {
        volt::VoltMain root(j.app, VOLT_MEDIA_BUILD_DIR, o);
        volt::HeadlessRunner runner(j.app, std::move(*script), 20000);
        long before = 0;
        // Frames count from the first launch (the round's set-up and loading are done by then) to
        // the end of the last one.
        runner.setFrameObserver([&](bool beforeFrame) {
            const bool inRound = volt::EventLog::count("launch_start") >= 1 && volt::EventLog::count("launch_end") < 3;
            if (beforeFrame) {
                if (g_traces && inRound) std::fprintf(stderr, "==== frame %llu\n", (unsigned long long)j.app.frameCount() + 1);
                before = g_allocations.load();
                g_counting = inRound;
                return;
            }
            g_counting = false;
            if (!inRound) return;
            ++frames;
            long n = g_allocations.load() - before;
            if (n) byFrame[j.app.frameCount()] = n;
            counted += n;
        });
        ASSERT_EQ(runner.run(error), 0) << error;
        j.app.stage().removeChildren();
    }
    std::filesystem::remove_all(data);

    EXPECT_EQ(volt::EventLog::count("launch_end"), 3u) << j.eventos();
    EXPECT_GT(volt::EventLog::count("pickup"), 0u);
    EXPECT_GT(frames, 200);
    std::string which;
    for (auto& [f, n] : byFrame) which += " frame " + std::to_string(f) + ": " + std::to_string(n) + ";";
    EXPECT_EQ(counted, 0) << "allocations in " << byFrame.size() << " of " << frames << " frames:" << which;
}

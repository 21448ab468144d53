// Entry point: parses the command line, measures the screen, starts the application (a window, or
// the headless virtual clock) with the game's root controller, and plays a script when given one.
#include "VoltMain.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "engine/platform/Storage.h"
#include "engine/platform/Url.h"
#include "engine/platform/WindowState.h"
#include "runner/HeadlessRunner.h"
#include "runner/RunOptions.h"
#include "runner/Script.h"
#include "util/ContactSheet.h"
#include "util/EventLog.h"
#include "util/MediaCheck.h"
#include "util/Random.h"
#include "util/Settings.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/arte/Arte.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>

namespace {
// As near to the process start as the program can tell: before main, once the libraries are loaded.
const auto kStarted = std::chrono::steady_clock::now();

#ifndef VOLT_VERSION
#define VOLT_VERSION "0"
#endif

// The media next to the executable (the build tree), or where an installation put them
// (PREFIX/bin/volt and PREFIX/share/volt/media).
std::string defaultMediaDir() {
    namespace fs = std::filesystem;
    char* base = SDL_GetBasePath();
    const fs::path dir = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(dir / "media", ec)) return (dir / "media").string();
    const fs::path installed = dir.parent_path().parent_path() / "share" / "volt" / "media";
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    return (dir / "media").string();
}

// The window's size and full-screen state of the last run, kept in the user's data folder.
std::optional<engine::Storage> windowStorage(const std::string& dataDir) {
    engine::StorageSettings ss;
    ss.org = "vantoria";
    ss.app = "volt";
    if (!dataDir.empty()) ss.dataDir = dataDir;
    auto opened = engine::Storage::open(ss);
    return opened.storage;
}

engine::WindowState loadWindowState(const engine::Storage& storage) {
    auto r = storage.read(engine::StorageRoot::Data, engine::WindowState::kFile);
    if (!r.ok()) return {};
    return engine::WindowState::parse(std::string_view(reinterpret_cast<const char*>(r.bytes->data()), r.bytes->size()));
}

void saveWindowState(const engine::Storage& storage, const engine::App& app) {
    engine::WindowState w;
    app.windowedSize(w.width, w.height);
    w.fullscreen = app.isFullscreen();
    w.smooth = app.interpolation();
    const std::string text = w.format();
    auto st = storage.write(engine::StorageRoot::Data, engine::WindowState::kFile,
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!st.ok()) std::fprintf(stderr, "volt: cannot keep the window size: %s\n", st.error.c_str());
}

// An absolute path without "." or ".." parts and without a trailing separator, so that its last part
// names the folder itself.
std::string normalisedFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(dir, ec);
    if (ec) p = dir;
    p = p.lexically_normal();
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p.string();
}
// --exit-at-menu ends the run after the first frame that shows a screen (the menu, at start-up) and
// tells how long the start took.
void exitAtMenu(engine::App& app) {
    app.setFrameEndObserver([&app] {
        if (app.quitRequested() || volt::EventLog::count("screen") == 0) return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
        std::fprintf(stderr, "volt: first menu frame %.1f ms after the start (frame %llu)\n", ms,
                     static_cast<unsigned long long>(app.frameCount()));
        app.quit();
    });
}
// A window leaves at once: closing the audio device (its thread's last buffers) and the renderer one
// by one takes longer than the whole start, and the system frees all of it with the process. Nothing
// the game keeps is lost: the save and the sound settings are written and flushed as they change,
// the window's size just before this, and what is printed is flushed here. A driver that records
// the sound into a file is closed first, so that the file is complete.
[[noreturn]] void quickExit(int status) {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "disk") engine::AudioDevice::instance().close();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Blocks of a megabyte and more (decoded pictures and sounds, the renderer's textures) get pages
    // of their own, which go back to the system when freed. Left to itself the allocator raises this
    // limit to the largest block freed so far, and keeps later blocks of that size in its heaps,
    // where freed memory stays with the process: about 8 MB more at the peak of a round.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = volt::RunOptions::parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "volt: %s\n%s", error.c_str(), volt::RunOptions::usage());
        return 2;
    }
    volt::RunOptions o = *parsed;
    if (o.help) {
        std::printf("volt %s\n%s%s", VOLT_VERSION, volt::RunOptions::usage(), volt::RunOptions::helpText());
        return 0;
    }
    if (o.version) {
        std::printf("volt %s\n", VOLT_VERSION);
        return 0;
    }
    if (o.mediaDir.empty()) o.mediaDir = defaultMediaDir();
    o.mediaDir = normalisedFolder(o.mediaDir);

    if (o.checkMedia) {
        auto problems = MediaCheck(o.mediaDir).run();
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        std::printf("%s: %zu problem(s)\n", o.mediaDir.c_str(), problems.size());
        return problems.empty() ? 0 : 1;
    }

    // Without its media the game cannot be played: say so instead of starting without art or texts.
    if (auto missing = MediaCheck(o.mediaDir).missingFiles(); !missing.empty()) {
        if (missing.front() == o.mediaDir) {
            std::fprintf(stderr, "volt: the media folder %s does not exist (build it with `make build`, or name it "
                                 "with --media DIR)\n", o.mediaDir.c_str());
        } else {
            std::string list;
            for (std::size_t i = 0; i < missing.size() && i < 5; ++i) list += (i ? ", " : "") + missing[i];
            if (missing.size() > 5) list += ", ...";
            std::fprintf(stderr, "volt: the media folder %s is incomplete: %zu file(s) missing (%s)\n",
                         o.mediaDir.c_str(), missing.size(), list.c_str());
        }
        return 1;
    }

    std::vector<volt::ScriptCommand> script;
    if (!o.script.empty()) {
        auto s = volt::Script::load(o.script, error);
        if (!s) {
            std::fprintf(stderr, "volt: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*s);
    }

    std::ofstream eventsFile;
    if (!o.events.empty()) {
        if (o.events == "-") {
            volt::EventLog::setSink(&std::cout);
        } else {
            eventsFile.open(o.events, std::ios::binary | std::ios::trunc);
            if (!eventsFile) {
                std::fprintf(stderr, "volt: cannot write %s\n", o.events.c_str());
                return 2;
            }
            volt::EventLog::setSink(&eventsFile);
        }
    }

    // One random source for the whole run; a given seed makes the run repeatable.
    volt::Random::seed(o.seed ? *o.seed
                              : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));

    // The frame rate is a product setting unless the command line chooses one.
    if (!o.fpsGiven) {
        std::ifstream cfg(o.mediaDir + "/settings.cfg", std::ios::binary);
        if (cfg) {
            std::stringstream text;
            text << cfg.rdbuf();
            o.fps = volt::Settings::parse(text.str()).fps;
        }
    }

    // Headless runs make no sound unless a driver that produces some is chosen (e.g. "disk" to
    // record it): on SDL's silent driver, or none, no device is opened and no sound decoded.
    if (o.headless) {
        const char* driver = SDL_getenv("SDL_AUDIODRIVER");
        if (!driver || std::string_view(driver) == "dummy") engine::AudioDevice::instance().setSwitchedOff(true);
    }

    // A window opens as it was left last time, unless the command line says otherwise (on the
    // desktop: a browser page sizes its canvas itself, and its loop outlives run()).
#if defined(__EMSCRIPTEN__)
    constexpr bool remembersWindow = false;
#else
    constexpr bool remembersWindow = true;
#endif
    std::optional<engine::Storage> windowFiles;
    bool smooth = true;
    if (!o.headless && remembersWindow) {
        windowFiles = windowStorage(o.dataDir);
        if (windowFiles) {
            const engine::WindowState last = loadWindowState(*windowFiles);
            if (!o.sizeGiven && last.hasSize()) {
                o.width = last.width;
                o.height = last.height;
            }
            o.fullscreen = o.fullscreen || last.fullscreen;
            smooth = last.smooth;
        }
    }
    if (o.smooth) smooth = *o.smooth;

    volt::VoltMain::configura(o.width, o.height);
    volt::Arte::setMediaDir(o.mediaDir);
    // A window decodes its first pictures while it opens; a headless run decodes a picture when it
    // is first drawn.
    if (!o.headless && o.sheetAtlas.empty()) volt::Arte::prefetchInicio();
    engine::App app;
    engine::AppConfig config;
    config.title = "Volt";
    config.headless = o.headless;
    config.fullscreen = o.fullscreen;
    config.outputWidth = o.width;
    config.outputHeight = o.height;
    config.stageWidth = float(volt::VoltMain::screenWidth);
    config.stageHeight = float(volt::VoltMain::screenHeight);
    config.fps = o.fps;
    config.interpolate = smooth;
    // Measuring the window's presents (scripts/present-stats).
    if (const char* log = SDL_getenv("VOLT_PRESENT_LOG")) config.presentLog = log;
    if (const char* shots = SDL_getenv("VOLT_PRESENT_SHOTS")) config.presentShots = shots;
    config.clearColor = 0x000000;
    if (!app.init(config, &error)) {
        std::fprintf(stderr, "volt: %s\n", error.c_str());
        volt::Arte::dispose();
        return 1;
    }
    volt::EventLog::setFrameSource([&app] { return app.frameCount(); });
    // A headless run never starts a browser: the address it would open is logged instead.
    if (o.headless)
        engine::Url::setOpener([](const std::string& address) {
            volt::EventLog::log("url", {{"address", address}});
            return true;
        });

    if (!o.sheetAtlas.empty()) {
        if (!ContactSheet::render(app, o.mediaDir, o.sheetAtlas, o.sheetOut, &error)) {
            std::fprintf(stderr, "volt: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    volt::MainGame::Opciones gameOptions;
    gameOptions.dataDir = o.dataDir;
    gameOptions.lang = o.lang;
    gameOptions.autoStart = o.start;
    gameOptions.emptyField = o.emptyField;
    int status = 0;
    {
        volt::VoltMain root(app, o.mediaDir, gameOptions);
        if (o.exitAtMenu) exitAtMenu(app);
        if (!o.headless) {
            app.run();
            if (windowFiles) saveWindowState(*windowFiles, app);
        } else {
            volt::HeadlessRunner runner(app, std::move(script), o.maxFrames);
            status = runner.run(error);
            if (status != 0) std::fprintf(stderr, "volt: %s\n", error.c_str());
        }
        app.stage().removeChildren();
    }
    status = status == 0 && volt::MainGame::fatalError() ? 1 : status;
    volt::EventLog::setSink(nullptr);
    if (eventsFile.is_open()) eventsFile.close();
    if (!o.headless) quickExit(status);
    volt::Arte::dispose();
    engine::AudioDevice::instance().close();
    return status;
}

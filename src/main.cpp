// Entry point. Until the game's screens exist this opens the window (or the headless stage) and
// shows the studio logo, which is the first thing the game shows at start-up.
#include "engine/display/Image.h"
#include "engine/platform/App.h"
#include "util/ContactSheet.h"
#include "util/MediaCheck.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
struct Options {
    bool headless = false;
    int width = 1280, height = 720, fps = 24;
    long maxFrames = -1;
    std::string media;
    std::string screenshot;
    bool checkMedia = false;
    std::string sheetAtlas, sheetOut;
};

bool parseSize(const char* s, int& w, int& h) { return std::sscanf(s, "%dx%d", &w, &h) == 2 && w > 0 && h > 0; }

int usage(const char* msg) {
    std::fprintf(stderr, "volt: %s\nusage: volt [--headless] [--size WxH] [--fps N] [--media DIR] "
                         "[--max-frames N] [--screenshot FILE.png]\n"
                         "       volt --check-media [--media DIR]\n"
                         "       volt --contact-sheet ATLAS OUT.png [--size WxH] [--media DIR]\n", msg);
    return 2;
}

std::string defaultMediaDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "media" : "media";
    SDL_free(base);
    return dir;
}
} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") o.headless = true;
        else if (a == "--size") { const char* v = next(); if (!v || !parseSize(v, o.width, o.height)) return usage("bad --size"); }
        else if (a == "--fps") { const char* v = next(); if (!v || (o.fps = std::atoi(v)) <= 0) return usage("bad --fps"); }
        else if (a == "--media") { const char* v = next(); if (!v) return usage("--media needs a folder"); o.media = v; }
        else if (a == "--max-frames") { const char* v = next(); if (!v || (o.maxFrames = std::atol(v)) < 0) return usage("bad --max-frames"); }
        else if (a == "--screenshot") { const char* v = next(); if (!v) return usage("--screenshot needs a file"); o.screenshot = v; }
        else if (a == "--check-media") o.checkMedia = true;
        else if (a == "--contact-sheet") {
            const char* atlas = next();
            const char* out = next();
            if (!atlas || !out) return usage("--contact-sheet needs an atlas and a file");
            o.sheetAtlas = atlas;
            o.sheetOut = out;
            o.headless = true;
        }
        else return usage(("unknown argument " + a).c_str());
    }
    if (o.media.empty()) o.media = defaultMediaDir();

    if (o.checkMedia) {
        // Lists everything the game asks for that the media folder lacks.
        auto problems = MediaCheck(o.media).run();
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        std::printf("%s: %zu problem(s)\n", o.media.c_str(), problems.size());
        return problems.empty() ? 0 : 1;
    }

    engine::App app;
    engine::AppConfig config;
    config.title = "Volt";
    config.headless = o.headless;
    config.outputWidth = o.width;
    config.outputHeight = o.height;
    config.stageWidth = float(o.width);
    config.stageHeight = float(o.height);
    config.fps = o.fps;
    config.clearColor = 0xFFFFFF;
    std::string err;
    if (!app.init(config, &err)) {
        std::fprintf(stderr, "volt: %s\n", err.c_str());
        return 1;
    }
    if (!o.sheetAtlas.empty()) {
        if (!ContactSheet::render(app, o.media, o.sheetAtlas, o.sheetOut, &err)) {
            std::fprintf(stderr, "volt: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (auto logo = engine::Texture::fromFile(o.media + "/assets/vantoria.png", 1, &err)) {
        auto img = engine::Image::create(logo);
        float scale = img->width() > o.width ? o.width / img->width() : 1;
        img->setScale(scale);
        img->setPosition((o.width - img->width()) / 2, (o.height - img->height()) / 2);
        app.stage().addChild(img);
    } else {
        std::fprintf(stderr, "volt: %s\n", err.c_str());
    }

    if (!o.headless && o.maxFrames < 0) {
        app.run();
        return 0;
    }
    if (o.maxFrames < 0) o.maxFrames = 1;
    while (!app.quitRequested()) {
        app.step();
        if (o.maxFrames >= 0 && long(app.frameCount()) >= o.maxFrames) break;
    }
    if (!o.screenshot.empty() && !app.screenshot(o.screenshot, &err)) {
        std::fprintf(stderr, "volt: %s\n", err.c_str());
        return 1;
    }
    return 0;
}

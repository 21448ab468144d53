#pragma once

// What several fuzz targets share: a software renderer made current once (textures need one) and a
// scratch folder in memory-backed storage where there is one.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/render/Renderer.h"

namespace fuzz {

inline void softwareRenderer() {
    static const bool ready = [] {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        static engine::Renderer renderer(sdl);
        engine::Renderer::setCurrent(&renderer);
        return true;
    }();
    (void)ready;
}

inline std::filesystem::path scratch(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path tmp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = tmp / ("volt-fuzz-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

}  // namespace fuzz

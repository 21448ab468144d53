/*
 * Lets tests draw without a window and read the pixels back; its renderer is the current one from
 * construction to destruction, so two targets should not overlap.
 */
#pragma once

// A software renderer on a surface, made current for texture creation, for display tests.

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

struct SoftwareTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;

    SoftwareTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl);
        engine::Renderer::setCurrent(renderer.get());
    }
    ~SoftwareTarget() {
        // Each object goes before the one it was built on: renderer, SDL renderer, surface.
        engine::Renderer::setCurrent(nullptr);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // 0xRRGGBBAA of a pixel.
    std::uint32_t pixel(int x, int y) const {
        // pitch counts bytes per row; x and y must lie inside the surface.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }
};

#include "engine/display/Texture.h"

#include "engine/render/Renderer.h"

#include "engine/assets/PngDecode.h"

#include <algorithm>

namespace engine {

TextureRoot::TextureRoot(SDL_Texture* texture, int pixelWidth, int pixelHeight, float scale)
    : texture_(texture), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale > 0 ? scale : 1) {}

TextureRoot::~TextureRoot() { dispose(); }

void TextureRoot::dispose() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, float scale, std::string* error) {
    Renderer* r = Renderer::current();
    if (!surface) {
        if (error) *error = "no picture";
        return nullptr;
    }
    if (!r || !r->sdl()) {
        if (error) *error = "no renderer to create textures for";
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r->sdl(), surface);
    if (!tex) {
        if (error) *error = std::string("texture creation failed: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    auto t = std::shared_ptr<Texture>(new Texture());
    if (scale <= 0) scale = 1;
    t->root_ = std::make_shared<TextureRoot>(tex, surface->w, surface->h, scale);
    t->pixelRegion_ = {0, 0, float(surface->w), float(surface->h)};
    t->region_ = {0, 0, surface->w / scale, surface->h / scale};
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale, std::string* error) {
    SurfacePtr s = PngDecode::decodeFile(path, maxSide(), error);
    if (!s) return nullptr;
    return fromSurface(s.get(), scale, error);
}

int Texture::maxSide() {
    int side = PngDecode::kMaxSide;
    Renderer* r = Renderer::current();
    SDL_RendererInfo info;
    if (r && r->sdl() && SDL_GetRendererInfo(r->sdl(), &info) == 0) {
        // Zero means the renderer names no limit of its own.
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    return side;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool rotated) {
    if (!parent) return nullptr;
    auto t = std::shared_ptr<Texture>(new Texture());
    t->root_ = parent->root_;
    float s = parent->scale();
    // Regions are given in points of the parent; store the root pixels they cover.
    t->pixelRegion_ = {parent->pixelRegion_.x + region.x * s, parent->pixelRegion_.y + region.y * s, region.width * s,
                       region.height * s};
    t->region_ = {0, 0, region.width, region.height};
    if (rotated) std::swap(t->region_.width, t->region_.height);
    t->frame_ = frame;
    t->rotated_ = rotated;
    return t;
}

std::shared_ptr<Texture> Texture::solid(int w, int h, std::uint32_t rgba, float scale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                                         rgba & 0xFF));
    auto t = fromSurface(s, scale);
    SDL_FreeSurface(s);
    return t;
}

Point Texture::rootUV(float u, float v) const {
    if (!root_) return {0, 0};
    float W = float(root_->pixelWidth()), H = float(root_->pixelHeight());
    const Rectangle& p = pixelRegion_;
    if (rotated_) {
        // A region stored turned 90 degrees clockwise in the sheet.
        return {(p.x + (1 - v) * p.width) / W, (p.y + u * p.height) / H};
    }
    return {(p.x + u * p.width) / W, (p.y + v * p.height) / H};
}

} // namespace engine

/*
 * Creates textures from surfaces, PNG files or regions of other textures, and manages the GPU
 * picture they share. A TextureRoot owns the SDL texture, while a Texture holds a root plus the
 * pixel region it shows. A deferred root carries a source that sdl() runs through realize() at the
 * first draw. Live roots register themselves in a list, so restoreAll() can queue reloadable
 * pictures for decoding again after the renderer loses its textures.
 */
#include "engine/display/Texture.h"

#include "engine/render/Renderer.h"

#include "engine/assets/PngDecode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

namespace {
// Every root alive, for restoreAll() (main thread only, like the renderer).
std::vector<TextureRoot*>& liveRoots() {
    static std::vector<TextureRoot*> roots;
    return roots;
}
} // namespace

// Takes ownership of the SDL texture, which dispose() destroys. A scale of zero or less becomes 1,
// since sizes are divided by it.
TextureRoot::TextureRoot(SDL_Texture* texture, int pixelWidth, int pixelHeight, float scale)
    : texture_(texture), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale > 0 ? scale : 1) {
    liveRoots().push_back(this);
}

TextureRoot::TextureRoot(Source source, int pixelWidth, int pixelHeight, float scale)
    : texture_(nullptr), source_(std::move(source)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
      scale_(scale > 0 ? scale : 1) {
    // realize() uses up source_, so a second copy is kept for restoreAll().
    reload_ = source_;
    liveRoots().push_back(this);
}

TextureRoot::~TextureRoot() {
    dispose();
    auto& roots = liveRoots();
    // Fills the gap with the last entry and shortens the list, which avoids shifting the rest; the
    // order of roots carries no meaning.
    if (auto it = std::find(roots.begin(), roots.end(), this); it != roots.end()) {
        *it = roots.back();
        roots.pop_back();
    }
}

// Both sources are cleared too; with source_ left set, the next sdl() call would decode the
// picture again. A repeated call finds nothing left to free.
void TextureRoot::dispose() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    source_ = nullptr;
    reload_ = nullptr;
}

// Decodes nothing itself: it drops the texture and puts the reload source back, so the next sdl()
// call runs realize(). With one drawn file picture, one made from a surface and one deferred but
// undrawn, it returns 1.
int TextureRoot::restoreAll() {
    int lost = 0;
    for (TextureRoot* r : liveRoots()) {
        if (!r->texture_) continue; // never drawn yet, or disposed: nothing was lost
        if (!r->reload_) {
            ++lost;
            continue;
        }
        SDL_DestroyTexture(r->texture_);
        r->texture_ = nullptr;
        // Copied, not moved, so the picture can be restored again after another loss.
        r->source_ = r->reload_;
    }
    return lost;
}

// Runs the source once. It is taken out of source_ first, so a failed decode is reported a single
// time and not retried at every draw; the explicit null is needed because a moved-from
// std::function has an unspecified state.
void TextureRoot::realize() const {
    Source source = std::move(source_);
    source_ = nullptr;
    std::string error;
    auto pixels = source(&error);
    // Regions and texture coordinates were worked out from the size known at creation, so a file
    // with other dimensions would be drawn wrongly.
    if (pixels && (pixels->w != pixelWidth_ || pixels->h != pixelHeight_)) {
        error = "the picture changed size since it was loaded";
        pixels.reset();
    }
    if (pixels) {
        texture_ = createTexture(pixels.get(), &error);
        opaque_ = isOpaque(pixels.get());
    }
    if (!texture_) std::fprintf(stderr, "texture: %s\n", error.c_str());
}

bool TextureRoot::isOpaque(SDL_Surface* s) {
    // Bounds the cost of the scan by area: 512 x 512 is still examined, 513 x 512 is reported as
    // not opaque.
    if (!s || s->w * s->h > kOpaqueCheckPixels) return false;
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond the pixels' own bytes.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
            if ((px & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// Returns null with a reason when the surface or the current renderer is absent, or when SDL
// fails. The caller owns the result.
SDL_Texture* TextureRoot::createTexture(SDL_Surface* surface, std::string* error) {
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
    return tex;
}

// A 200 x 100 surface at scale 2 gets a pixel region of 200 x 100 and a size of 100 x 50 points.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, float scale, std::string* error) {
    SDL_Texture* tex = TextureRoot::createTexture(surface, error);
    if (!tex) return nullptr;
    auto t = std::shared_ptr<Texture>(new Texture());
    if (scale <= 0) scale = 1;
    t->root_ = std::make_shared<TextureRoot>(tex, surface->w, surface->h, scale);
    t->root_->setOpaque(TextureRoot::isOpaque(surface));
    t->pixelRegion_ = {0, 0, float(surface->w), float(surface->h)};
    t->region_ = {0, 0, surface->w / scale, surface->h / scale};
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale, std::string* error) {
    const int side = maxSide();
    SurfacePtr s = PngDecode::decodeFile(path, side, error);
    if (!s) return nullptr;
    auto t = fromSurface(s.get(), scale, error);
    // The root was built from finished pixels and has no source, so the file is attached here for
    // restoreAll().
    if (t) t->root_->setReloadSource(fileSource(path, side));
    return t;
}

TextureRoot::Source Texture::fileSource(const std::string& path, int maxSide) {
    return [path, maxSide](std::string* why) { return PngDecode::decodeFile(path, maxSide, why); };
}

std::shared_ptr<Texture> Texture::fromFileOnFirstDraw(const std::string& path, float scale, std::string* error) {
    // The signature and the IHDR chunk are the first 33 bytes.
    std::uint8_t head[33] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (error) *error = "cannot read picture " + path;
        return nullptr;
    }
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    PngDecode::Header header;
    if (got < sizeof head || !PngDecode::readHeader(std::span<const std::uint8_t>(head, got), header)) {
        if (error) *error = "cannot read picture " + path + ": not a PNG picture";
        return nullptr;
    }
    const int side = maxSide();
    // Checked now so that an oversized picture fails at load, where the caller gets the error, and
    // not at its first draw.
    if (header.width <= 0 || header.height <= 0 || header.width > side || header.height > side) {
        if (error)
            *error = "cannot read picture " + path + ": the picture is " + std::to_string(header.width) + " x " +
                     std::to_string(header.height) + " pixels, more than the largest texture (" +
                     std::to_string(side) + ")";
        return nullptr;
    }
    if (scale <= 0) scale = 1;
    auto t = std::shared_ptr<Texture>(new Texture());
    t->root_ = std::make_shared<TextureRoot>(fileSource(path, side), header.width, header.height, scale);
    t->pixelRegion_ = {0, 0, float(header.width), float(header.height)};
    t->region_ = {0, 0, header.width / scale, header.height / scale};
    return t;
}

// Starts from the decoder's own limit and lowers it to the renderer's. Without a current renderer
// the decoder's limit stands.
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

// Shares the parent's root, so no pixels are copied and disposing that root affects both. With a
// parent region starting at pixel x = 100 and scale 2, a region at x = 10 and 30 wide covers
// pixels 120 to 180.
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
    // The region is given as stored in the sheet; swapping the sides gives the upright size.
    if (rotated) std::swap(t->region_.width, t->region_.height);
    t->frame_ = frame;
    t->rotated_ = rotated;
    return t;
}

std::shared_ptr<Texture> Texture::solid(int w, int h, std::uint32_t rgba, float scale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Red is in the highest byte and alpha in the lowest: 0xFF000080 is red at alpha 128.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                                         rgba & 0xFF));
    auto t = fromSurface(s, scale);
    SDL_FreeSurface(s);
    return t;
}

// The result is a fraction of the whole root picture, as SDL expects for vertices. For a rotated
// 20 x 30 region at the origin of a 100 x 100 sheet, (0, 0) maps to (0.2, 0) and (1, 0) to (0.2,
// 0.3): the upright top edge runs down the stored right edge.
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

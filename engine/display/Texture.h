#pragma once

#include "engine/assets/PngDecode.h"
#include "engine/display/Geometry.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The GPU picture behind one or more textures (an atlas sheet or a single image).
// dispose() frees its memory at once; textures that still refer to it then draw nothing.
//
// A root may also be made from a source that decodes the pixels the first time the picture is
// drawn (runs that draw nothing, or rarely, decode nothing); a source that fails leaves a picture
// that draws nothing, with the reason on stderr. No copy of the pixels is kept once they are on the
// renderer: a picture from a file keeps the way to decode it again instead (restoreAll()).
class TextureRoot : public std::enable_shared_from_this<TextureRoot> {
public:
    using Source = std::function<SurfacePtr(std::string* error)>;

    TextureRoot(SDL_Texture* texture, int pixelWidth, int pixelHeight, float scale);
    TextureRoot(Source source, int pixelWidth, int pixelHeight, float scale);
    ~TextureRoot();
    TextureRoot(const TextureRoot&) = delete;
    TextureRoot& operator=(const TextureRoot&) = delete;

    SDL_Texture* sdl() const {
        if (!texture_ && source_) realize();
        return texture_;
    }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float scale() const { return scale_; }
    void dispose();
    bool disposed() const { return texture_ == nullptr && !source_; }
    // True once the pixels are on the renderer (a deferred picture before its first draw: false).
    bool decoded() const { return texture_ != nullptr; }
    // Every pixel is fully opaque (known for pictures small enough to look at when they are made).
    bool opaque() const { return opaque_; }

    // Where the pixels can be had again (the file they came from), should the renderer lose them.
    void setReloadSource(Source source) { reload_ = std::move(source); }
    bool reloadable() const { return reload_ != nullptr; }
    // After the renderer lost every texture (SDL_RENDER_DEVICE_RESET): each picture that can be had
    // again is decoded again at its next draw; the others (made in memory) keep what the renderer
    // left of them. Returns how many could not be restored.
    static int restoreAll();

    // A texture of the current renderer from the surface, set up as every picture is drawn.
    static SDL_Texture* createTexture(SDL_Surface* surface, std::string* error);
    // Whether every pixel of the surface is opaque; pictures above kOpaqueCheckPixels count as not.
    static bool isOpaque(SDL_Surface* surface);
    static constexpr int kOpaqueCheckPixels = 512 * 512;
    void setOpaque(bool o) { opaque_ = o; }

private:
    void realize() const;

    mutable SDL_Texture* texture_;
    mutable Source source_;
    Source reload_;
    mutable bool opaque_ = false;
    int pixelWidth_, pixelHeight_;
    float scale_;
};

// A drawable picture: a region of a root picture, sized in points (pixels / scale), with an
// optional frame that puts the (trimmed) region inside a larger logical canvas.
class Texture {
public:
    // A texture of a whole surface; the surface stays owned by the caller. Needs a current Renderer.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, float scale, std::string* error = nullptr);
    // Loads a PNG (nothing else: see PngDecode), no larger than maxSide().
    static std::shared_ptr<Texture> fromFile(const std::string& path, float scale, std::string* error = nullptr);
    // The same picture, of which only the header is read now: the pixels are decoded the first time
    // it is drawn. Fails at once for a file that is missing, is not a PNG or is too large.
    static std::shared_ptr<Texture> fromFileOnFirstDraw(const std::string& path, float scale,
                                                        std::string* error = nullptr);
    // Decodes the PNG file again (a root's source or reload source).
    static TextureRoot::Source fileSource(const std::string& path, int maxSide);
    // The largest side in pixels a picture may have to become a texture of the current renderer.
    static int maxSide();
    // A region of another texture, in points of that texture; `frame` (x, y usually <= 0) places the
    // region on its untrimmed canvas.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt,
                                                bool rotated = false);
    // A texture of a solid colour surface, for tests and placeholders.
    static std::shared_ptr<Texture> solid(int pixelWidth, int pixelHeight, std::uint32_t rgba, float scale = 1);

    // Size in points, of the frame when there is one.
    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }
    // Size of the stored region in points.
    float nativeWidth() const { return region_.width; }
    float nativeHeight() const { return region_.height; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    float scale() const { return root_->scale(); }
    bool rotated() const { return rotated_; }

    SDL_Texture* sdl() const { return root_ ? root_->sdl() : nullptr; }
    const std::shared_ptr<TextureRoot>& root() const { return root_; }
    // The region in root pixels.
    const Rectangle& pixelRegion() const { return pixelRegion_; }

    // Maps texture coordinates (0..1 over the region) to root texture coordinates.
    Point rootUV(float u, float v) const;

private:
    Texture() = default;

    std::shared_ptr<TextureRoot> root_;
    Rectangle region_;      // points, in this texture's own space (0, 0, w, h) for roots
    Rectangle pixelRegion_; // pixels of the root
    std::optional<Rectangle> frame_;
    bool rotated_ = false;
};

} // namespace engine

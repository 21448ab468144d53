/*
 * Keeps one picture in a target texture: begin() redirects the renderer into it, end() goes back
 * to the screen, and draw() copies the result out.
 */
#include "engine/render/PictureCache.h"

#include "engine/display/Texture.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

bool PictureCache::holds(std::uint64_t key, int w, int h) const {
    return root_ && root_->sdl() && key_ == key && w_ == w && h_ == h;
}

bool PictureCache::begin(Renderer& renderer, std::uint64_t key, int w, int h, bool opaque) {
    // A texture of the right size is kept and redrawn for the new key, which saves an allocation.
    if (!root_ || !root_->sdl() || w_ != w || h_ != h) {
        root_.reset();
        SDL_Texture* texture = renderer.createTarget(w, h);
        if (!texture) return false;
        root_ = std::make_shared<TextureRoot>(texture, w, h, 1.0f);
        w_ = w;
        h_ = h;
    }
    key_ = key;
    root_->setOpaque(opaque);
    renderer.beginTarget(root_->sdl());
    return true;
}

void PictureCache::end(Renderer& renderer) { renderer.endTarget(); }

void PictureCache::draw(Renderer& renderer, const SDL_Rect& at, std::uint8_t alpha) const {
    if (!root_) return;
    // Cut to the picture's size, never stretched.
    const SDL_Rect src{0, 0, std::min(at.w, w_), std::min(at.h, h_)};
    const SDL_Rect dst{at.x, at.y, src.w, src.h};
    renderer.addCopy(root_.get(), src, dst, alpha);
}

void PictureCache::release() {
    root_.reset();
    key_ = 0;
    w_ = h_ = 0;
}

// Pixel n counts when left <= n + 0.5 < right: 0.5 to 2.5 gives pixels 0 and 1, and a neighbour
// starting at 2.5 begins at pixel 2.
SDL_Rect PictureCache::coveredPixels(float left, float top, float right, float bottom) {
    const int x0 = int(std::ceil(left - 0.5f)), x1 = int(std::ceil(right - 0.5f));
    const int y0 = int(std::ceil(top - 0.5f)), y1 = int(std::ceil(bottom - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace engine

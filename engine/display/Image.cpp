#include "engine/display/Image.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The base is initialised first, so the size is read before the pointer is moved into texture_. A
// null texture gives a 0 by 0 image.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xFFFFFF), texture_(std::move(texture)) {
    resetTexCoords();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // Another picture is another object to the eye: drawn at the new state, not slid there.
    if (texture != texture_) jumped();
    texture_ = std::move(texture);
}

void Image::showAnimationFrame(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
    if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::resetTexCoords() {
    uv_[0] = {0, 0};
    uv_[1] = {1, 0};
    uv_[2] = {0, 1};
    uv_[3] = {1, 1};
}

void Image::setCrop(float fx, float fy) {
    fx = std::clamp(fx, 0.0f, 1.0f);
    fy = std::clamp(fy, 0.0f, 1.0f);
    uv_[0] = {0, 0};
    uv_[1] = {fx, 0};
    uv_[2] = {0, fy};
    uv_[3] = {fx, fy};
}

// u1 and v1 are the fractions of the texture this tile shows, below 1 for a cut tile. The caller
// has already checked texture_.
void Image::renderTile(Renderer& renderer, const Matrix& m, float alpha, const Rectangle& rect, float u1, float v1) {
    SDL_Vertex v[4];
    fillVertices(v, m, alpha, rect);
    const Point uv[4] = {{0, 0}, {u1, 0}, {0, v1}, {u1, v1}};
    for (int i = 0; i < 4; ++i) {
        Point t = texture_->rootUV(uv[i].x, uv[i].y);
        v[i].tex_coord = {t.x, t.y};
    }
    renderer.addQuad(texture_->root().get(), v);
}

void Image::renderTiles(Renderer& renderer, const Matrix& m, float alpha) {
    float tw = texture_->nativeWidth(), th = texture_->nativeHeight();
    if (tw <= 0 || th <= 0) return;
    for (float ty = 0; ty < h_; ty += th) {
        float hh = std::min(th, h_ - ty);
        for (float tx = 0; tx < w_; tx += tw) {
            float ww = std::min(tw, w_ - tx);
            renderTile(renderer, m, alpha, {tx, ty, ww, hh}, ww / tw, hh / th);
        }
    }
}

bool Image::renderTilesCached(Renderer& renderer, const Matrix& m, float alpha) {
    if (!renderer.cachesPictures() || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const float pw = w_ * m.a, ph = h_ * m.d;
    const int w = int(std::ceil(pw)), h = int(std::ceil(ph));
    if (w <= 0 || h <= 0 || w > Texture::maxSide() || h > Texture::maxSide()) return false;
    const SDL_Rect at = PictureCache::coveredPixels(m.tx, m.ty, m.tx + pw, m.ty + ph);
    if (at.w <= 0 || at.h <= 0 || at.x >= renderer.drawWidth() || at.y >= renderer.drawHeight() || at.x + at.w <= 0 ||
        at.y + at.h <= 0)
        return true; // nothing of it shows
    // What the picture shows: the tile, its size on the output, the image's size and colours (the
    // image's alpha is applied when the picture is copied).
    const std::uint64_t key = PictureCache::Key()
                                  .add(texture_.get())
                                  .add(texture_->root().get())
                                  .add(m.a)
                                  .add(m.d)
                                  .add(w_)
                                  .add(h_)
                                  .add(colors_)
                                  .add(alphas_)
                                  .value();
    if (!tiles_) tiles_ = std::make_unique<PictureCache>();
    if (!tiles_->holds(key, w, h)) {
        const bool opaque = texture_->root()->opaque() && std::all_of(alphas_.begin(), alphas_.end(),
                                                                      [](float a) { return a >= 1.0f; });
        if (!tiles_->begin(renderer, key, w, h, opaque)) return false;
        renderTiles(renderer, Matrix{m.a, 0, 0, m.d, 0, 0}, 1.0f);
        tiles_->end(renderer);
    }
    tiles_->draw(renderer, at, std::uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f));
    return true;
}

void Image::render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) {
    if (!texture_ || !texture_->sdl()) return;
    float alpha = parentAlpha * drawnAlpha();

    if (tiled_) {
        if (!renderTilesCached(renderer, toOutput, alpha)) renderTiles(renderer, toOutput, alpha);
        return;
    }

    // The stored pixels, placed inside the (possibly larger) frame and scaled to the image size.
    Rectangle rect{0, 0, w_, h_};
    if (const auto& f = texture_->frame()) {
        float sx = f->width != 0 ? w_ / f->width : 1, sy = f->height != 0 ? h_ / f->height : 1;
        rect = {-f->x * sx, -f->y * sy, texture_->nativeWidth() * sx, texture_->nativeHeight() * sy};
    }
    // The geometry spans the whole rect; a caller that crops the texture coordinates scales the
    // image by the same fraction, so the picture is cut, not squeezed.
    SDL_Vertex v[4];
    fillVertices(v, toOutput, alpha, rect);
    for (int i = 0; i < 4; ++i) {
        Point t = texture_->rootUV(uv_[i].x, uv_[i].y);
        v[i].tex_coord = {t.x, t.y};
    }
    renderer.addQuad(texture_->root().get(), v);
}

} // namespace engine

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Color.h"
#include "engine/display/Texture.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4 * 4096);
    indices_.reserve(6 * 4096);
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The fast paths are for SDL's software renderer; a GPU renderer draws as it always has.
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    targets_ = software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

void Renderer::beginFrame(std::uint32_t clearRgb, const Matrix& view) {
    view_ = view;
    stats_ = {};
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchOpaque_ = false;
    pendingFill_.active = false;
    clipped_ = false;
    ++frame_;
    releaseUnusedPictures();
    if (!renderer_) return;
    if (SDL_GetRendererOutputSize(renderer_, &drawWidth_, &drawHeight_) != 0) drawWidth_ = drawHeight_ = 0;
    SDL_SetRenderDrawColor(renderer_, Color::red(clearRgb), Color::green(clearRgb), Color::blue(clearRgb), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::flush() {
    if (!indices_.empty()) {
        submitPendingFill();
        // Without an SDL renderer (measuring) the batch is counted but not drawn.
        if (renderer_) {
            if (software_ && batchTexture_) snapTexelCoords();
            const SDL_BlendMode mode = batchOpaque_ || replacing_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            if (batchTexture_)
                SDL_SetTextureBlendMode(batchTexture_, mode);
            else
                SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(indices_.size()));
            // Textures are left blending, as every other user of them expects.
            if (batchTexture_ && mode == SDL_BLENDMODE_NONE)
                SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
        }
        stats_.submissions++;
        stats_.triangles += int(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
}

void Renderer::snapTexelCoords() {
    // SDL's software renderer turns a texture coordinate into a texel by truncating u * size. On a
    // power-of-two size that gives the texel of the position u was made from (u = position / size,
    // both exact); on another size the product can land just across a texel's edge from that
    // position and sample the neighbouring texel. Near an edge, which side the position lay on is
    // told by u against edge / size, and u is moved to the nearest value that truncates there.
    int w = 0, h = 0;
    if (SDL_QueryTexture(batchTexture_, nullptr, nullptr, &w, &h) != 0) return;
    const bool exactW = (w & (w - 1)) == 0, exactH = (h & (h - 1)) == 0;
    if (exactW && exactH) return;
    auto snap = [](float& u, int size) {
        const float fsize = float(size);
        const float edge = std::round(u * fsize);
        if (std::fabs(u * fsize - edge) > 0.01f) return; // well inside a texel
        const float atEdge = edge / fsize;
        // The position was the edge itself or past it: the texel that starts there; else the one before.
        const int want = u >= atEdge ? int(edge) : int(edge) - 1;
        if (want < 0) return;
        while (int(u * fsize) < want) u = std::nextafter(u, 2.0f);
        while (int(u * fsize) > want) u = std::nextafter(u, -1.0f);
    };
    for (SDL_Vertex& v : vertices_) {
        if (!exactW) snap(v.tex_coord.x, w);
        if (!exactH) snap(v.tex_coord.y, h);
    }
}

void Renderer::endFrame() {
    flush();
    submitPendingFill();
}

void Renderer::addTriangles(const TextureRoot* root, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    addTriangles(root, vertices, vertexCount, indices, indexCount, false);
}

void Renderer::addTriangles(const TextureRoot* root, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount, bool opaque) {
    if (recording_) {
        // A new batch starts when the last one has another texture or one that has expired.
        // Comparing through the weak pointer keeps a dead root from matching a new one at the same
        // address.
        bool textured = root != nullptr;
        if (recording_->empty() || recording_->back().textured != textured ||
            (textured && recording_->back().texture.lock().get() != root)) {
            Batch b;
            b.textured = textured;
            if (root) b.texture = const_cast<TextureRoot*>(root)->weak_from_this();
            recording_->push_back(std::move(b));
        }
        Batch& b = recording_->back();
        // Incoming indices count from 0 within their own vertices; with 8 vertices already stored,
        // 0, 1, 2 become 8, 9, 10.
        int base = int(b.vertices.size());
        b.vertices.insert(b.vertices.end(), vertices, vertices + vertexCount);
        for (int i = 0; i < indexCount; ++i) b.indices.push_back(base + indices[i]);
        return;
    }
    SDL_Texture* texture = nullptr;
    if (root) {
        texture = root->sdl();
        if (!texture) return; // released picture: nothing to draw
    }
    if (texture != batchTexture_ || opaque != batchOpaque_) {
        // flush must run before the batch fields change, since it draws the pending triangles with
        // them.
        flush();
        batchTexture_ = texture;
        batchOpaque_ = opaque;
    }
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

namespace {
SDL_Vertex lerpVertex(const SDL_Vertex q[4], float u, float v) {
    // Bilinear over the quad's corners (top-left, top-right, bottom-left, bottom-right).
    auto mix = [&](float a, float b, float c, float d) {
        // u mixes left to right and v top to bottom; with both at 0.5 each corner weighs a
        // quarter.
        return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
    };
    SDL_Vertex r;
    r.position = {mix(q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x),
                  mix(q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y)};
    r.tex_coord = {mix(q[0].tex_coord.x, q[1].tex_coord.x, q[2].tex_coord.x, q[3].tex_coord.x),
                   mix(q[0].tex_coord.y, q[1].tex_coord.y, q[2].tex_coord.y, q[3].tex_coord.y)};
    // Adding 0.5 rounds to nearest, as the conversion to Uint8 cuts off the fraction: 127.6
    // becomes 128 rather than 127.
    r.color = {Uint8(mix(q[0].color.r, q[1].color.r, q[2].color.r, q[3].color.r) + 0.5f),
               Uint8(mix(q[0].color.g, q[1].color.g, q[2].color.g, q[3].color.g) + 0.5f),
               Uint8(mix(q[0].color.b, q[1].color.b, q[2].color.b, q[3].color.b) + 0.5f),
               Uint8(mix(q[0].color.a, q[1].color.a, q[2].color.a, q[3].color.a) + 0.5f)};
    return r;
}
} // namespace

namespace {
bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Straight on the output (no rotation or skew), its texture straight too, and one colour.
bool isUprightRect(const SDL_Vertex v[4]) {
    return same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
           same(v[0].position.x, v[2].position.x) && same(v[1].position.x, v[3].position.x) &&
           same(v[0].tex_coord.y, v[1].tex_coord.y) && same(v[2].tex_coord.y, v[3].tex_coord.y) &&
           same(v[0].tex_coord.x, v[2].tex_coord.x) && same(v[1].tex_coord.x, v[3].tex_coord.x) &&
           sameColor(v[0].color, v[1].color) && sameColor(v[0].color, v[2].color) &&
           sameColor(v[0].color, v[3].color);
}
// Straight on the output and untextured, its colour changing only from top to bottom.
bool isUprightVerticalGradient(const SDL_Vertex v[4]) {
    return same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
           same(v[0].position.x, v[2].position.x) && same(v[1].position.x, v[3].position.x) &&
           sameColor(v[0].color, v[1].color) && sameColor(v[2].color, v[3].color);
}

// The quad (upright) with its corners on the edges of the pixels it covers.
void snapToPixels(const SDL_Vertex v[4], SDL_Vertex out[4]) {
    const float l = std::min(v[0].position.x, v[1].position.x), r = std::max(v[0].position.x, v[1].position.x);
    const float t = std::min(v[0].position.y, v[2].position.y), b = std::max(v[0].position.y, v[2].position.y);
    const SDL_Rect px = PictureCache::coveredPixels(l, t, r, b);
    for (int i = 0; i < 4; ++i) {
        out[i] = v[i];
        out[i].position.x = float(v[i].position.x == l ? px.x : px.x + px.w);
        out[i].position.y = float(v[i].position.y == t ? px.y : px.y + px.h);
    }
}

Uint8 mixChannel(Uint8 a, Uint8 b, float t) { return Uint8(float(a) + (float(b) - float(a)) * t + 0.5f); }

// Gradients are cached up to this many times the output's area.
constexpr int kMaxGradientScreens = 2;
// Smaller pictures than this are drawn as they are: they cost little and batch with their neighbours.
constexpr float kMinCachedPixels = 256 * 128;
} // namespace

void Renderer::addFill(const SDL_Vertex v[4]) {
    // SDL fills a rectangle at the speed of a memory fill; as triangles it would rasterise them, and
    // as a rectangle of geometry it would blend it. The fill waits for the next piece: one that
    // covers it makes it unneeded, a gradient that continues it takes it into its picture.
    flush();
    submitPendingFill();
    const SDL_Rect r = PictureCache::coveredPixels(std::min(v[0].position.x, v[1].position.x),
                                                   std::min(v[0].position.y, v[2].position.y),
                                                   std::max(v[0].position.x, v[1].position.x),
                                                   std::max(v[0].position.y, v[2].position.y));
    if (r.w <= 0 || r.h <= 0) return;
    pendingFill_ = {r, {v[0].color.r, v[0].color.g, v[0].color.b, 255}, true};
}

void Renderer::submitPendingFill() {
    if (!pendingFill_.active) return;
    pendingFill_.active = false;
    const SDL_Color c = pendingFill_.color;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &pendingFill_.rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    stats_.submissions++;
    stats_.triangles += 2;
}

void Renderer::addCachedGradient(const SDL_Vertex v[4]) {
    float top = v[0].position.y, bottom = v[2].position.y;
    SDL_Color cTop = v[0].color, cBottom = v[2].color;
    if (bottom < top) {
        std::swap(top, bottom);
        std::swap(cTop, cBottom);
    }
    const float left = std::min(v[0].position.x, v[1].position.x), right = std::max(v[0].position.x, v[1].position.x);
    const SDL_Rect at = PictureCache::coveredPixels(left, top, right, bottom);
    if (at.w <= 0 || at.h <= 0 || at.x >= drawWidth_ || at.y >= drawHeight_ || at.x + at.w <= 0 || at.y + at.h <= 0)
        return; // nothing of it shows
    const bool opaque = cTop.a == 255 && cBottom.a == 255;
    // A fill of the top colour just above (a solid band the gradient continues) becomes the picture's
    // first rows.
    const SDL_Rect& f = pendingFill_.rect;
    const bool lead = pendingFill_.active && indices_.empty() && opaque && !clipped_ && f.x == at.x &&
                      f.w == at.w && f.y + f.h == at.y && sameColor(pendingFill_.color, cTop);
    const int leadRows = lead ? f.h : 0;
    const int w = int(std::ceil(right - left)), h = int(std::ceil(bottom - top)) + leadRows;
    if (double(w) * h > double(kMaxGradientScreens) * drawWidth_ * drawHeight_) {
        static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
        addTriangles(nullptr, v, 4, kQuad, 6, false);
        return;
    }
    if (lead)
        pendingFill_.active = false;
    else
        submitPendingFill();
    const std::uint64_t key = PictureCache::Key().add(w).add(h).add(leadRows).add(cTop).add(cBottom).value();
    CachedPicture* slot = &gradients_[0];
    for (auto& g : gradients_) {
        if (g.picture.key() == key) {
            slot = &g;
            break;
        }
        if (g.used < slot->used) slot = &g; // the least recently drawn takes the new picture
    }
    if (!slot->picture.holds(key, w, h)) {
        // One filled row per pixel row, of the colour at the row's centre.
        if (!slot->picture.begin(*this, key, w, h, opaque)) {
            if (lead) {
                pendingFill_.active = true;
                submitPendingFill();
            }
            static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
            addTriangles(nullptr, v, 4, kQuad, 6, false);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const float span = bottom - top;
        for (int y = 0; y < h; ++y) {
            const float t = std::clamp((float(y - leadRows) + 0.5f) / span, 0.0f, 1.0f);
            SDL_SetRenderDrawColor(renderer_, mixChannel(cTop.r, cBottom.r, t), mixChannel(cTop.g, cBottom.g, t),
                                   mixChannel(cTop.b, cBottom.b, t), mixChannel(cTop.a, cBottom.a, t));
            const SDL_Rect row{0, y, w, 1};
            SDL_RenderFillRect(renderer_, &row);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        slot->picture.end(*this);
    }
    slot->used = frame_;
    slot->picture.draw(*this, {at.x, at.y - leadRows, at.w, at.h + leadRows}, 255);
}

bool Renderer::addCachedScaled(const TextureRoot* root, const SDL_Vertex v[4]) {
    // SDL's software renderer scales a picture again on every draw (through temporary surfaces when
    // it blends); a cached copy at the drawn size is copied pixel for pixel.
    const float left = v[0].position.x, right = v[1].position.x, top = v[0].position.y, bottom = v[2].position.y;
    const float u0 = v[0].tex_coord.x * root->pixelWidth(), u1 = v[1].tex_coord.x * root->pixelWidth();
    const float t0 = v[0].tex_coord.y * root->pixelHeight(), t1 = v[2].tex_coord.y * root->pixelHeight();
    if (right <= left || bottom <= top || u1 <= u0 || t1 <= t0) return false; // mirrored: as it is
    const float fw = right - left, fh = bottom - top;
    if (std::fabs(fw - (u1 - u0)) < 0.01f && std::fabs(fh - (t1 - t0)) < 0.01f) return false; // not scaled
    const SDL_Rect at = PictureCache::coveredPixels(left, top, right, bottom);
    if (at.w <= 0 || at.h <= 0 || at.x >= drawWidth_ || at.y >= drawHeight_ || at.x + at.w <= 0 || at.y + at.h <= 0)
        return true; // nothing of it shows
    const int w = int(std::ceil(fw)), h = int(std::ceil(fh));
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    constexpr std::size_t kBudget = 48u << 20;
    // None smaller than kMinCachedPixels, none larger than the output.
    if (double(w) * h < kMinCachedPixels || double(w) * h > double(drawWidth_) * drawHeight_) return false;
    const SDL_Color c = v[0].color;
    const std::uint64_t key =
        PictureCache::Key().add(root).add(u0).add(u1).add(t0).add(t1).add(w).add(h).add(c.r).add(c.g).add(c.b).value();
    CachedPicture* slot = nullptr;
    for (auto& s : scaled_) {
        if (s.picture.key() == key) {
            slot = &s;
            break;
        }
    }
    if (!slot) {
        // Made only for a picture already drawn at this size in an earlier frame.
        bool seen = false;
        for (auto& s : sightings_) seen = seen || (s.key == key && s.frame != frame_ && frame_ - s.frame <= 2);
        if (!seen) {
            sightings_[nextSighting_] = {key, frame_};
            nextSighting_ = (nextSighting_ + 1) % sightings_.size();
            return false;
        }
        slot = &scaled_[0];
        for (auto& s : scaled_) {
            if (s.picture.empty()) {
                slot = &s;
                break;
            }
            if (s.used < slot->used) slot = &s;
        }
        if (!slot->picture.empty()) {
            scaledBytes_ -= slot->picture.bytes();
            slot->picture.release();
        }
        if (scaledBytes_ + bytes > kBudget) return false;
        if (!slot->picture.begin(*this, key, w, h, root->opaque())) return false;
        scaledBytes_ += slot->picture.bytes();
        // Stretched over the whole picture: a last column or row left empty would show as a seam
        // between pieces laid side by side.
        SDL_Vertex q[4];
        for (int i = 0; i < 4; ++i) {
            q[i] = v[i];
            q[i].position = {i % 2 ? float(w) : 0.0f, i / 2 ? float(h) : 0.0f};
            q[i].color.a = 255;
        }
        static const int kRect[6] = {0, 1, 3, 0, 3, 2};
        addTriangles(root, q, 4, kRect, 6, true);
        slot->picture.end(*this);
    }
    slot->used = frame_;
    slot->picture.draw(*this, at, c.a);
    return true;
}

void Renderer::releaseUnusedPictures() {
    // About five seconds of frames at the usual rates: a sky that changes is let go soon after.
    constexpr unsigned kUnusedFrames = 120;
    for (auto& g : gradients_) {
        if (!g.picture.empty() && frame_ - g.used > kUnusedFrames) {
            g.picture.release();
        }
    }
    for (auto& s : scaled_) {
        if (!s.picture.empty() && frame_ - s.used > kUnusedFrames) {
            scaledBytes_ -= s.picture.bytes();
            s.picture.release();
        }
    }
}

SDL_Texture* Renderer::createTarget(int w, int h) const {
    if (!renderer_ || !targets_ || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

void Renderer::beginTarget(SDL_Texture* target) {
    flush();
    submitPendingFill();
    if (SDL_SetRenderTarget(renderer_, target) != 0) return;
    screenWidth_ = drawWidth_;
    screenHeight_ = drawHeight_;
    SDL_QueryTexture(target, nullptr, nullptr, &drawWidth_, &drawHeight_);
    replacing_ = true;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void Renderer::endTarget() {
    flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    replacing_ = false;
    drawWidth_ = screenWidth_;
    drawHeight_ = screenHeight_;
}

void Renderer::addCopy(const TextureRoot* root, const SDL_Rect& src, const SDL_Rect& dst, std::uint8_t alpha) {
    SDL_Texture* texture = root ? root->sdl() : nullptr;
    if (!texture || alpha == 0) return;
    flush();
    const bool opaque = replacing_ || (alpha == 255 && root->opaque());
    if (pendingFill_.active) {
        // An opaque copy over the whole of the waiting fill hides it.
        SDL_Rect both;
        if (opaque && !clipped_ && SDL_IntersectRect(&pendingFill_.rect, &dst, &both) &&
            SDL_RectEquals(&both, &pendingFill_.rect))
            pendingFill_.active = false;
        else
            submitPendingFill();
    }
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    stats_.submissions++;
    stats_.triangles += 2;
}

void Renderer::addQuad(const TextureRoot* texture, const SDL_Vertex v[4]) {
    static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
    // Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left: the order in which
    // SDL's software renderer recognises a rectangle and copies it instead of rasterising triangles.
    static const int kRect[6] = {0, 1, 3, 0, 3, 2};
    if (fastPaths_ && software_) {
        const bool opaque = v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 &&
                            v[3].color.a == 255 && (!texture || texture->opaque());
        const bool upright = isUprightRect(v);
        if (!texture && upright && opaque && !recording_) {
            addFill(v);
            return;
        }
        if (texture && upright) {
            if (cachesPictures() && addCachedScaled(texture, v)) return;
            // A copied rectangle keeps its precision at any size: no cells, so no seams between them.
            // Its corners go on whole pixels, those the rasteriser would cover: SDL truncates them,
            // which leaves a column or row empty between pieces laid side by side.
            SDL_Vertex snapped[4];
            snapToPixels(v, snapped);
            addTriangles(texture, snapped, 4, kRect, 6, opaque);
            return;
        }
        // Gradients, and large translucent quads of one colour (a band of the sky while it fades, a
        // veil over the screen): a blended copy costs a fraction of blended triangles or a blended fill.
        if (!texture && cachesPictures() && isUprightVerticalGradient(v) &&
            (!upright || (std::fabs(v[1].position.x - v[0].position.x) *
                              std::fabs(v[2].position.y - v[0].position.y) >=
                          kMinCachedPixels))) {
            addCachedGradient(v);
            return;
        }
        if (!texture) {
            addTriangles(texture, v, 4, kQuad, 6, opaque);
            return;
        }
    }
    // SDL's software rasteriser loses texture precision on very large triangles (pictures come out
    // shifted), so big textured quads are drawn as a grid of smaller ones.
    constexpr float kMaxSide = 256;
    float w = std::max(std::fabs(v[1].position.x - v[0].position.x) + std::fabs(v[1].position.y - v[0].position.y),
                       std::fabs(v[3].position.x - v[2].position.x) + std::fabs(v[3].position.y - v[2].position.y));
    float h = std::max(std::fabs(v[2].position.x - v[0].position.x) + std::fabs(v[2].position.y - v[0].position.y),
                       std::fabs(v[3].position.x - v[1].position.x) + std::fabs(v[3].position.y - v[1].position.y));
    int nx = texture ? std::min(16, int(w / kMaxSide) + 1) : 1;
    int ny = texture ? std::min(16, int(h / kMaxSide) + 1) : 1;
    if (nx == 1 && ny == 1) {
        addTriangles(texture, v, 4, kQuad, 6, false);
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            float u0 = float(i) / nx, u1 = float(i + 1) / nx, v0 = float(j) / ny, v1 = float(j + 1) / ny;
            SDL_Vertex cell[4] = {lerpVertex(v, u0, v0), lerpVertex(v, u1, v0), lerpVertex(v, u0, v1),
                                  lerpVertex(v, u1, v1)};
            addTriangles(texture, cell, 4, kQuad, 6, false);
        }
    }
}

void Renderer::setClip(const Rectangle& r) {
    flush();
    submitPendingFill();
    clipped_ = !r.isEmpty();
    if (!renderer_) return;
    if (r.isEmpty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rc{int(r.x), int(r.y), int(r.width + 0.5f), int(r.height + 0.5f)};
    SDL_RenderSetClipRect(renderer_, &rc);
}

void Renderer::clearClip() { setClip({}); }

} // namespace engine

namespace engine {

void Renderer::beginRecording(std::vector<Batch>* out) {
    // Pending triangles go out first, so they are drawn ahead of the recording. out is kept as a
    // plain pointer and must stay alive until endRecording.
    flush();
    recording_ = out;
}

void Renderer::endRecording() { recording_ = nullptr; }

} // namespace engine

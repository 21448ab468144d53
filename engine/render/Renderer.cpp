/*
 * Gathers triangles into one pending batch and hands it to SDL_RenderGeometry when the texture,
 * the blend choice or the clip changes, or the frame ends. A frame runs beginFrame, then addQuad
 * or addTriangles, then endFrame, which flushes what is left. addQuad picks the index order and
 * any splitting before addTriangles stores the result. While recording is on, addTriangles appends
 * to the caller's batches instead and leaves the pending batch alone.
 */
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
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

void Renderer::beginFrame(std::uint32_t clearRgb, const Matrix& view) {
    view_ = view;
    stats_ = {};
    // Whatever was added since the last flush is dropped here, not drawn, and the batch state
    // returns to untextured and blended.
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchOpaque_ = false;
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, Color::red(clearRgb), Color::green(clearRgb), Color::blue(clearRgb), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::flush() {
    if (!indices_.empty()) {
        // Without an SDL renderer (measuring) the batch is counted but not drawn.
        if (renderer_) {
            // SDL_RenderGeometry takes the blend mode from the texture, or from the draw state
            // when there is none, so mode goes to whichever applies.
            const SDL_BlendMode mode = batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            if (batchTexture_)
                SDL_SetTextureBlendMode(batchTexture_, mode);
            else
                SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(indices_.size()));
            // Textures are left blending, as every other user of them expects.
            if (batchTexture_ && batchOpaque_) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
        }
        stats_.submissions++;
        stats_.triangles += int(indices_.size() / 3);
    }
    // batchTexture_ and batchOpaque_ outlast the flush, so further triangles of the same kind
    // simply refill the batch.
    vertices_.clear();
    indices_.clear();
}

void Renderer::endFrame() { flush(); }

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
} // namespace

void Renderer::addQuad(const TextureRoot* texture, const SDL_Vertex v[4]) {
    static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
    // Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left: the order in which
    // SDL's software renderer recognises a rectangle and copies it instead of rasterising triangles.
    static const int kRect[6] = {0, 1, 3, 0, 3, 2};
    if (fastPaths_ && software_) {
        // opaque makes flush turn blending off, so it needs full alpha at all four corners and, if
        // textured, a texture that reports itself opaque.
        const bool opaque = v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 &&
                            v[3].color.a == 255 && (!texture || texture->opaque());
        if (texture && isUprightRect(v)) {
            // A copied rectangle keeps its precision at any size: no cells, so no seams between them.
            addTriangles(texture, v, 4, kRect, 6, opaque);
            return;
        }
        // Untextured quads have no texture precision to lose, so they skip the grid. A textured
        // quad that is not upright goes on to it and is drawn blended.
        if (!texture) {
            addTriangles(texture, v, 4, kQuad, 6, opaque);
            return;
        }
    }
    // SDL's software rasteriser loses texture precision on very large triangles (pictures come out
    // shifted), so big textured quads are drawn as a grid of smaller ones.
    constexpr float kMaxSide = 256;
    // A side is measured as |dx| + |dy|, which is never less than its true length, and the longer
    // of two opposite sides counts.
    float w = std::max(std::fabs(v[1].position.x - v[0].position.x) + std::fabs(v[1].position.y - v[0].position.y),
                       std::fabs(v[3].position.x - v[2].position.x) + std::fabs(v[3].position.y - v[2].position.y));
    float h = std::max(std::fabs(v[2].position.x - v[0].position.x) + std::fabs(v[2].position.y - v[0].position.y),
                       std::fabs(v[3].position.x - v[1].position.x) + std::fabs(v[3].position.y - v[1].position.y));
    // A 600 pixel side gives int(600 / 256) + 1 = 3 columns of 200; from 4096 pixels on, the cap
    // of 16 lets cells grow past 256.
    int nx = texture ? std::min(16, int(w / kMaxSide) + 1) : 1;
    int ny = texture ? std::min(16, int(h / kMaxSide) + 1) : 1;
    if (nx == 1 && ny == 1) {
        addTriangles(texture, v, 4, kQuad, 6, false);
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Neighbouring cells compute their shared edge from the same fraction, so their
            // corners coincide and no gap opens.
            float u0 = float(i) / nx, u1 = float(i + 1) / nx, v0 = float(j) / ny, v1 = float(j + 1) / ny;
            SDL_Vertex cell[4] = {lerpVertex(v, u0, v0), lerpVertex(v, u1, v0), lerpVertex(v, u0, v1),
                                  lerpVertex(v, u1, v1)};
            addTriangles(texture, cell, 4, kQuad, 6, false);
        }
    }
}

void Renderer::setClip(const Rectangle& r) {
    // The pending triangles belong to the old clip, so they are drawn before it changes. An empty
    // rectangle removes the clip, which is how clearClip works.
    flush();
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

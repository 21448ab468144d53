#include "engine/render/Renderer.h"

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
}

Renderer* Renderer::current() { return g_current; }
void Renderer::setCurrent(Renderer* r) { g_current = r; }

void Renderer::beginFrame(std::uint32_t clearRgb, const Matrix& view) {
    view_ = view;
    stats_ = {};
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, Color::red(clearRgb), Color::green(clearRgb), Color::blue(clearRgb), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::flush() {
    if (!indices_.empty()) {
        // Without an SDL renderer (measuring) the batch is counted but not drawn.
        if (renderer_)
            SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(indices_.size()));
        stats_.submissions++;
        stats_.triangles += int(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
}

void Renderer::endFrame() { flush(); }

void Renderer::addTriangles(const TextureRoot* root, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    if (recording_) {
        bool textured = root != nullptr;
        if (recording_->empty() || recording_->back().textured != textured ||
            (textured && recording_->back().texture.lock().get() != root)) {
            Batch b;
            b.textured = textured;
            if (root) b.texture = const_cast<TextureRoot*>(root)->weak_from_this();
            recording_->push_back(std::move(b));
        }
        Batch& b = recording_->back();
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
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void Renderer::addQuad(const TextureRoot* texture, const SDL_Vertex v[4]) {
    static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
    addTriangles(texture, v, 4, kQuad, 6);
}

void Renderer::setClip(const Rectangle& r) {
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
    flush();
    recording_ = out;
}

void Renderer::endRecording() { recording_ = nullptr; }

} // namespace engine

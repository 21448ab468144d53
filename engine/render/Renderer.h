#pragma once

#include "engine/display/Geometry.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TextureRoot;

// Collects textured, per-vertex coloured triangles and submits them to SDL_RenderGeometry,
// one submission per run of consecutive triangles that share a texture.
//
// The same class draws into a window's accelerated renderer and into a software renderer on a
// surface (the headless mode and screenshots).
class Renderer {
public:
    struct Stats {
        int submissions = 0; // SDL_RenderGeometry calls
        int triangles = 0;
    };

    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }

    // The renderer that textures are created for. Set by the application (or a test).
    static Renderer* current();
    static void setCurrent(Renderer* r);

    // Starts a frame: clears to the colour and resets the statistics. `view` maps stage
    // coordinates to the renderer's output pixels.
    void beginFrame(std::uint32_t clearRgb, const Matrix& view);
    // Submits what is pending; the frame stays open.
    void flush();
    // Flushes; the caller presents (window) or reads the pixels (headless).
    void endFrame();

    const Matrix& view() const { return view_; }
    const Stats& stats() const { return stats_; }

    // Appends triangles drawn with `texture` (null for plain colour; a disposed picture draws
    // nothing). Vertex positions are in output pixels already; indices refer to the given vertices.
    void addTriangles(const TextureRoot* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // Appends one quad: vertices in the order top-left, top-right, bottom-left, bottom-right.
    // A quad of one colour that lies straight on the output is sent whole, in the order SDL's
    // software renderer draws as a copied rectangle; one that is fully opaque (no texture, or an
    // opaque picture) is drawn without blending.
    void addQuad(const TextureRoot* texture, const SDL_Vertex vertices[4]);

    // Off: every quad goes as two blended triangles, big textured ones cut into cells (how quads
    // were drawn before; kept to compare pictures). Only SDL's software renderer uses them.
    void setFastPaths(bool on) { fastPaths_ = on; }

    // A recorded run of triangles of one texture (for flattened containers).
    struct Batch {
        std::weak_ptr<TextureRoot> texture;
        bool textured = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // While recording, triangles go to `out` instead of the screen.
    void beginRecording(std::vector<Batch>* out);
    void endRecording();

    // Clips following drawing to a rectangle in output pixels (empty = no clipping).
    void setClip(const Rectangle& rect);
    void clearClip();

private:
    void addTriangles(const TextureRoot* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool opaque);

    SDL_Renderer* renderer_;
    Matrix view_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    bool fastPaths_ = true;
    bool software_ = false;
    std::vector<Batch>* recording_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Stats stats_;
};

} // namespace engine

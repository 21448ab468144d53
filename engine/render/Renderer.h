#pragma once

#include "engine/display/Geometry.h"
#include "engine/render/PictureCache.h"

#include <SDL.h>

#include <array>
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
    // were drawn before; kept to compare pictures), and no picture is cached. Only SDL's software
    // renderer uses them.
    void setFastPaths(bool on) { fastPaths_ = on; }

    // Whether pictures are drawn from caches (PictureCache): on SDL's software renderer with the fast
    // paths on, not while recording. A GPU renderer draws every piece every frame.
    bool cachesPictures() const { return fastPaths_ && software_ && targets_ && !recording_; }
    // A texture of w x h pixels that drawing can be redirected into, or null. ARGB8888, the layout
    // of the headless output (copies need no conversion) and the one SDL blends fastest.
    SDL_Texture* createTarget(int w, int h) const;
    // Drawing goes into `target` (cleared to transparent) until endTarget, without blending.
    void beginTarget(SDL_Texture* target);
    void endTarget();
    // Appends a copy of the `src` pixels of `texture` to `dst` output pixels at this opacity.
    void addCopy(const TextureRoot* texture, const SDL_Rect& src, const SDL_Rect& dst, std::uint8_t alpha);
    // Size in pixels of what is drawn into now.
    int drawWidth() const { return drawWidth_; }
    int drawHeight() const { return drawHeight_; }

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
    // An upright, opaque quad of one colour: filled.
    void addFill(const SDL_Vertex vertices[4]);
    void submitPendingFill();
    // Texture coordinates of the pending batch as the software renderer must see them.
    void snapTexelCoords();
    // An upright quad whose colour changes only from top to bottom, from a cached picture of it.
    void addCachedGradient(const SDL_Vertex vertices[4]);
    // An upright textured quad drawn larger or smaller than its pixels, from a cached copy of it at
    // its size on the output; false when it is drawn as it is.
    bool addCachedScaled(const TextureRoot* texture, const SDL_Vertex vertices[4]);
    // Pictures not drawn for a while are let go.
    void releaseUnusedPictures();

    SDL_Renderer* renderer_;
    Matrix view_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    bool fastPaths_ = true;
    bool software_ = false;
    bool targets_ = false;   // render targets supported
    bool replacing_ = false; // drawing into a target: no blending
    int drawWidth_ = 0, drawHeight_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0; // kept while drawing into a target
    unsigned frame_ = 0;
    struct CachedPicture {
        PictureCache picture;
        unsigned used = 0; // frame of the last draw
    };
    // The sky's gradients and their cross-fade; more pictures than these take turns.
    std::array<CachedPicture, 6> gradients_;
    // Scaled pictures, made for those seen at the same size in the frame before (a picture whose
    // size changes every frame is not cached), within a memory budget.
    std::array<CachedPicture, 24> scaled_;
    struct Sighting {
        std::uint64_t key = 0;
        unsigned frame = 0;
    };
    std::array<Sighting, 32> sightings_;
    std::size_t nextSighting_ = 0;
    std::size_t scaledBytes_ = 0;
    struct PendingFill {
        SDL_Rect rect{};
        SDL_Color color{};
        bool active = false;
    };
    PendingFill pendingFill_;
    bool clipped_ = false;
    std::vector<Batch>* recording_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Stats stats_;
};

} // namespace engine

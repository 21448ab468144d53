#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {

class Renderer;
class TextureRoot;

// A picture drawn once into a texture of the renderer, in output pixels, and copied from there for
// as long as what it shows stays the same. On SDL's software renderer one copy costs less than
// drawing many pieces or rasterising a gradient again every frame.
class PictureCache {
public:
    // Whether it holds a picture of w x h pixels made for `key`.
    bool holds(std::uint64_t key, int w, int h) const;
    // Following drawing goes into the cache (w x h pixels, cleared to transparent); pieces replace the
    // pixels they cover instead of blending with them. False when no texture could be made (drawing
    // then stays on the screen). `opaque`: what will be drawn covers every pixel opaquely.
    bool begin(Renderer& renderer, std::uint64_t key, int w, int h, bool opaque);
    void end(Renderer& renderer);
    // Appends the picture's top-left `at.w` x `at.h` pixels at `at`, at this opacity.
    void draw(Renderer& renderer, const SDL_Rect& at, std::uint8_t alpha) const;
    void release();
    bool empty() const { return !root_; }
    // What the picture was made for (0 when it holds none).
    std::uint64_t key() const { return root_ ? key_ : 0; }
    std::size_t bytes() const { return root_ ? std::size_t(w_) * std::size_t(h_) * 4 : 0; }

    // The pixels a rectangle in output coordinates covers: those whose centres lie inside it, as the
    // rasteriser decides (rectangles that share an edge share no pixel and leave none out).
    static SDL_Rect coveredPixels(float left, float top, float right, float bottom);

    // Builds a key from the values a picture depends on.
    class Key {
    public:
        template <typename T>
        Key& add(const T& value) {
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
            return *this;
        }
        std::uint64_t value() const { return hash_; }

    private:
        std::uint64_t hash_ = 0xCBF29CE484222325ull;
    };

private:
    std::shared_ptr<TextureRoot> root_;
    std::uint64_t key_ = 0;
    int w_ = 0, h_ = 0;
};

} // namespace engine

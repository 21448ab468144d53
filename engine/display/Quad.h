#pragma once

#include "engine/display/DisplayObject.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

// A rectangle of colour, with a colour and an alpha per corner (for gradients).
// Corners are numbered 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> create(float width, float height, std::uint32_t rgb = 0xFFFFFF) {
        return std::shared_ptr<Quad>(new Quad(width, height, rgb));
    }

    std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb) { colors_.fill(rgb); }
    std::uint32_t vertexColor(int corner) const { return colors_[corner & 3]; }
    void setVertexColor(int corner, std::uint32_t rgb) { colors_[corner & 3] = rgb; }
    float vertexAlpha(int corner) const { return alphas_[corner & 3]; }
    void setVertexAlpha(int corner, float a) { alphas_[corner & 3] = a; }

    // The local rectangle the quad covers (0, 0, w, h) before scaling.
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }
    void setSize(float w, float h) { w_ = w; h_ = h; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) override;

protected:
    Quad(float w, float h, std::uint32_t rgb) : w_(w), h_(h) {
        colors_.fill(rgb);
        alphas_.fill(1.0f);
    }
    // Local rectangle that the geometry covers.
    virtual Rectangle localRect() const { return {0, 0, w_, h_}; }
    void fillVertices(SDL_Vertex v[4], const Matrix& toOutput, float alpha, const Rectangle& rect) const;

    float w_, h_;
    std::array<std::uint32_t, 4> colors_;
    std::array<float, 4> alphas_;
};

} // namespace engine

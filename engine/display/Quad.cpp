/*
 * Draws a rectangle as four untextured vertices, each with its own colour and alpha, and reports
 * its bounds. Both paths start from localRect(), so a subclass that overrides it changes the
 * measured and the drawn area together.
 */
#include "engine/display/Quad.h"

#include "engine/display/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    Rectangle r = localRect();
    if (targetSpace == this) return r;
    return getTransformationMatrix(targetSpace).transformRect(r);
}

void Quad::fillVertices(SDL_Vertex v[4], const Matrix& m, float alpha, const Rectangle& r) const {
    const float xs[4] = {r.x, r.right(), r.x, r.right()};
    const float ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
    for (int i = 0; i < 4; ++i) {
        Point p = m.transform(xs[i], ys[i]);
        v[i].position = {p.x, p.y};
        std::uint32_t c = colors_[i];
        float a = alphas_[i] * alpha;
        // Adding 0.5 before the cast rounds to nearest: an alpha of 0.5 gives 128.0, stored as
        // 128.
        v[i].color = {Color::red(c), Color::green(c), Color::blue(c), Uint8(a * 255.0f + 0.5f)};
        v[i].tex_coord = {0, 0};
    }
}

void Quad::render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) {
    SDL_Vertex v[4];
    fillVertices(v, toOutput, parentAlpha * drawnAlpha(), localRect());
    renderer.addQuad(nullptr, v);
}

} // namespace engine

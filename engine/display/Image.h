#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "engine/render/PictureCache.h"

namespace engine {

// A quad that shows a texture, tinted by its vertex colours (white shows the picture as drawn).
// A trimmed atlas frame keeps its untrimmed canvas: the image is as large as the frame and the
// stored pixels sit at their offset inside it.
class Image : public Quad {
public:
    static std::shared_ptr<Image> create(std::shared_ptr<Texture> texture) {
        return std::shared_ptr<Image>(new Image(std::move(texture)));
    }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Changes the texture; the size stays unless readjustSize() is called. Between steps the image
    // is drawn at its new state (see Interpolation).
    void setTexture(std::shared_ptr<Texture> texture);
    // Resizes the image to its texture's size.
    void readjustSize();

    // Texture coordinates of a corner (0..1 over the texture); cropping a picture means setting
    // these and the geometry together (see setCrop).
    Point texCoords(int corner) const { return uv_[corner & 3]; }
    void setTexCoords(int corner, float u, float v) { uv_[corner & 3] = {u, v}; }
    void resetTexCoords();
    // Shows only the left `fx` and top `fy` fractions of the picture, without squeezing it.
    void setCrop(float fx, float fy);

    // Repeats the texture in tiles of its own size over the image's area (set with setSize). Where
    // pictures are cached (Renderer::cachesPictures) the tiles are drawn once into a picture of the
    // image's size on the output and copied from there while the image keeps its size and colours.
    void setTiled(bool tiled) { tiled_ = tiled; }
    bool tiled() const { return tiled_; }

    void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) override;

protected:
    explicit Image(std::shared_ptr<Texture> texture);
    // The next picture of an animation: part of the object's motion, so no jump.
    void showAnimationFrame(std::shared_ptr<Texture> texture);

private:
    void renderTile(Renderer& renderer, const Matrix& m, float alpha, const Rectangle& rect, float u1, float v1);
    void renderTiles(Renderer& renderer, const Matrix& m, float alpha);
    // False when the tiles cannot be cached this time (a rotated image, no texture for them).
    bool renderTilesCached(Renderer& renderer, const Matrix& m, float alpha);

    std::shared_ptr<Texture> texture_;
    Point uv_[4];
    bool tiled_ = false;
    std::unique_ptr<PictureCache> tiles_;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace engine

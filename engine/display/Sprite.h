#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

// A plain container. flatten() records the drawing of its subtree once and replays it every
// frame (children are neither traversed nor updated until unflatten()), for static panels.
class Sprite : public DisplayObjectContainer {
public:
    static std::shared_ptr<Sprite> create() { return std::shared_ptr<Sprite>(new Sprite()); }

    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    // Clips the children to a rectangle in local space (empty: no clipping).
    void setClipRect(const Rectangle& r) { clipRect_ = r; }
    const Rectangle& clipRect() const { return clipRect_; }

    void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) override;

protected:
    Sprite() = default;

private:
    void record();

    std::vector<Renderer::Batch> recorded_;
    std::vector<SDL_Vertex> scratch_;
    bool flattened_ = false;
    bool needsRecording_ = false;
    Rectangle clipRect_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine

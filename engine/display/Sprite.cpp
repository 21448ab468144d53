/*
 * Draws a subtree live or, once flattened, by replaying recorded vertex batches. flatten() only
 * sets flags; the next render() fills recorded_ and replays it in the same call.
 */
#include "engine/display/Sprite.h"

#include "engine/display/Texture.h"

namespace engine {

void Sprite::flatten() {
    flattened_ = true;
    // Calling flatten() on an already flattened sprite requests a new recording, which is how
    // later changes to the children become visible.
    needsRecording_ = true;
}

void Sprite::unflatten() {
    flattened_ = false;
    needsRecording_ = false;
    recorded_.clear();
}

void Sprite::render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) {
    float a = parentAlpha * drawnAlpha();
    bool clipped = !clipRect_.isEmpty();
    if (clipped) renderer.setClip(toOutput.transformRect(clipRect_));

    if (!flattened_) {
        renderChildren(renderer, toOutput, a);
    } else {
        if (needsRecording_) {
            // Recorded in local space at full opacity; replayed with the current transform and alpha.
            recorded_.clear();
            // What is recorded is replayed later: the stepped state, never one between steps.
            Interpolation::Stepped stepped;
            renderer.beginRecording(&recorded_);
            renderChildren(renderer, Matrix::identity(), 1.0f);
            renderer.endRecording();
            needsRecording_ = false;
        }
        for (auto& b : recorded_) {
            std::shared_ptr<TextureRoot> root;
            if (b.textured) {
                // The lock keeps the root alive through addTriangles(); a root that is gone since
                // the recording drops its batch.
                root = b.texture.lock();
                if (!root) continue;
            }
            scratch_.resize(b.vertices.size());
            for (std::size_t i = 0; i < b.vertices.size(); ++i) {
                // Works on a copy, so the recorded vertex stays in local space for the next frame.
                SDL_Vertex v = b.vertices[i];
                Point p = toOutput.transform(v.position.x, v.position.y);
                v.position.x = p.x;
                v.position.y = p.y;
                // A recorded alpha of 200 at a = 0.5 gives 100.5, stored as 100.
                v.color.a = Uint8(v.color.a * a + 0.5f);
                scratch_[i] = v;
            }
            renderer.addTriangles(root.get(), scratch_.data(), int(scratch_.size()), b.indices.data(),
                                  int(b.indices.size()));
        }
    }
    if (clipped) renderer.clearClip();
}

} // namespace engine

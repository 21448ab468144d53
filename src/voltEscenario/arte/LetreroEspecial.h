#pragma once

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace volt {

// The sign at the edge of the screen that points to the special waiting ahead: the special's
// picture blinking with an empty frame, and a pointer turned towards it. It lives in the HUD
// layer, hidden until the special comes within 5000 points.
class LetreroEspecial : public engine::Sprite {
public:
    static std::shared_ptr<LetreroEspecial> create();
    ~LetreroEspecial() override;

    // Replaces the blinking picture (the first frame) by the special's own.
    void changeFoto(std::shared_ptr<engine::Texture> t);
    // Follows a special at (ex, ey): held inside the screen limits, pointing at it, and shown only
    // while the special itself is outside those limits.
    void actualiza(double ex, double ey);

    // The limits that keep the sign inside the screen.
    int lright = 0;
    int lup = 30;
    int ldown = 0;

    const engine::ImagePtr& flecha() const { return flecha_; }
    const engine::MovieClipPtr& letrero() const { return letrero_; }

protected:
    LetreroEspecial() = default;
    void construye();

private:
    engine::ImagePtr flecha_;
    engine::MovieClipPtr letrero_;
};

using LetreroEspecialPtr = std::shared_ptr<LetreroEspecial>;

} // namespace volt

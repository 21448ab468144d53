#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/EnterFrameEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The root of the display list: the logical stage of stageWidth x stageHeight points that the
// application stretches over its output. Touches that hit no child hit the stage itself.
class Stage : public DisplayObjectContainer {
public:
    static std::shared_ptr<Stage> create(float width, float height, std::uint32_t color = 0x000000) {
        return std::shared_ptr<Stage>(new Stage(width, height, color));
    }

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    void setStageSize(float w, float h) { width_ = w; height_ = h; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }

    // Sends the enter-frame event to every object on the stage that listens for it, in display
    // order. The recipients are fixed when the delivery starts: an object that starts listening or
    // is added meanwhile hears the next frame's event; one that stops listening or leaves the stage
    // before its turn does not hear this one.
    void advanceTime(double passedTime);

    DisplayObject* hitTest(Point local) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:
    Stage(float w, float h, std::uint32_t color) : width_(w), height_(h), color_(color) {}

    float width_, height_;
    std::uint32_t color_;
    EnterFrameEvent enterFrame_{0};
    // The listeners in display order as of orderVersion_, and the ones of the running delivery.
    std::vector<DisplayObject*> order_;
    std::uint64_t orderVersion_ = ~std::uint64_t(0);
    std::vector<DisplayObjectPtr> delivering_;
    bool inDelivery_ = false;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace engine
